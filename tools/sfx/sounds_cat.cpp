// The cat: meows, purrs, chirps, hisses, yawns, snores and munching.
#include <cmath>

#include "recipes.h"
#include "tones.h"
#include "voice.h"

namespace sfx {

namespace {

// A purr: a low buzzing voice fluttering ~25 times a second, breathy.
Buffer Purr(double length, double pitch, Rng& rng) {
  return Voice({.length = length,
                .pitch = {{0, pitch}, {0.5, pitch * 1.08}, {1, pitch}},
                .f1 = {{0, 320}, {1, 320}},
                .f2 = {{0, 950}, {1, 900}},
                .f3 = {{0, 2100}, {1, 2100}},
                .amp = {{0, 0}, {0.15, 0.8}, {0.45, 1}, {0.55, 0.6}, {0.7, 0.9}, {1, 0}},
                .breath = {{0, 0.45}, {1, 0.45}},
                .vibratoDepth = 0.0,
                .tilt = 0.6,
                .flutterHz = 24,
                .flutterDepth = 0.85},
               rng);
}

// A short rising chirp ("mrrp!") with a trill at its start.
Buffer Chirp(double length, double from, double to, Rng& rng) {
  return Voice({.length = length,
                .pitch = {{0, from}, {0.6, to}, {1, to * 0.95}},
                .f1 = {{0, 380}, {0.5, 850}, {1, 750}},
                .f2 = {{0, 1300}, {0.5, 1800}, {1, 1700}},
                .f3 = {{0, 3000}, {1, 3100}},
                .amp = {{0, 0}, {0.15, 0.9}, {0.6, 1}, {1, 0}},
                .breath = {{0, 0.25}, {0.3, 0.08}, {1, 0.15}},
                .flutterHz = 30,
                .flutterDepth = 0.35},
               rng);
}

}  // namespace

Buffer MakeHappyGreeting(Rng& rng) {
  // A bright "mi-AOW!": pitch leaps up and the mouth opens, then both settle.
  return Voice({.length = 0.78,
                .pitch = {{0, 540}, {0.25, 790}, {0.55, 740}, {1, 500}},
                .f1 = {{0, 420}, {0.3, 950}, {0.7, 820}, {1, 560}},
                .f2 = {{0, 2200}, {0.3, 1750}, {0.7, 1300}, {1, 980}},
                .f3 = {{0, 3300}, {1, 2900}},
                .amp = {{0, 0}, {0.08, 0.8}, {0.3, 1}, {0.75, 0.8}, {1, 0}},
                .breath = {{0, 0.3}, {0.15, 0.07}, {0.8, 0.1}, {1, 0.35}}},
               rng);
}

Buffer MakeSadGreeting(Rng& rng) {
  // A slow, falling "mew...", narrower mouth and a wobbly voice.
  return Voice({.length = 1.05,
                .pitch = {{0, 470}, {0.2, 560}, {0.6, 430}, {1, 330}},
                .f1 = {{0, 380}, {0.35, 620}, {1, 440}},
                .f2 = {{0, 2200}, {0.35, 1550}, {1, 900}},
                .f3 = {{0, 3100}, {1, 2700}},
                .amp = {{0, 0}, {0.12, 0.7}, {0.4, 0.9}, {0.8, 0.5}, {1, 0}},
                .breath = {{0, 0.3}, {0.2, 0.15}, {1, 0.4}},
                .vibratoHz = 4.5,
                .vibratoDepth = 0.022},
               rng);
}

Buffer MakeHappyCat1(Rng& rng) {
  // "Prrr-mrOW": a trill that opens into a content meow.
  Buffer out = Chirp(0.24, 420, 620, rng);
  Buffer meow = Voice({.length = 0.55,
                       .pitch = {{0, 600}, {0.3, 720}, {1, 520}},
                       .f1 = {{0, 700}, {0.3, 980}, {1, 600}},
                       .f2 = {{0, 1700}, {0.4, 1450}, {1, 1000}},
                       .f3 = {{0, 3000}, {1, 2800}},
                       .amp = {{0, 0}, {0.1, 1}, {0.6, 0.85}, {1, 0}},
                       .breath = {{0, 0.1}, {0.8, 0.1}, {1, 0.3}}},
                      rng);
  MixInto(out, meow, 0.17, 1.0);
  return out;
}

Buffer MakeHappyCat2(Rng& rng) {
  // A purr that ends in a cheerful chirp.
  Buffer out = Purr(0.62, 54, rng);
  MixInto(out, Chirp(0.3, 560, 900, rng), 0.5, 0.85);
  return out;
}

Buffer MakePurr(Rng& rng) {
  // A long, slow contented purr for a caress, with a soft "mrr" at its start.
  Buffer out = Purr(1.1, 48, rng);
  MixInto(out, Chirp(0.22, 480, 560, rng), 0.0, 0.35);
  return out;
}

Buffer MakePickUpHappyCat(Rng& rng) {
  // A questioning "mrrp?" that rises.
  return Chirp(0.38, 450, 840, rng);
}

Buffer MakePutDownCat(Rng& rng) {
  // Two soft paw landings and a small contented "mrr".
  Buffer out;
  MixInto(out, Thump(150, 0.12, rng, 0.2), 0.0, 0.8);
  MixInto(out, Thump(170, 0.12, rng, 0.2), 0.07, 0.6);
  Buffer mrr = Voice({.length = 0.2,
                      .pitch = {{0, 520}, {1, 470}},
                      .f1 = {{0, 420}, {0.5, 650}, {1, 450}},
                      .f2 = {{0, 1500}, {1, 1200}},
                      .f3 = {{0, 2900}, {1, 2900}},
                      .amp = {{0, 0}, {0.2, 1}, {1, 0}},
                      .breath = {{0, 0.2}, {1, 0.3}},
                      .flutterHz = 28,
                      .flutterDepth = 0.4},
                     rng);
  MixInto(out, mrr, 0.1, 0.45);
  return out;
}

Buffer MakeAngryCat(Rng& rng) {
  // A hiss that turns into a low rolling growl: cross, but not frightening.
  Buffer out(std::size_t(Samples(1.1)), 0.0f);
  Biquad hp, bp;
  hp.HighPass(2200);
  bp.BandPass(5200, 0.9);
  Curve hissEnv{{0, 0}, {0.04, 1}, {0.35, 0.8}, {0.6, 0.25}, {0.9, 0}};
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i));
    float n = float(rng.Bipolar());
    out[i] = float((hp.Process(n) * 0.5 + bp.Process(n)) * hissEnv(t) * 0.9);
  }
  Buffer growl = Voice({.length = 0.7,
                        .pitch = {{0, 150}, {0.4, 175}, {1, 130}},
                        .f1 = {{0, 480}, {0.5, 650}, {1, 500}},
                        .f2 = {{0, 1050}, {0.5, 1250}, {1, 950}},
                        .f3 = {{0, 2500}, {1, 2400}},
                        .amp = {{0, 0}, {0.15, 1}, {0.7, 0.8}, {1, 0}},
                        .breath = {{0, 0.35}, {1, 0.45}},
                        .vibratoDepth = 0.0,
                        .jitter = 0.02,
                        .tilt = 0.7,
                        .flutterHz = 32,
                        .flutterDepth = 0.7},
                       rng);
  MixInto(out, growl, 0.38, 0.9);
  return out;
}

