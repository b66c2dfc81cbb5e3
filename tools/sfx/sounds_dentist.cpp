// The dentist's room: the tool tray, the tools and what they do to a tooth.
#include <cmath>

#include "recipes.h"
#include "tones.h"

namespace sfx {

namespace {

constexpr double kLoopFade = 0.25;

// A sweep of air as the tray slides; `rising` moves the colour up.
Buffer Whoosh(double length, bool rising, Rng& rng) {
  Buffer out(std::size_t(Samples(length)), 0.0f);
  Biquad bp;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double u = double(i) / double(out.size());
    double centre = rising ? 600 * std::pow(4.0, u) : 2400 * std::pow(0.25, u);
    if (i % 32 == 0) bp.BandPass(centre, 1.2);
    double env = rising ? std::pow(std::sin(kPi * u * 0.9), 1.5) : std::pow(std::sin(kPi * (0.1 + u * 0.9)), 1.5);
    out[i] = float(bp.Process(float(rng.Bipolar())) * env * 2.5);
  }
  return out;
}

// A small steel tool touching steel: a few inharmonic partials, gone in a moment.
Buffer Clink(double hz, double length) {
  const double ratios[] = {1.0, 1.63, 2.21, 2.94};
  const double amps[] = {1.0, 0.6, 0.4, 0.25};
  Buffer out(std::size_t(Samples(length)), 0.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i)), s = 0;
    for (int k = 0; k < 4; ++k) {
      if (hz * ratios[k] > kRate * 0.45) continue;
      s += amps[k] * std::sin(kTwoPi * hz * ratios[k] * t) * Pluck(t, 0.0008, length * 0.25 / (1 + k * 0.5));
    }
    out[i] = float(s * 0.5);
  }
  return out;
}

// Noise shaped by a periodic stroke pattern, made into a loop of `length` seconds.
Buffer ScrubLoop(double length, double strokesPerSecond, double lowHz, double highHz, double grit, Rng& rng) {
  int total = Samples(length + kLoopFade);
  Buffer out(std::size_t(total), 0.0f);
  Biquad bp;
  for (int i = 0; i < total; ++i) {
    double t = Seconds(i);
    double phase = std::fmod(t * strokesPerSecond, 2.0);
    if (i % 32 == 0) bp.BandPass(phase < 1.0 ? highHz : lowHz, 1.0);
    double env = 0.3 + 0.7 * std::pow(std::sin(kPi * std::fmod(phase, 1.0)), 0.6);
    double n = rng.Bipolar();
    // Grit: occasional bristle snaps on top of the steady rub.
    double snap = rng.Uniform() < grit ? rng.Bipolar() * 4 : 0;
    out[std::size_t(i)] = float(bp.Process(float(n + snap)) * env);
  }
  return MakeLoop(out, Samples(length), Samples(kLoopFade));
}

}  // namespace

Buffer MakeDentistTrayAppear(Rng& rng) {
  // The tray swishes in and its tools settle with a tiny rattle.
  Buffer out = Whoosh(0.5, true, rng);
  Scale(out, 0.6);
  MixInto(out, Clink(2600, 0.15), 0.45, 0.35);
  MixInto(out, Clink(3100, 0.12), 0.5, 0.25);
  MixInto(out, Thump(240, 0.08, rng, 0.2), 0.45, 0.3);
  return out;
}

Buffer MakeDentistTrayBack(Rng& rng) {
  // A rattle as the tray starts to move, then it swishes away.
  Buffer out = Clink(2900, 0.12);
  Scale(out, 0.3);
  MixInto(out, Clink(2400, 0.12), 0.04, 0.25);
  MixInto(out, Whoosh(0.55, false, rng), 0.03, 0.6);
  return out;
}

Buffer MakeDentistPickUpTool(Rng& rng) {
  // A bright steel clink.
  Buffer out = Clink(2500, 0.24);
  MixInto(out, Click(5000, 0.01, rng), 0.0, 0.2);
  return out;
}

Buffer MakeDentistPutDownTool(Rng& rng) {
  // A lower clack as the tool lands on the tray.
  Buffer out = Clink(1450, 0.22);
  MixInto(out, Thump(300, 0.08, rng, 0.3), 0.0, 0.5);
  return out;
}

