/*
 * Provides the signal processing that recipes and the song renderer are built from. Random
 * numbers, filters and envelopes work one value at a time; the results are collected in buffers,
 * which are then mixed, looped, levelled or sent through the echo and reverb. The generator and
 * the filters carry state from call to call, so samples must go through them in time order and
 * each source needs its own filter. The envelopes, curves and buffer functions depend on their
 * arguments alone.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace sfx {

// Note 69 is 440 Hz and twelve semitones double the frequency, so 81 gives 880 Hz.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
// Amplitude decibels: -20 dB gives 0.1, and 0 dB gives 1.
double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Each call moves the state on, so one extra draw in a recipe changes every random value after it.
std::uint64_t Rng::Next() {
  // splitmix64: tiny, well mixed, and identical everywhere.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The largest
// result is 1 - 2^-53, so 1 is never returned.
double Rng::Uniform() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }

int Rng::Int(int lo, int hiExclusive) {
  // An empty or reversed range gives lo without drawing, which leaves the sequence where it was.
  if (hiExclusive <= lo) return lo;
  return lo + int(Next() % std::uint64_t(hiExclusive - lo));
}

std::uint64_t SeedFromName(const char* name) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (const char* p = name; *p; ++p) {
    // The cast gives the same hash whether plain char is signed or unsigned on the platform.
    h ^= std::uint8_t(*p);
    h *= 1099511628211ull;
  }
  return h;
}

// Dividing by a0 here saves a division per sample in Process. The stored history is left alone, so
// a sweep can change coefficients in mid-sound without restarting the filter.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

namespace {
// The upper limit is 9922.5 Hz, below half the sample rate. Within these limits sin(w) stays
// positive, so alpha is positive for any positive q and the filter stays stable.
double ClampHz(double hz) { return std::clamp(hz, 10.0, kRate * 0.45); }
}  // namespace

void Biquad::LowPass(double hz, double q) {
  double w = kTwoPi * ClampHz(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  // The numerator and denominator both sum to 2 - 2c, which makes the gain at 0 Hz exactly 1.
  Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::HighPass(double hz, double q) {
  double w = kTwoPi * ClampHz(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  // The numerator sums to zero, so a constant offset is removed completely; the gain is 1 at half
  // the sample rate.
  Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::BandPass(double hz, double q) {
  double w = kTwoPi * ClampHz(hz) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::Process(float x) {
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value must be moved first, or x1_ would be overwritten before x2_ has taken it; the
  // same holds for the outputs below.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return float(y);
}

// The share of the remaining distance covered per sample: 3000 Hz gives about 0.57, and 0 Hz gives
// 0, which freezes the output.
void OnePole::SetCutoff(double hz) { a_ = 1.0 - std::exp(-kTwoPi * hz / kRate); }

float OnePole::Process(float x) {
  y_ += a_ * (x - y_);
  return float(y_);
}

// Points must be in ascending time, because the scan stops at the first one not before t. Two
// points at the same time make a step, and exactly at that time the earlier one's value is
// returned.
double Curve::operator()(double t) const {
  if (points_.empty()) return 0;
  if (t <= points_.front().first) return points_.front().second;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const auto& [t1, v1] = points_[i];
    if (t > t1) continue;
    const auto& [t0, v0] = points_[i - 1];
    double span = t1 - t0;
    return span <= 0 ? v1 : v0 + (v1 - v0) * (t - t0) / span;
  }
  return points_.back().second;
}

// The release starts from the level reached at `length`, so a note that ends during its attack
// does not jump. With attack 0.35, length 0.175 and release 0.7, the level is 0.5 at the end of
// the note and 0.25 at t = 0.525. Zero attack, decay or release skips its branch, so nothing
// divides by zero.
double Adsr(double t, double length, double attack, double decay, double sustain, double release) {
  if (t < 0) return 0;
  auto held = [&](double u) {
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < length) return held(t);
  double r = t - length;
  return r >= release ? 0.0 : held(length) * (1.0 - r / release);
}

double Pluck(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

void MixInto(Buffer& dst, const Buffer& src, double at, double gain) {
  int start = Samples(at);
  // A negative start plays the whole source from zero instead of cutting off its beginning.
  if (start < 0) start = 0;
  if (dst.size() < std::size_t(start) + src.size()) dst.resize(std::size_t(start) + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[std::size_t(start) + i] += float(src[i] * gain);
}

void MixWrapped(Buffer& dst, const Buffer& src, int atSample, double gain) {
  if (dst.empty()) return;
  std::size_t n = dst.size();
  // The second modulo handles negative positions: in a loop of 100 samples, -5 becomes 95.
  std::size_t start = std::size_t(((atSample % int(n)) + int(n)) % int(n));
  for (std::size_t i = 0; i < src.size(); ++i) dst[(start + i) % n] += float(src[i] * gain);
}

void Scale(Buffer& b, double gain) {
  for (float& s : b) s = float(s * gain);
}

float Peak(const Buffer& b) {
  float p = 0;
  for (float s : b) p = std::max(p, std::fabs(s));
  return p;
}

void NormalizePeak(Buffer& b, double db) {
  float p = Peak(b);
  // Silence has no peak to scale from, so it is left as it is.
  if (p <= 0) return;
  Scale(b, DbToGain(db) / p);
}

// The outermost sample at each end becomes zero. Fades are cut to the clip's length, and where
// they overlap in a short clip both gains apply.
void FadeEdges(Buffer& b, double inSeconds, double outSeconds) {
  std::size_t in = std::min(b.size(), std::size_t(Samples(inSeconds)));
  std::size_t out = std::min(b.size(), std::size_t(Samples(outSeconds)));
  for (std::size_t i = 0; i < in; ++i) b[i] *= float(double(i) / double(in));
  for (std::size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= float(double(i) / double(out));
}

void RemoveDc(Buffer& b) {
  // A gentle one-pole high-pass: keeps the body of thumps but removes offset.
  double x1 = 0, y1 = 0;
  // About 0.9957, which puts the corner near 15 Hz.
  const double r = 1.0 - kTwoPi * 15.0 / kRate;
  for (float& s : b) {
    double y = s - x1 + r * y1;
    x1 = s;
    y1 = y;
    s = float(y);
  }
}

Buffer MakeLoop(const Buffer& longer, int loopLen, int fade, bool equalPower) {
  Buffer out(longer.begin(), longer.begin() + loopLen);
  for (int i = 0; i < fade; ++i) {
    double w = double(i) / fade;
    double in = equalPower ? std::sin(w * kPi / 2) : w;
    double tail = equalPower ? std::cos(w * kPi / 2) : 1 - w;
    // At i = 0 this is purely longer[loopLen], the natural successor of the loop's last sample, so
    // the wrap is continuous. Halfway, each side is weighted 0.71 for equal power or 0.5 for
    // linear.
    out[std::size_t(i)] = float(longer[std::size_t(i)] * in + longer[std::size_t(loopLen + i)] * tail);
  }
  return out;
}

namespace {

// Runs `process` over the input; for loops it runs over two copies and keeps the second, so
// the effect's tail from the end of the loop is already sounding at its start.
template <class F>
Buffer RunEffect(const Buffer& dry, bool circular, F process) {
  if (!circular) return process(dry);
  Buffer twice(dry);
  twice.insert(twice.end(), dry.begin(), dry.end());
  Buffer wet = process(twice);
  // For a loop of 10 samples this keeps samples 10 to 19 of 20, so `process` must return as many
  // samples as it was given.
  return Buffer(wet.begin() + long(dry.size()), wet.end());
}

}  // namespace

Buffer Reverb(const Buffer& dry, double roomSize, double damping, bool circular) {
  return RunEffect(dry, circular, [&](const Buffer& in) {
    // Delay lengths from the classic tuning, halved for our rate.
    const int combLen[] = {558, 594, 638, 678, 711, 745, 778, 808};
    const int passLen[] = {278, 220, 170, 112};
    std::vector<Buffer> combs, passes;
    for (int n : combLen) combs.emplace_back(std::size_t(n), 0.0f);
    for (int n : passLen) passes.emplace_back(std::size_t(n), 0.0f);
    std::vector<std::size_t> ci(8, 0), pi(4, 0);
    std::vector<double> store(8, 0.0);
    // Runs from 0.7 to 0.98 for room sizes 0 to 1; it must stay below 1 or the combs would never
    // die away.
    double feedback = 0.7 + 0.28 * roomSize;
    Buffer out(in.size(), 0.0f);
    for (std::size_t s = 0; s < in.size(); ++s) {
      double x = in[s] * 0.015;
      double acc = 0;
      for (int c = 0; c < 8; ++c) {
        Buffer& buf = combs[std::size_t(c)];
        double y = buf[ci[std::size_t(c)]];
        // A low-pass inside the feedback path, so high frequencies fade sooner; a damping of 0
        // turns it off.
        store[std::size_t(c)] = y * (1 - damping) + store[std::size_t(c)] * damping;
        buf[ci[std::size_t(c)]] = float(x + store[std::size_t(c)] * feedback);
        ci[std::size_t(c)] = (ci[std::size_t(c)] + 1) % buf.size();
        acc += y;
      }
      for (int p = 0; p < 4; ++p) {
        Buffer& buf = passes[std::size_t(p)];
        double b = buf[pi[std::size_t(p)]];
        // The old sample b is read before this write, and acc is replaced only afterwards, because
        // the stored value needs the stage's input.
        buf[pi[std::size_t(p)]] = float(acc + b * 0.5);
        pi[std::size_t(p)] = (pi[std::size_t(p)] + 1) % buf.size();
        acc = b - acc;
      }
      out[s] = float(acc);
    }
    return out;
  });
}

Buffer Echo(const Buffer& dry, double delaySeconds, double feedback, double toneHz, bool circular) {
  return RunEffect(dry, circular, [&](const Buffer& in) {
    // At least one sample, since the index below is taken modulo d.
    std::size_t d = std::size_t(std::max(1, Samples(delaySeconds)));
    Buffer line(d, 0.0f);
    std::size_t at = 0;
    OnePole tone(toneHz);
    Buffer out(in.size(), 0.0f);
    for (std::size_t s = 0; s < in.size(); ++s) {
      float delayed = line[at];
      // The output holds only the repeats, the first of them d samples late; callers add the dry
      // signal themselves.
      out[s] = delayed;
      line[at] = tone.Process(float(in[s] + delayed * feedback));
      at = (at + 1) % d;
    }
    return out;
  });
}

}  // namespace sfx