Buffer MakeHealingCat(Rng& rng) {
  // A warm glow rising under soft falling sparkles, then a relieved little chirp.
  Buffer out(std::size_t(Samples(1.3)), 0.0f);
  const double glow[] = {MidiToHz(72), MidiToHz(76), MidiToHz(79)};
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i)), s = 0;
    for (double f : glow) s += std::sin(kTwoPi * f * t) + 0.2 * std::sin(kTwoPi * 2 * f * t);
    out[i] = float(s * Adsr(t, 0.75, 0.35, 0.1, 0.8, 0.45) * 0.12);
  }
  const int sparkle[] = {96, 93, 91, 88, 86, 84};
  for (int k = 0; k < 6; ++k) {
    MixInto(out, Chime(MidiToHz(sparkle[k]), 0.45, 0.6), 0.05 + k * 0.09 + rng.Range(0, 0.02), 0.3);
  }
  MixInto(out, Chirp(0.3, 520, 760, rng), 0.78, 0.7);
  return out;
}

Buffer MakeYawn(Rng& rng) {
  // A long descending, breathy "aaaa-ohh" as the jaw opens wide and closes.
  return Voice({.length = 1.45,
                .pitch = {{0, 600}, {0.15, 700}, {0.7, 380}, {1, 270}},
                .f1 = {{0, 430}, {0.3, 1000}, {0.7, 880}, {1, 430}},
                .f2 = {{0, 1700}, {0.3, 1400}, {0.8, 1000}, {1, 780}},
                .f3 = {{0, 3000}, {1, 2600}},
                .amp = {{0, 0}, {0.15, 0.7}, {0.45, 1}, {0.85, 0.55}, {1, 0}},
                .breath = {{0, 0.55}, {0.3, 0.3}, {0.8, 0.45}, {1, 0.7}},
                .vibratoHz = 4,
                .vibratoDepth = 0.015},
               rng);
}

