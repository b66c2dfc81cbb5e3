// Buttons, rewards and the jumping game: short, bright and musical.
#include <cmath>

#include "recipes.h"
#include "tones.h"

namespace sfx {

namespace {

// A soft brassy note for fanfares: a mellow square under a quick swell.
Buffer FanfareNote(double midi, double length, double softness = 0.45) {
  Buffer out = SoftSquare(MidiToHz(midi), length + 0.15, softness);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = float(out[i] * Adsr(Seconds(int(i)), length, 0.015, 0.08, 0.7, 0.15));
  }
  return out;
}

}  // namespace

Buffer MakeButton(Rng& rng) {
  // A soft round pop.
  Buffer out = Blip(760, 340, 0.085, 0.002);
  MixInto(out, Click(2500, 0.008, rng), 0.0, 0.15);
  return out;
}

Buffer MakeTouch(Rng& rng) {
  // A light rising "bloop" for tapping the floor.
  Buffer out = Blip(480, 880, 0.11, 0.004);
  MixInto(out, Click(1800, 0.006, rng), 0.0, 0.08);
  return out;
}

Buffer MakeBoing(Rng& rng) {
  // A soft springy "boing" for a tapped toy or piece of furniture.
  Buffer out = Blip(300, 620, 0.09, 0.004);
  MixInto(out, Blip(620, 420, 0.12, 0.004), 0.07, 0.7);
  MixInto(out, Click(1200, 0.006, rng), 0.0, 0.06);
  return out;
}

Buffer MakeCollectCoin(Rng&) {
  // The classic bright two-note coin chime: B5 then E6.
  Buffer out = Chime(MidiToHz(83), 0.3, 0.8);
  MixInto(out, Chime(MidiToHz(88), 0.42, 0.8), 0.075, 1.0);
  return out;
}

Buffer MakeLevelUp(Rng& rng) {
  // A little fanfare: C-E-G rising to a held C chord, with sparkles on top.
  Buffer out;
  MixInto(out, FanfareNote(72, 0.1), 0.0, 0.5);
  MixInto(out, FanfareNote(76, 0.1), 0.12, 0.5);
  MixInto(out, FanfareNote(79, 0.1), 0.24, 0.5);
  for (double midi : {84.0, 79.0, 76.0}) MixInto(out, FanfareNote(midi, 0.75), 0.36, 0.4);
  MixInto(out, FanfareNote(60, 0.75, 0.6), 0.36, 0.35);
  const int sparkle[] = {96, 100, 103, 108};
  for (int k = 0; k < 4; ++k) MixInto(out, Chime(MidiToHz(sparkle[k]), 0.4, 0.5), 0.4 + k * 0.08 + rng.Range(0, 0.01), 0.2);
  out.resize(out.size() + std::size_t(Samples(0.4)), 0.0f);
  Buffer room = Reverb(out, 0.5, 0.4, false);
  MixInto(out, room, 0.0, 1.5);
  return out;
}

Buffer MakeFullStats(Rng& rng) {
  // A magical power-up: a fast pentatonic run over two octaves with a shimmering sweep.
  Buffer out(std::size_t(Samples(1.2)), 0.0f);
  const int run[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96};
  for (int k = 0; k < 11; ++k) MixInto(out, Chime(MidiToHz(run[k]), 0.45, 0.6), k * 0.05, 0.45);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i));
    phase += kTwoPi * (600 * std::pow(2.0, t * 2.2)) / kRate;
    double shimmer = 0.6 + 0.4 * std::sin(kTwoPi * 18 * t);
    out[i] += float(std::sin(phase) * shimmer * Adsr(t, 0.6, 0.05, 0.2, 0.6, 0.5) * 0.12);
  }
  MixInto(out, Chime(MidiToHz(96), 0.6, 0.9), 0.58 + rng.Range(0, 0.005), 0.5);
  return out;
}

Buffer MakePlayGame(Rng&) {
  // "Let's play!": a bouncy G-C-E-G jump with a bright top.
  Buffer out;
  const double notes[] = {67, 72, 76, 79};
  for (int k = 0; k < 4; ++k) {
    double len = k == 3 ? 0.35 : 0.08;
    MixInto(out, FanfareNote(notes[k], len, 0.6), k * 0.1, 0.45);
    MixInto(out, Chime(MidiToHz(notes[k] + 12), len + 0.2, 0.4), k * 0.1, 0.25);
  }
  return out;
}

Buffer MakeJumpingJump(Rng&) {
  // A springy "boing": a quick upward swoop that wobbles as it rings out.
  Buffer out(std::size_t(Samples(0.36)), 0.0f);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i));
    double base = t < 0.06 ? 180 * std::pow(520.0 / 180.0, t / 0.06) : 520 - 80 * (t - 0.06) / 0.3;
    double wobble = 1 + 0.12 * std::exp(-t / 0.12) * std::sin(kTwoPi * 16 * t);
    phase += kTwoPi * base * wobble / kRate;
    double s = std::sin(phase) + 0.25 * std::sin(2 * phase);
    out[i] = float(s * Pluck(t, 0.005, 0.12));
  }
  return out;
}

Buffer MakeJumpingFall(Rng&) {
  // A descending slide whistle.
  Buffer out(std::size_t(Samples(0.9)), 0.0f);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i)), u = t / 0.9;
    double f = 1400 * std::pow(260.0 / 1400.0, u) * (1 + 0.01 * std::sin(kTwoPi * 6 * t));
    phase += kTwoPi * f / kRate;
    double env = std::min(1.0, t / 0.03) * (u < 0.75 ? 1.0 : (1 - u) / 0.25);
    out[i] = float((std::sin(phase) + 0.15 * std::sin(2 * phase)) * env);
  }
  return out;
}

Buffer MakeJumpingHighScore(Rng& rng) {
  // A celebratory jingle: a quick triple, a leap up, and a bright held chord with sparkles.
  Buffer out;
  const struct {
    double midi, at, len;
  } tune[] = {{72, 0.0, 0.07}, {72, 0.09, 0.07}, {72, 0.18, 0.07}, {79, 0.3, 0.14},
              {76, 0.46, 0.1}, {79, 0.58, 0.1},  {84, 0.7, 0.7}};
  for (const auto& n : tune) MixInto(out, FanfareNote(n.midi, n.len), n.at, 0.45);
  for (double midi : {76.0, 79.0}) MixInto(out, FanfareNote(midi, 0.7, 0.6), 0.7, 0.3);
  MixInto(out, FanfareNote(48, 0.7, 0.7), 0.7, 0.3);
  for (int k = 0; k < 6; ++k) {
    MixInto(out, Chime(MidiToHz(96 + (k % 3) * 4), 0.35, 0.6), 0.72 + k * 0.07 + rng.Range(0, 0.01), 0.18);
  }
  out.resize(out.size() + std::size_t(Samples(0.4)), 0.0f);
  Buffer room = Reverb(out, 0.5, 0.4, false);
  MixInto(out, room, 0.0, 1.5);
  return out;
}

Buffer MakeJumpingCollectTime(Rng& rng) {
  // Tick-tock of a clock, then an upward chime: more time!
  Buffer out = Click(2800, 0.02, rng);
  MixInto(out, Click(1900, 0.02, rng), 0.08, 1.0);
  MixInto(out, Blip(800, 1600, 0.12, 0.003), 0.14, 0.5);
  MixInto(out, Chime(MidiToHz(93), 0.35, 0.7), 0.2, 0.6);
  return out;
}

}  // namespace sfx
