/*
 * Turns a song description into one seamless loop of samples. The text helpers produce note events
 * timed in beats, and RenderSong converts those to seconds, renders each note with its part's
 * instrument and wraps it into the loop. Parts feed a dry mix and two effect sends; the echo runs
 * first because some of it also goes into the room. A single generator is passed along in part and
 * note order, so reordering notes can change the noise in later ones.
 */
#include "music.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "tones.h"

namespace sfx {

namespace {

// Returns a factor for the pitch, near 1. The wobble fades in over 0.3 s once `delay` has passed:
// with a delay of 0.25 it is absent until 0.25 s and full from 0.55 s.
double Vibrato(double t, double hz, double depth, double delay) {
  return 1 + depth * std::sin(kTwoPi * hz * t) * std::clamp((t - delay) / 0.3, 0.0, 1.0);
}

// Additive note with a per-harmonic weight function, an envelope and optional vibrato.
template <class Weights, class Env>
Buffer Additive(double hz, double total, Weights weight, int harmonics, Env env, double vibDepth) {
  Buffer out(std::size_t(Samples(total)), 0.0f);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = Seconds(int(i));
    // Phase is accumulated instead of computed from t, so changes of pitch bend the wave without a
    // jump. Wrapping at a full turn is harmless because harmonics are whole multiples of it.
    phase = std::fmod(phase + kTwoPi * hz * Vibrato(t, 5.0, vibDepth, 0.25) / kRate, kTwoPi);
    double s = 0;
    // Harmonics stop below 9922.5 Hz so they cannot fold back as false tones; at 880 Hz, at most
    // 11 of them sound.
    for (int k = 1; k <= harmonics && k * hz < kRate * 0.45; ++k) s += weight(k) * std::sin(k * phase);
    out[i] = float(s * env(t));
  }
  return out;
}

// The sustained instruments return more than `seconds` of sound, leaving room for their release.
// The marimba and the drums have fixed lengths, and the drums ignore pitch as well.
Buffer RenderNote(Instrument inst, double midi, double seconds, Rng& rng) {
  double hz = MidiToHz(midi);
  switch (inst) {
    case Instrument::Flute:
      return Additive(
          hz, seconds + 0.2, [](int k) { return k == 1 ? 1.0 : k == 2 ? 0.18 : k == 3 ? 0.06 : 0.0; }, 3,
          [&](double t) { return Adsr(t, seconds, 0.04, 0.1, 0.8, 0.18); }, 0.006);
    case Instrument::MusicBox: return Chime(hz, std::max(0.9, seconds + 0.5), 0.35);
    case Instrument::SoftLead:
      return Additive(
          hz, seconds + 0.15, [](int k) { return k % 2 ? std::exp(-(k - 1) * 0.45) / k : 0.08 / k; }, 15,
          [&](double t) { return Adsr(t, seconds, 0.01, 0.08, 0.65, 0.1); }, 0.004);
    case Instrument::Pad: {
      Buffer out(std::size_t(Samples(seconds + 0.8)), 0.0f);
      // Slightly mistuned copies drift against one another, which gives a slow shimmer; the gain
      // of 0.33 keeps three of them near the level of one.
      const double detune[] = {-0.004, 0.0, 0.0045};
      for (double d : detune) {
        Buffer voice = Additive(
            hz * (1 + d), seconds + 0.8, [](int k) { return k % 2 ? 1.0 / (k * k) : 0.0; }, 5,
            [&](double t) { return Adsr(t, seconds, 0.35, 0.3, 0.8, 0.7); }, 0.0);
        MixInto(out, voice, 0, 0.33);
      }
      return out;
    }
    case Instrument::Pluck: return PluckString(hz, seconds + 0.4, rng, 0.6);
    case Instrument::Bass:
      return Additive(
          hz, seconds + 0.1, [](int k) { return k == 1 ? 1.0 : k == 2 ? 0.3 : k == 3 ? 0.1 : 0.0; }, 3,
          [&](double t) { return Adsr(t, seconds, 0.008, 0.15, 0.7, 0.08); }, 0.0);
    case Instrument::EPiano: {
      Buffer out(std::size_t(Samples(seconds + 0.4)), 0.0f);
      for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Seconds(int(i));
        // Phase modulation by a sine of the same pitch. Its depth falls from 1.4 to about 0.5 in
        // 0.25 s, so the note starts bright and mellows.
        double index = 1.4 * std::exp(-t / 0.25);
        double s = std::sin(kTwoPi * hz * t + index * std::sin(kTwoPi * hz * t));
        // The fade lasts the 0.4 s added to the buffer, so the note is silent when the buffer
        // ends.
        double release = t < seconds ? 1.0 : std::max(0.0, 1 - (t - seconds) / 0.4);
        out[i] = float(s * Pluck(t, 0.003, 0.9) * release);
      }
      return out;
    }
    case Instrument::Marimba: {
      Buffer out(std::size_t(Samples(0.5)), 0.0f);
      for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Seconds(int(i));
        // The higher partial decays in 0.03 s against 0.16 s for the fundamental, leaving only a
        // knock at the start.
        double s = std::sin(kTwoPi * hz * t) * Pluck(t, 0.002, 0.16) +
                   0.25 * std::sin(kTwoPi * hz * 3.93 * t) * Pluck(t, 0.001, 0.03);
        out[i] = float(s);
      }
      return out;
    }
    case Instrument::Kick: {
      Buffer out(std::size_t(Samples(0.3)), 0.0f);
      double phase = 0;
      for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Seconds(int(i));
        // The pitch drops from 130 Hz towards 45 Hz and is near 76 Hz after 30 ms.
        phase += kTwoPi * (45 + 85 * std::exp(-t / 0.03)) / kRate;
        out[i] = float(std::sin(phase) * Pluck(t, 0.002, 0.1));
      }
      return out;
    }
    case Instrument::Snare: {
      Buffer out = NoiseBurst(0.2, 900, 6000, 0.001, 0.06, rng);
      for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Seconds(int(i));
        out[i] = float(out[i] * 1.5 + 0.4 * std::sin(kTwoPi * 190 * t) * Pluck(t, 0.001, 0.04));
      }
      return out;
    }
    case Instrument::Hat: {
      Buffer out = NoiseBurst(0.06, 7000, 10000, 0.0005, 0.02, rng);
      Scale(out, 2.0);
      return out;
    }
    case Instrument::Shaker: {
      Buffer out = NoiseBurst(0.09, 4500, 9000, 0.012, 0.03, rng);
      Scale(out, 1.5);
      return out;
    }
  }
  return {};
}

}  // namespace