Buffer MakeGiggle(Rng& rng) {
  // Quick bright "hee-hee-hee" chirps, each a little lower.
  Buffer out;
  const double pitches[] = {1150, 1080, 1010, 960, 900};
  for (int k = 0; k < 5; ++k) {
    bool last = k == 4;
    Buffer hee = Voice({.length = last ? 0.16 : 0.085,
                        .pitch = {{0, pitches[k] * 1.05}, {1, pitches[k] * 0.9}},
                        .f1 = {{0, 380}, {1, 420}},
                        .f2 = {{0, 2500}, {1, 2350}},
                        .f3 = {{0, 3400}, {1, 3300}},
                        .amp = {{0, 0}, {0.25, 1}, {0.6, 0.8}, {1, 0}},
                        .breath = {{0, 0.6}, {0.3, 0.15}, {1, 0.3}},
                        .vibratoDepth = 0.0},
                       rng);
    MixInto(out, hee, k * 0.125, 1.0 - k * 0.1);
  }
  return out;
}

Buffer MakeEatFullHappy(Rng& rng) {
  // A satisfied closed-mouth "mmm~" and a happy chirp.
  Buffer out = Voice({.length = 0.5,
                      .pitch = {{0, 330}, {0.5, 420}, {1, 360}},
                      .f1 = {{0, 260}, {1, 280}},
                      .f2 = {{0, 1100}, {1, 1000}},
                      .f3 = {{0, 2400}, {1, 2400}},
                      .amp = {{0, 0}, {0.2, 1}, {0.7, 0.9}, {1, 0}},
                      .breath = {{0, 0.1}, {1, 0.15}},
                      .tilt = 1.3},
                     rng);
  MixInto(out, Chirp(0.3, 600, 980, rng), 0.42, 0.8);
  return out;
}

Buffer MakeSpicy(Rng& rng) {
  // Sizzling crackle under a squeal that climbs: hot, funny, not painful.
  Buffer out(std::size_t(Samples(1.5)), 0.0f);
  Biquad hp;
  hp.HighPass(3500);
  Curve sizzle{{0, 0}, {0.05, 1}, {1.0, 0.7}, {1.5, 0}};
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i));
    out[i] = float(hp.Process(float(rng.Bipolar())) * sizzle(t) * 0.25);
  }
  for (double t = 0.02; t < 1.4; t += rng.Range(0.004, 0.03)) {
    MixInto(out, Click(rng.Range(2500, 7000), rng.Range(0.004, 0.012), rng), t, rng.Range(0.2, 0.7) * sizzle(t));
  }
  Buffer squeal = Voice({.length = 0.85,
                         .pitch = {{0, 720}, {0.3, 1300}, {0.7, 1450}, {1, 1150}},
                         .f1 = {{0, 500}, {1, 450}},
                         .f2 = {{0, 2400}, {0.5, 2700}, {1, 2500}},
                         .f3 = {{0, 3400}, {1, 3500}},
                         .amp = {{0, 0}, {0.1, 0.9}, {0.7, 1}, {1, 0}},
                         .breath = {{0, 0.35}, {0.2, 0.1}, {1, 0.3}},
                         .vibratoHz = 7,
                         .vibratoDepth = 0.03},
                        rng);
  MixInto(out, squeal, 0.15, 0.8);
  return out;
}

