// The house: running water, the fridge, the toilet, the lamp, soap and the toothbrush.
#include <cmath>

#include "recipes.h"
#include "tones.h"

namespace sfx {

namespace {

constexpr double kLoopFade = 0.3;

// Sprinkles droplet ticks over [from, to) at about `perSecond`.
void Droplets(Buffer& out, double from, double to, double perSecond, double lowHz, double highHz, double gain,
              Rng& rng) {
  for (double t = from; t < to; t += rng.Range(0.3, 1.7) / perSecond) {
    MixInto(out, Click(rng.Range(lowHz, highHz), rng.Range(0.004, 0.012), rng), t, gain * rng.Range(0.3, 1.0));
  }
}

void Bubbles(Buffer& out, double from, double to, double perSecond, double lowHz, double highHz, double gain,
             Rng& rng) {
  for (double t = from; t < to; t += rng.Range(0.3, 1.7) / perSecond) {
    MixInto(out, Bubble(rng.Range(lowHz, highHz), rng.Range(0.025, 0.07)), t, gain * rng.Range(0.3, 1.0));
  }
}

// Steady running water: filtered noise that breathes a little, as a stream does.
Buffer Stream(double length, double lowHz, double highHz, double wobbleHz, Rng& rng) {
  Buffer out(std::size_t(Samples(length)), 0.0f);
  Biquad hp, lp;
  hp.HighPass(lowHz);
  lp.LowPass(highHz);
  OnePole wobble(wobbleHz);
  for (float& s : out) {
    double level = 1 + 0.8 * wobble.Process(float(rng.Bipolar()));
    s = float(lp.Process(hp.Process(float(rng.Bipolar()))) * level);
  }
  return out;
}

// A tap's metal squeak: a thin tone with a stick-slip flutter.
Buffer Squeak(double from, double to, double length, Rng& rng) {
  Buffer out(std::size_t(Samples(length)), 0.0f);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double u = double(i) / double(out.size());
    double f = from + (to - from) * u + 40 * rng.Bipolar();
    phase += kTwoPi * f / kRate;
    double flutter = 0.6 + 0.4 * std::sin(kTwoPi * 45 * Seconds(int(i)));
    double s = std::sin(phase) + 0.3 * std::sin(2 * phase);
    out[i] = float(s * flutter * std::sin(kPi * u));
  }
  return out;
}

}  // namespace

Buffer MakeShower(Rng& rng) {
  // Bright hiss of falling water with droplets pattering on tiles.
  double length = 2.4;
  Buffer wet = Stream(length + kLoopFade, 500, 7500, 3, rng);
  Scale(wet, 0.5);
  Droplets(wet, 0, length + kLoopFade - 0.02, 180, 2000, 6500, 0.35, rng);
  return MakeLoop(wet, Samples(length), Samples(kLoopFade));
}

Buffer MakeSinkLoop(Rng& rng) {
  // A softer, lower stream into a basin, with bubbles gurgling.
  double length = 2.0;
  Buffer wet = Stream(length + kLoopFade, 250, 2600, 5, rng);
  Scale(wet, 0.6);
  Bubbles(wet, 0, length + kLoopFade - 0.08, 22, 450, 1400, 0.3, rng);
  return MakeLoop(wet, Samples(length), Samples(kLoopFade));
}

Buffer MakeCatShower(Rng& rng) {
  // A splash of water over fur: a swell of spray, pattering drops and a few bubbles.
  Buffer out = Stream(0.95, 400, 6000, 6, rng);
  Curve env{{0, 0}, {0.05, 1}, {0.35, 0.7}, {0.95, 0}};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = float(out[i] * env(Seconds(int(i))) * 0.6);
  MixInto(out, NoiseBurst(0.3, 300, 3000, 0.005, 0.08, rng), 0.0, 0.6);
  Droplets(out, 0.05, 0.85, 90, 1800, 5500, 0.4, rng);
  Bubbles(out, 0.2, 0.8, 12, 600, 1500, 0.35, rng);
  return out;
}

Buffer MakeFaucetOn(Rng& rng) {
  // The tap squeaks open and the water gushes out.
  Buffer out = Squeak(1700, 2300, 0.13, rng);
  Scale(out, 0.35);
  Buffer gush = Stream(0.55, 300, 4000, 6, rng);
  Curve env{{0, 0}, {0.12, 1}, {0.3, 0.8}, {0.55, 0}};
  for (std::size_t i = 0; i < gush.size(); ++i) gush[i] = float(gush[i] * env(Seconds(int(i))) * 0.6);
  MixInto(out, gush, 0.09);
  Bubbles(out, 0.15, 0.5, 20, 500, 1300, 0.3, rng);
  return out;
}

