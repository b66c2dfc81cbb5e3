#pragma once
// Small reusable sounds the recipes are built from.
#include "dsp.h"

namespace sfx {

// A bell-like note: a few partials, the higher ones dying sooner. `bright` 0..1 adds shimmer.
Buffer Chime(double hz, double length, double bright = 0.5);
// A sine that glides exponentially from f0 to f1 with a quick attack and smooth decay.
Buffer Blip(double f0, double f1, double length, double attack = 0.003);
// A water bubble: a short sine whose pitch rises as it decays.
Buffer Bubble(double hz, double length, double rise = 1.6);
// A soft low knock: a falling sine body and a little noise on top.
Buffer Thump(double hz, double length, Rng& rng, double noise = 0.3);
// A short bright tick of filtered noise.
Buffer Click(double hz, double length, Rng& rng);
// A burst of band-passed noise under an attack/decay shape.
Buffer NoiseBurst(double length, double lowHz, double highHz, double attack, double tau, Rng& rng);
// A plucked string (Karplus-Strong), warm and short.
Buffer PluckString(double hz, double length, Rng& rng, double damping = 0.5);
// A note with odd harmonics only, softened: a mellow square.
Buffer SoftSquare(double hz, double length, double softness);

}  // namespace sfx