Buffer RenderSong(const Song& song, Rng& rng) {
  double secondsPerBeat = 60.0 / song.bpm;
  // The length is rounded once and shared by all the buses, so they can be indexed together. Eight
  // bars of four beats at 100 bpm last 19.2 s, or 423360 samples.
  int loopLen = Samples(song.bars * song.beatsPerBar * secondsPerBeat);
  Buffer dry(std::size_t(loopLen), 0.0f), echoBus(std::size_t(loopLen), 0.0f), roomBus(std::size_t(loopLen), 0.0f);
  for (const Part& part : song.parts) {
    Buffer bus(std::size_t(loopLen), 0.0f);
    for (const NoteEvent& n : part.notes) {
      Buffer note = RenderNote(part.instrument, n.midi, n.beats * secondsPerBeat, rng);
      // Wrapping lets a note that rings past the last bar sound over the first.
      MixWrapped(bus, note, Samples(n.beat * secondsPerBeat), n.velocity);
    }
    for (int i = 0; i < loopLen; ++i) {
      // The part's gain applies before the sends, so turning a part down lowers its echo and
      // reverb too.
      float s = float(bus[std::size_t(i)] * part.gain);
      dry[std::size_t(i)] += s;
      echoBus[std::size_t(i)] += float(s * part.echoSend);
      roomBus[std::size_t(i)] += float(s * part.reverbSend);
    }
  }
  Buffer echo = Echo(echoBus, song.echoBeats * secondsPerBeat, song.echoFeedback, 3000, true);
  // Half of the echo joins the reverb input, so this must come before the Reverb call.
  for (int i = 0; i < loopLen; ++i) roomBus[std::size_t(i)] += echo[std::size_t(i)] * 0.5f;
  Buffer room = Reverb(roomBus, song.reverbRoom, 0.35, true);
  for (int i = 0; i < loopLen; ++i) {
    dry[std::size_t(i)] += echo[std::size_t(i)] + float(room[std::size_t(i)] * song.reverbLevel * 3.0);
  }
  return dry;
}