Buffer MakeDentistRemovingFood(Rng& rng) {
  // A sticky "shlup" as the crumb comes away, then a little pop.
  Buffer out = NoiseBurst(0.12, 200, 1500, 0.02, 0.03, rng);
  Scale(out, 0.5);
  MixInto(out, Blip(280, 900, 0.12, 0.01), 0.02, 0.6);
  MixInto(out, Bubble(1100, 0.05, 1.5), 0.13, 0.5);
  return out;
}

Buffer MakeDentistBrushTeeth(Rng& rng) {
  // A dentist's brush head: brisk, scratchy bristles, six strokes a second.
  return ScrubLoop(1.0, 6, 3800, 5200, 0.004, rng);
}

Buffer MakeDentistUBrush(Rng& rng) {
  // An electric toothbrush: a soft motor hum with a quick whirr, and a little rub of noise.
  // Every tone repeats a whole number of times per loop, so only the noise needs a crossfade.
  double length = 1.0;
  int n = Samples(length);
  Buffer hum(std::size_t(n), 0.0f);
  for (int i = 0; i < n; ++i) {
    double t = Seconds(i);
    double whirr = 0.75 + 0.25 * std::sin(kTwoPi * 12 * t);
    double s = 0;
    for (int k = 1; k <= 8; ++k) s += std::sin(kTwoPi * 150 * k * t) / (k * k * 0.6 + 0.4);
    hum[std::size_t(i)] = float(std::tanh(s * 0.8) * whirr);
  }
  Buffer rub = ScrubLoop(length, 12, 2500, 3000, 0.0, rng);
  for (int i = 0; i < n; ++i) hum[std::size_t(i)] += rub[std::size_t(i)] * 0.5f;
  return hum;
}

Buffer MakeDentistSpray(Rng& rng) {
  // A steady, airy spray hiss, pulsing gently.
  double length = 1.0;
  int total = Samples(length + kLoopFade);
  Buffer out(std::size_t(total), 0.0f);
  Biquad hp, lp;
  hp.HighPass(2200);
  lp.LowPass(8500);
  for (int i = 0; i < total; ++i) {
    double t = Seconds(i);
    double pulse = 0.85 + 0.15 * std::sin(kTwoPi * 6 * t);
    out[std::size_t(i)] = float(lp.Process(hp.Process(float(rng.Bipolar()))) * pulse);
  }
  return MakeLoop(out, Samples(length), Samples(kLoopFade));
}

Buffer MakeDentistDentalDrill(Rng& rng) {
  // A buzzing whine with a motor underneath, softened so it hums rather than screams.
  double length = 1.0;
  int n = Samples(length);
  Buffer out(std::size_t(n), 0.0f);
  Biquad soften;
  soften.LowPass(3500, 0.7);
  // Settle the filter on one pass first, so the loop's start matches its end.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) {
      double t = Seconds(i);
      // A slight 7 Hz waver on the whine; both rates repeat a whole number of times per loop.
      double ph = kTwoPi * 880 * t + 1.25 * std::sin(kTwoPi * 7 * t);
      double motor = std::tanh(3 * std::sin(kTwoPi * 110 * t)) * (0.7 + 0.3 * std::sin(kTwoPi * 20 * t));
      double s = std::sin(ph) + 0.4 * std::sin(2 * ph) + 0.5 * motor;
      float filtered = soften.Process(float(s));
      if (pass == 1) out[std::size_t(i)] = filtered;
    }
  }
  Buffer grind = ScrubLoop(length, 20, 1800, 2400, 0.0, rng);
  for (int i = 0; i < n; ++i) out[std::size_t(i)] += grind[std::size_t(i)] * 0.35f;
  return out;
}

Buffer MakeDentistTeethCrack(Rng& rng) {
  // A sharp crack with a few crumbling snaps and a small thud.
  Buffer out = NoiseBurst(0.08, 800, 9000, 0.0005, 0.012, rng);
  for (int k = 0; k < 5; ++k) {
    MixInto(out, Click(rng.Range(1500, 5000), rng.Range(0.01, 0.03), rng), 0.015 + k * rng.Range(0.012, 0.03), 0.6);
  }
  MixInto(out, Thump(180, 0.15, rng, 0.3), 0.0, 0.5);
  return out;
}

Buffer MakeDentistStepDone(Rng&) {
  // Three rising bell notes: well done!
  Buffer out;
  const int notes[] = {76, 80, 83};
  for (int k = 0; k < 3; ++k) MixInto(out, Chime(MidiToHz(notes[k]), k == 2 ? 0.7 : 0.4, 0.6), k * 0.1, 0.5);
  return out;
}

}  // namespace sfx
