#pragma once
// Building blocks of the synthesiser: a seeded random source, filters, envelopes, mixing and
// the finishing steps (seamless loops, normalising, reverb). Everything works on float
// buffers at one sample rate so recipes read like the sounds they make.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace sfx {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Buffer = std::vector<float>;

inline int Samples(double seconds) { return int(seconds * kRate + 0.5); }
inline double Seconds(int samples) { return double(samples) / kRate; }
double MidiToHz(double midi);
double DbToGain(double db);

// A small fixed-algorithm generator, so the same seed gives the same sound on every run.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  std::uint64_t Next();
  double Uniform();                 // [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  double Bipolar() { return Range(-1, 1); }
  int Int(int lo, int hiExclusive);

 private:
  std::uint64_t state_;
};

std::uint64_t SeedFromName(const char* name);

// RBJ biquad; coefficients may be changed while running for sweeps.
class Biquad {
 public:
  void LowPass(double hz, double q = 0.707);
  void HighPass(double hz, double q = 0.707);
  void BandPass(double hz, double q);  // 0 dB at the centre
  float Process(float x);

 private:
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole smoother, handy for softening noise and random modulation.
class OnePole {
 public:
  explicit OnePole(double hz) { SetCutoff(hz); }
  void SetCutoff(double hz);
  float Process(float x);

 private:
  double a_ = 0, y_ = 0;
};

// Piecewise-linear curve through (time, value) points; holds the end values outside them.
class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<std::pair<double, double>> points) : points_(points) {}
  double operator()(double t) const;

 private:
  std::vector<std::pair<double, double>> points_;
};

// Attack-decay-sustain-release over a note of `length` seconds (release after it).
double Adsr(double t, double length, double attack, double decay, double sustain, double release);
// Fast attack then exponential decay with time constant `tau`.
double Pluck(double t, double attack, double tau);

// Adds `src` into `dst` starting at `at` seconds, growing `dst` as needed.
void MixInto(Buffer& dst, const Buffer& src, double at, double gain = 1.0);
// Adds `src` into a loop of `dst.size()` samples, wrapping what runs past the end to the start.
void MixWrapped(Buffer& dst, const Buffer& src, int atSample, double gain = 1.0);
void Scale(Buffer& b, double gain);
float Peak(const Buffer& b);
// Scales so the loudest sample sits at `db` dBFS.
void NormalizePeak(Buffer& b, double db);
// Short fades at both ends so one-shots never start or stop with a click.
void FadeEdges(Buffer& b, double inSeconds, double outSeconds);
void RemoveDc(Buffer& b);

// Turns `longer` (at least loopLen + fade samples) into a loop of loopLen samples whose end
// runs into its start: the extra tail is crossfaded over the first `fade` samples. Equal-power
// suits noise; linear suits material that repeats exactly every loopLen samples.
Buffer MakeLoop(const Buffer& longer, int loopLen, int fade, bool equalPower = true);

// A small mono room (parallel combs into allpasses). With `circular` the input is treated as
// a loop, so the tail of its end sounds over its start.
Buffer Reverb(const Buffer& dry, double roomSize, double damping, bool circular);
// Feedback echo with a darkening repeat; `circular` as for Reverb.
Buffer Echo(const Buffer& dry, double delaySeconds, double feedback, double toneHz, bool circular);

}  // namespace sfx