// "E5:1 D5:0.5" gives note 76 at beat 0 and note 74 at beat 1. A rest moves the beat on without
// adding a note, while a token with no colon is skipped and takes no time. Letters must be A to G
// in either case and the rest a lower-case r; a length or octave that is not a number makes
// std::stod or std::stoi throw.
std::vector<NoteEvent> Melody(const std::string& text, double startBeat, double velocity) {
  static const int kLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  std::vector<NoteEvent> out;
  std::istringstream in(text);
  std::string token;
  double beat = startBeat;
  while (in >> token) {
    std::size_t colon = token.find(':');
    if (colon == std::string::npos) continue;
    double beats = std::stod(token.substr(colon + 1));
    std::string pitch = token.substr(0, colon);
    if (pitch != "r" && !pitch.empty()) {
      int pc = kLetter[std::toupper(pitch[0]) - 'A'];
      std::size_t at = 1;
      if (at < pitch.size() && pitch[at] == '#') ++pc, ++at;
      if (at < pitch.size() && pitch[at] == 'b') --pc, ++at;
      int octave = std::stoi(pitch.substr(at));
      // Flats may cross the octave: "Cb4" has pitch class -1 and becomes 59, the B below C4.
      out.push_back({beat, beats, double(12 * (octave + 1) + pc), velocity});
    }
    beat += beats;
  }
  return out;
}

// The name must start with a letter from A to G. A suffix not listed below is read as a major
// triad.
Chord ParseChord(const std::string& name) {
  static const int kLetter[] = {9, 11, 0, 2, 4, 5, 7};
  Chord c;
  c.root = kLetter[std::toupper(name[0]) - 'A'];
  std::string rest = name.substr(1);
  if (!rest.empty() && rest[0] == '#') c.root += 1, rest.erase(0, 1);
  // Adding 11 lowers by a semitone without going negative: Bb is 11 + 11 = 22, which the modulo
  // turns into 10.
  if (!rest.empty() && rest[0] == 'b') c.root += 11, rest.erase(0, 1);
  c.root %= 12;
  if (rest == "m") c.intervals = {0, 3, 7};
  else if (rest == "7") c.intervals = {0, 4, 7, 10};
  else if (rest == "maj7") c.intervals = {0, 4, 7, 11};
  else if (rest == "m7") c.intervals = {0, 3, 7, 10};
  else if (rest == "sus4") c.intervals = {0, 5, 7};
  else c.intervals = {0, 4, 7};
  return c;
}

std::vector<int> Voicing(const Chord& chord, int centre) {
  std::vector<int> notes;
  for (int iv : chord.intervals) {
    int pc = (chord.root + iv) % 12;
    // Picks the one note of this pitch class from centre - 6 to centre + 5. Am around 60 gives 57,
    // 60 and 64. The extra + 12 is needed because the remainder of a negative number is negative.
    int n = centre - 6 + ((pc - (centre - 6)) % 12 + 12) % 12;
    notes.push_back(n);
  }
  // Sorted by pitch, so the first note is the lowest and not necessarily the root.
  std::sort(notes.begin(), notes.end());
  return notes;
}

std::vector<NoteEvent> Drums(const std::string& bar, int bars, int beatsPerBar, double midi) {
  std::vector<NoteEvent> out;
  for (int b = 0; b < bars; ++b) {
    for (std::size_t i = 0; i < bar.size(); ++i) {
      if (bar[i] != 'x' && bar[i] != 'o') continue;
      // Each character lasts a quarter of a beat, and characters other than x and o are silent
      // steps. With four beats to the bar, index 4 of the second bar lands on beat 5.
      out.push_back({b * beatsPerBar + i * 0.25, 0.25, midi, bar[i] == 'x' ? 1.0 : 0.5});
    }
  }
  return out;
}

}  // namespace sfx