Buffer MakePoopMouth(Rng& rng) {
  // A short effortful "nnngh" through a closed mouth.
  return Voice({.length = 0.6,
                .pitch = {{0, 290}, {0.6, 345}, {1, 320}},
                .f1 = {{0, 280}, {1, 300}},
                .f2 = {{0, 1250}, {1, 1150}},
                .f3 = {{0, 2500}, {1, 2500}},
                .amp = {{0, 0}, {0.15, 0.9}, {0.75, 1}, {1, 0}},
                .breath = {{0, 0.2}, {1, 0.15}},
                .vibratoDepth = 0.0,
                .tilt = 1.1,
                .flutterHz = 11,
                .flutterDepth = 0.25},
               rng);
}

Buffer MakePoopEnd(Rng& rng) {
  // A cute "plop" into water, a small splash and a bubble.
  Buffer out = Bubble(260, 0.16, 3.2);
  MixInto(out, NoiseBurst(0.25, 700, 4000, 0.004, 0.05, rng), 0.02, 0.35);
  MixInto(out, Bubble(700, 0.07, 1.8), 0.17, 0.4);
  return out;
}

Buffer MakeEat(Rng& rng) {
  // Three crunchy bites: a cluster of crackles over a soft jaw thud each.
  Buffer out;
  for (int bite = 0; bite < 3; ++bite) {
    double at = bite * 0.17;
    MixInto(out, Thump(140 + bite * 10, 0.09, rng, 0.4), at, 0.35);
    int grains = 14 - bite * 2;
    for (int g = 0; g < grains; ++g) {
      double t = at + rng.Range(0, 0.075) * (1 + g * 0.05);
      MixInto(out, Click(rng.Range(1400, 4200), rng.Range(0.006, 0.02), rng), t, rng.Range(0.35, 1.0));
    }
  }
  Buffer tail(std::size_t(Samples(0.05)), 0.0f);
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

Buffer MakeSleep(Rng& rng) {
  // One calm breath: a gentle rumbling snore in, a soft whistling sigh out, then a pause.
  // The loop starts and ends in the quiet between breaths, so it repeats without a seam.
  Buffer out(std::size_t(Samples(3.6)), 0.0f);
  Buffer snore = Voice({.length = 1.5,
                        .pitch = {{0, 62}, {0.5, 70}, {1, 60}},
                        .f1 = {{0, 330}, {0.5, 420}, {1, 330}},
                        .f2 = {{0, 900}, {1, 850}},
                        .f3 = {{0, 2200}, {1, 2200}},
                        .amp = {{0, 0}, {0.3, 0.7}, {0.6, 1}, {1, 0}},
                        .breath = {{0, 0.6}, {0.5, 0.45}, {1, 0.6}},
                        .vibratoDepth = 0.0,
                        .tilt = 0.8,
                        .flutterHz = 28,
                        .flutterDepth = 0.6},
                       rng);
  // Soften the rattle: a sleeping cat rumbles, it does not buzz.
  Biquad soft1, soft2;
  soft1.LowPass(1300);
  soft2.LowPass(1300);
  for (float& s : snore) s = soft2.Process(soft1.Process(s));
  MixInto(out, snore, 0.12, 1.0);
  Biquad lp;
  lp.LowPass(1100);
  for (int i = Samples(1.8); i < Samples(3.3); ++i) {
    double u = (Seconds(i) - 1.8) / 1.5;
    double env = std::sin(kPi * u);
    out[std::size_t(i)] += float(lp.Process(float(rng.Bipolar())) * env * env * 0.35);
    double whistle = MidiToHz(84 - 3 * u);
    out[std::size_t(i)] += float(std::sin(kTwoPi * whistle * (Seconds(i) - 1.8)) * std::pow(env, 3) * 0.04);
  }
  return out;
}

Buffer MakeBlow(Rng& rng) {
  // A soft "fffoo" breath.
  Buffer out(std::size_t(Samples(0.6)), 0.0f);
  Biquad bp, lp;
  bp.BandPass(950, 0.6);
  lp.LowPass(2800);
  Curve env{{0, 0}, {0.07, 1}, {0.35, 0.8}, {0.6, 0}};
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i));
    bp.BandPass(950 - 300 * t, 0.6);
    float n = float(rng.Bipolar());
    out[i] = float((bp.Process(n) * 1.6 + lp.Process(n) * 0.3) * env(t));
  }
  return out;
}

}  // namespace sfx
