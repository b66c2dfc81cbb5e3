/*
 * Builds a voice by summing up to 48 harmonics of a gliding pitch, weighted by three moving
 * resonances, then blends in noise filtered around the lower two. The shape's curves are read at
 * every sample; wander feeds both the pitch and the flutter rate.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>

namespace sfx {

namespace {

// Peaks at 1 and falls to one half at width / 2 from the centre: 65 Hz away for a width of 130.
double Resonance(double f, double centre, double width) {
  double d = (f - centre) / (width * 0.5);
  return 1.0 / (1.0 + d * d);
}

}  // namespace

Buffer Voice(const VoiceShape& shape, Rng& rng) {
  int n = Samples(shape.length);
  Buffer out(std::size_t(std::max(n, 0)), 0.0f);
  double phase = 0;
  double wander = 0;
  OnePole wanderSmooth(3.0);
  OnePole flutterSmooth(shape.flutterHz * 3 + 1);
  double flutterPhase = rng.Uniform() * kTwoPi;
  Biquad breathF1, breathF2;
  const double widths[3] = {130 * shape.bandwidth, 200 * shape.bandwidth, 320 * shape.bandwidth};
  const double weights[3] = {1.0, 0.75, 0.35};
  for (int i = 0; i < n; ++i) {
    double t = Seconds(i), u = double(i) / n;
    wander = wanderSmooth.Process(float(rng.Bipolar()));
    double vib = shape.vibratoDepth * std::sin(kTwoPi * shape.vibratoHz * t) * std::min(1.0, t / 0.12);
    // The 30 Hz floor keeps the harmonic count below finite.
    double f0 = std::max(30.0, shape.pitch(u) * (1 + vib + shape.jitter * wander * 6));
    // Wrapping is inaudible because harmonics use whole multiples of this phase.
    phase = std::fmod(phase + kTwoPi * f0 / kRate, kTwoPi);
    const double formants[3] = {shape.f1(u), shape.f2(u), shape.f3(u)};

    double voiced = 0, norm = 0;
    const double top = kRate * 0.45;
    int harmonics = std::min(48, int(top / f0));
    for (int k = 1; k <= harmonics; ++k) {
      // Harmonics fade out near the top, so none pops in or out as the pitch glides.
      double fk = k * f0, a = 0.04;
      for (int j = 0; j < 3; ++j) a += weights[j] * Resonance(fk, formants[j], widths[j]);
      a *= std::min(1.0, (top - fk) / 800) / std::pow(double(k), shape.tilt);
      voiced += a * std::sin(k * phase);
      norm += a * a;
    }
    // Fixes the voiced level at about 0.5 RMS, however the formants move; norm is zero when no
    // harmonic fits.
    if (norm > 0) voiced /= std::sqrt(norm * 2);

    // Retuned every 32 samples to save work, including sample 0, so both filters are set before
    // first use.
    if (i % 32 == 0) {
      breathF1.BandPass(formants[0], 2.0);
      breathF2.BandPass(formants[1], 3.0);
    }
    double noise = rng.Bipolar();
    double breath = (breathF1.Process(float(noise)) + breathF2.Process(float(noise)) * 0.8) * 3.0;

    double gain = shape.amp(u);
    if (shape.flutterHz > 0) {
      flutterPhase += kTwoPi * shape.flutterHz * (1 + 0.15 * wander) / kRate;
      double pulse = std::pow(0.5 + 0.5 * std::sin(flutterPhase), 2.0);
      // The factor never drops below 1 - flutterDepth.
      gain *= 1 - shape.flutterDepth + shape.flutterDepth * flutterSmooth.Process(float(pulse)) * 1.6;
    }
    double b = std::clamp(shape.breath(u), 0.0, 1.0);
    out[std::size_t(i)] = float(gain * (voiced * (1 - b) + breath * b));
  }
  return out;
}

}  // namespace sfx
