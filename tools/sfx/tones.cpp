/*
 * Renders short building-block sounds sample by sample, as oscillators or filtered noise shaped by
 * an envelope. The functions share no state: a call returns a new buffer of Samples(length) values
 * for recipes to scale and mix. Those taking an Rng advance the caller's generator, so changing
 * how many draws one makes alters the sounds made after it.
 */
#include "tones.h"

#include <algorithm>
#include <cmath>

namespace sfx {

Buffer Chime(double hz, double length, double bright) {
  struct Partial {
    double ratio, amp, decay;
  };
  // Decay scales a base time of 0.35 * length: in a one-second note the fundamental gets 0.35 and
  // the top partial about 0.05. At bright 0 the upper three fall silent.
  const Partial partials[] = {{1.0, 1.0, 1.0}, {2.0, 0.35 + 0.3 * bright, 0.55}, {3.01, 0.18 * bright, 0.35},
                              {4.17, 0.12 * bright, 0.22}, {5.43, 0.06 * bright, 0.15}};
  Buffer out(std::size_t(Samples(length)), 0.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i)), s = 0;
    for (const Partial& p : partials) {
      double f = hz * p.ratio;
      // Above half the sample rate a partial would fold back as a false lower tone.
      if (f > kRate * 0.45) continue;
      s += p.amp * std::sin(kTwoPi * f * t) * Pluck(t, 0.002, length * 0.35 * p.decay);
    }
    out[i] = float(s * 0.6);
  }
  FadeEdges(out, 0, 0.01);
  return out;
}

Buffer Blip(double f0, double f1, double length, double attack) {
  Buffer out(std::size_t(Samples(length)), 0.0f);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double u = double(i) / double(out.size());
    // Equal times give equal pitch ratios, so 480 to 880 Hz passes about 650 Hz halfway. Both ends
    // must be above zero.
    double f = f0 * std::pow(f1 / f0, u);
    // Phase is summed because the frequency changes; taking it from f * t would distort the glide.
    phase += kTwoPi * f / kRate;
    double env = std::min(1.0, Seconds(int(i)) / attack) * std::pow(1 - u, 1.5);
    out[i] = float(std::sin(phase) * env);
  }
  return out;
}

Buffer Bubble(double hz, double length, double rise) {
  Buffer out(std::size_t(Samples(length)), 0.0f);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i)), u = t / length;
    double f = hz * (1 + (rise - 1) * u);
    phase += kTwoPi * f / kRate;
    out[i] = float(std::sin(phase) * Pluck(t, 0.002, length * 0.3));
  }
  return out;
}

Buffer Thump(double hz, double length, Rng& rng, double noise) {
  Buffer out(std::size_t(Samples(length)), 0.0f);
  double phase = 0;
  Biquad lp;
  lp.LowPass(900);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i));
    // Starts at 2.5 times hz and settles quickly, so a 72 Hz thump begins at 180 Hz.
    double f = hz * (1 + 1.5 * std::exp(-t / 0.015));
    phase += kTwoPi * f / kRate;
    double body = std::sin(phase) * Pluck(t, 0.002, length * 0.3);
    double n = lp.Process(float(rng.Bipolar())) * Pluck(t, 0.001, 0.012) * noise * 3;
    out[i] = float(body + n);
  }
  return out;
}

Buffer Click(double hz, double length, Rng& rng) {
  Buffer out(std::size_t(Samples(length)), 0.0f);
  Biquad bp;
  bp.BandPass(hz, 1.5);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i));
    out[i] = float(bp.Process(float(rng.Bipolar())) * Pluck(t, 0.0005, length * 0.25) * 3);
  }
  return out;
}

Buffer NoiseBurst(double length, double lowHz, double highHz, double attack, double tau, Rng& rng) {
  Buffer out(std::size_t(Samples(length)), 0.0f);
  Biquad hp, lp;
  hp.HighPass(lowHz);
  lp.LowPass(highHz);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i));
    out[i] = float(lp.Process(hp.Process(float(rng.Bipolar()))) * Pluck(t, attack, tau));
  }
  FadeEdges(out, 0, 0.01);
  return out;
}

Buffer PluckString(double hz, double length, Rng& rng, double damping) {
  // At least two samples, so the line is never empty; the whole-number period leaves high notes
  // only roughly in tune.
  std::size_t period = std::size_t(std::max(2.0, kRate / hz));
  Buffer line(period);
  OnePole soft(hz * 4);
  for (float& s : line) s = soft.Process(float(rng.Bipolar()));
  Buffer out(std::size_t(Samples(length)), 0.0f);
  std::size_t at = 0;
  float prev = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    float cur = line[at];
    out[i] = cur;
    // Averaging neighbours darkens and decays the string; `damping` tilts how fast.
    line[at] = float((cur * (1 - damping * 0.5) + prev * damping * 0.5) * 0.996);
    // Keeps the value as read, before damping, for the next average.
    prev = cur;
    at = (at + 1) % period;
  }
  FadeEdges(out, 0.001, 0.03);
  return out;
}

Buffer SoftSquare(double hz, double length, double softness) {
  Buffer out(std::size_t(Samples(length)), 0.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i)), s = 0;
    // With softness 0.45 the third harmonic has amplitude 0.14, against 0.33 in a true square.
    for (int k = 1; k * hz < kRate * 0.45 && k < 30; k += 2) {
      s += std::sin(kTwoPi * k * hz * t) / k * std::exp(-(k - 1) * softness);
    }
    out[i] = float(s);
  }
  return out;
}

}  // namespace sfx