Buffer MakeFaucetOff(Rng& rng) {
  // A squeak as the tap closes, the water stops, and one last drip.
  Buffer out = Stream(0.25, 300, 4000, 6, rng);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = float(out[i] * 0.6 * (1 - double(i) / double(out.size())));
  MixInto(out, Squeak(2200, 1600, 0.12, rng), 0.03, 0.35);
  MixInto(out, Bubble(900, 0.07, 2.0), 0.4, 0.5);
  return out;
}

Buffer MakeFridgeOpen(Rng& rng) {
  // The seal lets go with a soft "thwup", and the bottles in the door clink.
  Buffer out = NoiseBurst(0.12, 80, 1400, 0.01, 0.03, rng);
  Scale(out, 0.8);
  MixInto(out, Thump(110, 0.2, rng, 0.3), 0.01, 0.7);
  MixInto(out, Chime(2093, 0.25, 0.3), 0.09, 0.12);
  MixInto(out, Chime(2637, 0.22, 0.3), 0.14, 0.09);
  return out;
}

Buffer MakeFridgeClose(Rng& rng) {
  // A heavier low thump with the rubber seal puffing shut, and a faint clink.
  Buffer out = Thump(72, 0.35, rng, 0.5);
  MixInto(out, NoiseBurst(0.08, 60, 900, 0.003, 0.02, rng), 0.0, 0.7);
  MixInto(out, Chime(2349, 0.2, 0.3), 0.05, 0.08);
  return out;
}

Buffer MakeToiletFlush(Rng& rng) {
  // Lever clunk, a rushing swirl that sinks in pitch, a gurgle, then a trickle.
  Buffer out(std::size_t(Samples(2.3)), 0.0f);
  Biquad swirl, rumble;
  rumble.LowPass(280);
  Curve centre{{0.1, 2300}, {1.2, 1100}, {2.0, 600}};
  Curve env{{0.08, 0}, {0.25, 1}, {1.1, 0.9}, {1.9, 0.3}, {2.3, 0}};
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i));
    if (i % 32 == 0) swirl.BandPass(centre(t), 0.8);
    float n = float(rng.Bipolar());
    double am = 1 - 0.3 * (0.5 + 0.5 * std::sin(kTwoPi * (4 + 2 * t) * t));
    out[i] = float((swirl.Process(n) * 1.4 + rumble.Process(n) * 1.2) * env(t) * am);
  }
  MixInto(out, Click(1500, 0.03, rng), 0.0, 0.8);
  MixInto(out, Thump(200, 0.1, rng, 0.3), 0.01, 0.4);
  for (double t = 1.2; t < 2.0; t += rng.Range(0.04, 0.1)) {
    MixInto(out, Bubble(rng.Range(350, 700), rng.Range(0.05, 0.1), 1.3), t, 0.35);
  }
  Droplets(out, 1.8, 2.25, 40, 2000, 4500, 0.12, rng);
  return out;
}

Buffer MakeLampSwitch(Rng& rng) {
  // A small rocker switch: a bright tick and its lower snap.
  Buffer out = Click(3600, 0.02, rng);
  MixInto(out, Click(1300, 0.03, rng), 0.03, 0.9);
  MixInto(out, Thump(600, 0.04, rng, 0.1), 0.03, 0.3);
  return out;
}

Buffer MakeSoap(Rng& rng) {
  // A squishy rub of lather with tiny bubbles popping.
  Buffer out = NoiseBurst(0.25, 200, 1600, 0.03, 0.07, rng);
  Scale(out, 0.7);
  for (int k = 0; k < 6; ++k) {
    MixInto(out, Bubble(rng.Range(900, 2200), rng.Range(0.02, 0.045), 1.5), rng.Range(0.02, 0.3), 0.45);
  }
  return out;
}

Buffer MakeBrushTeeth(Rng& rng) {
  // A toothbrush scrubbing back and forth, foamy: five strokes a second, each way a
  // slightly different brightness, with little foam bubbles.
  double length = 1.2;
  int total = Samples(length + kLoopFade);
  Buffer out(std::size_t(total), 0.0f);
  Biquad bp, hp;
  hp.HighPass(900);
  for (int i = 0; i < total; ++i) {
    double t = Seconds(i);
    double stroke = std::fmod(t * 5, 1.0);
    bool forth = std::fmod(t * 5, 2.0) < 1.0;
    if (i % 32 == 0) bp.BandPass(forth ? 3200 : 2400, 0.9);
    double env = std::pow(std::sin(kPi * stroke), 0.7);
    float n = float(rng.Bipolar());
    out[std::size_t(i)] = float((bp.Process(n) * 1.2 + hp.Process(n) * 0.15) * (0.25 + 0.75 * env));
  }
  Bubbles(out, 0, length + kLoopFade - 0.05, 14, 1200, 2600, 0.18, rng);
  return MakeLoop(out, Samples(length), Samples(kLoopFade));
}

}  // namespace sfx
