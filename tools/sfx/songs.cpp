// The four music loops: Home (calm and cosy), Jumping (upbeat), Town (bright, walking) and
// Hospital (gentle and reassuring). Melodies are written out; harmony parts follow the chords.
#include <sstream>

#include "music.h"
#include "recipes.h"

namespace sfx {

namespace {

struct ChordSpan {
  Chord chord;
  double beat;
  double beats;
};

// "C:4 Am:4 F:2 G:2" -> chords with their start and length in beats.
std::vector<ChordSpan> Progression(const std::string& text) {
  std::vector<ChordSpan> out;
  std::istringstream in(text);
  std::string token;
  double beat = 0;
  while (in >> token) {
    std::size_t colon = token.find(':');
    double beats = std::stod(token.substr(colon + 1));
    out.push_back({ParseChord(token.substr(0, colon)), beat, beats});
    beat += beats;
  }
  return out;
}

int BassNote(const Chord& c, int low) { return low + ((c.root - low) % 12 + 12) % 12; }

std::vector<NoteEvent> Pads(const std::vector<ChordSpan>& prog, int centre, double velocity) {
  std::vector<NoteEvent> out;
  for (const ChordSpan& s : prog) {
    for (int n : Voicing(s.chord, centre)) out.push_back({s.beat, s.beats, double(n), velocity});
  }
  return out;
}

// Repeats `order` (indices into the voicing, wrapping up an octave past the top) every `step` beats.
std::vector<NoteEvent> Arpeggio(const std::vector<ChordSpan>& prog, int centre, double step,
                                const std::vector<int>& order, double velocity) {
  std::vector<NoteEvent> out;
  for (const ChordSpan& s : prog) {
    std::vector<int> v = Voicing(s.chord, centre);
    int k = 0;
    for (double b = 0; b < s.beats - 1e-9; b += step, ++k) {
      int idx = order[std::size_t(k) % order.size()];
      int note = v[std::size_t(idx) % v.size()] + 12 * (idx / int(v.size()));
      out.push_back({s.beat + b, step * 1.5, double(note), velocity * (k % 2 ? 0.8 : 1.0)});
    }
  }
  return out;
}

struct BassStep {
  double offset;
  double beats;
  int semitones;  // above the chord's root
};

std::vector<NoteEvent> Bass(const std::vector<ChordSpan>& prog, int low, const std::vector<BassStep>& pattern,
                            double patternBeats, double velocity) {
  std::vector<NoteEvent> out;
  for (const ChordSpan& s : prog) {
    int root = BassNote(s.chord, low);
    for (double base = 0; base < s.beats - 1e-9; base += patternBeats) {
      for (const BassStep& p : pattern) {
        if (base + p.offset >= s.beats - 1e-9) continue;
        out.push_back({s.beat + base + p.offset, p.beats, double(root + p.semitones), velocity});
      }
    }
  }
  return out;
}

// Quarter-note walking bass: root, third, fifth, then a step leading into the next chord.
std::vector<NoteEvent> WalkingBass(const std::vector<ChordSpan>& prog, int low, double velocity) {
  std::vector<NoteEvent> out;
  for (std::size_t i = 0; i < prog.size(); ++i) {
    const ChordSpan& s = prog[i];
    int root = BassNote(s.chord, low);
    int next = BassNote(prog[(i + 1) % prog.size()].chord, low);
    int third = root + s.chord.intervals[1];
    int approach = next > root ? next - 1 : next + 1;
    const int steps[] = {root, third, root + 7, approach};
    for (int k = 0; k < 4; ++k) out.push_back({s.beat + k, 0.9, double(steps[k]), k == 0 ? velocity : velocity * 0.85});
  }
  return out;
}

std::vector<NoteEvent> Strums(const std::vector<ChordSpan>& prog, int centre, const std::vector<double>& offsets,
                              double length, double velocity) {
  std::vector<NoteEvent> out;
  for (const ChordSpan& s : prog) {
    for (double base = 0; base < s.beats - 1e-9; base += 4) {
      for (double off : offsets) {
        if (base + off >= s.beats - 1e-9) continue;
        std::vector<int> v = Voicing(s.chord, centre);
        // A strum: each string a few milliseconds after the one before.
        for (std::size_t k = 0; k < v.size(); ++k) {
          out.push_back({s.beat + base + off + 0.02 * double(k), length, double(v[k]), velocity});
        }
      }
    }
  }
  return out;
}

Part MakePart(Instrument inst, std::vector<NoteEvent> notes, double gain, double echo, double reverb) {
  return Part{inst, std::move(notes), gain, echo, reverb};
}

}  // namespace

Buffer MakeMusicHome(Rng& rng) {
  // C major at an easy 88 bpm: a flute tune over soft pads, a music box and a gentle bass.
  Song song{.bpm = 88, .beatsPerBar = 4, .bars = 12};
  auto prog = Progression("C:4 Am:4 F:4 G:4 C:4 Em:4 F:4 G:4 Am:4 F:4 G:4 C:4");
  auto tune = Melody(
      "E5:1 D5:0.5 C5:0.5 D5:1 E5:1  C5:1.5 A4:0.5 C5:2  A4:1 C5:1 F5:1 E5:1  D5:3 r:1 "
      "E5:1 G5:1 A5:1 G5:1  E5:1.5 D5:0.5 B4:2  C5:1 D5:1 E5:1 F5:1  G5:2 D5:2 "
      "E5:1 C5:1 A4:1 C5:1  F5:1 E5:1 D5:1 C5:1  D5:1 E5:0.5 D5:0.5 B4:2  C5:3 r:1");
  song.parts.push_back(MakePart(Instrument::Flute, tune, 0.55, 0.25, 0.35));
  song.parts.push_back(MakePart(Instrument::Pad, Pads(prog, 60, 1.0), 0.2, 0.0, 0.4));
  song.parts.push_back(MakePart(Instrument::MusicBox, Arpeggio(prog, 72, 1.0, {0, 1, 2, 1}, 1.0), 0.16, 0.2, 0.3));
  song.parts.push_back(
      MakePart(Instrument::Bass, Bass(prog, 36, {{0, 1.8, 0}, {2, 1.8, 7}}, 4, 1.0), 0.45, 0.0, 0.1));
  song.parts.push_back(MakePart(Instrument::Shaker, Drums("....o.......o...", 12, 4), 0.06, 0.0, 0.2));
  return RenderSong(song, rng);
}

Buffer MakeMusicJumping(Rng& rng) {
  // F major at a bouncy 132 bpm: a soft square lead, marimba off-beats, a skipping bass and drums.
  Song song{.bpm = 132, .beatsPerBar = 4, .bars = 16, .echoBeats = 0.75, .echoFeedback = 0.25};
  auto prog = Progression("F:4 C:4 Dm:4 Bb:4 F:4 C:4 Bb:4 C:4 F:4 C:4 Dm:4 Bb:4 F:4 C:4 Bb:4 C:4");
  auto tune = Melody(
      "C5:0.5 A4:0.5 C5:0.5 F5:0.5 E5:0.5 F5:0.5 G5:1  E5:1 C5:0.5 D5:0.5 E5:1 G5:1 "
      "F5:0.5 E5:0.5 D5:0.5 C5:0.5 D5:1 A4:1  Bb4:0.5 C5:0.5 D5:0.5 F5:0.5 D5:2 "
      "C5:0.5 A4:0.5 C5:0.5 F5:0.5 A5:1 G5:1  G5:0.5 F5:0.5 E5:0.5 D5:0.5 E5:1 C5:1 "
      "D5:0.5 F5:0.5 Bb5:0.5 A5:0.5 G5:1 F5:0.5 G5:0.5  E5:1 G5:1 C5:1 r:1 "
      "A5:1 G5:0.5 F5:0.5 C5:1 F5:1  G5:1 E5:0.5 C5:0.5 G4:1 C5:1 "
      "D5:0.5 E5:0.5 F5:0.5 A5:0.5 D5:1 F5:1  F5:0.5 D5:0.5 Bb4:0.5 D5:0.5 F5:2 "
      "A5:0.5 A5:0.5 G5:0.5 F5:0.5 C6:1 A5:1  G5:0.5 E5:0.5 C5:0.5 E5:0.5 G5:2 "
      "F5:0.5 G5:0.5 A5:0.5 Bb5:0.5 A5:1 G5:1  E5:1 G5:0.5 E5:0.5 C5:1 r:1");
  for (NoteEvent& n : tune) n.beats *= 0.85;  // a touch detached, for bounce
  song.parts.push_back(MakePart(Instrument::SoftLead, tune, 0.32, 0.15, 0.2));
  song.parts.push_back(MakePart(Instrument::Marimba, Strums(prog, 65, {0.5, 1.5, 2.5, 3.5}, 0.3, 1.0), 0.14, 0.0, 0.2));
  song.parts.push_back(MakePart(
      Instrument::Bass, Bass(prog, 36, {{0, 0.4, 0}, {0.5, 0.4, 0}, {1, 0.4, 12}, {1.5, 0.4, 0}}, 2, 1.0), 0.4, 0.0,
      0.05));
  song.parts.push_back(MakePart(Instrument::Pad, Pads(prog, 62, 1.0), 0.08, 0.0, 0.3));
  song.parts.push_back(MakePart(Instrument::Kick, Drums("x.......x.o.....", 16, 4), 0.5, 0.0, 0.05));
  song.parts.push_back(MakePart(Instrument::Snare, Drums("....x.......x...", 16, 4), 0.18, 0.0, 0.2));
  song.parts.push_back(MakePart(Instrument::Hat, Drums("o.x.o.x.o.x.o.x.", 16, 4), 0.07, 0.0, 0.1));
  return RenderSong(song, rng);
}

Buffer MakeMusicTown(Rng& rng) {
  // G major at a strolling 108 bpm: a music-box tune doubled by a soft flute, ukulele-like
  // strums and a walking bass.
  Song song{.bpm = 108, .beatsPerBar = 4, .bars = 16};
  auto prog = Progression("G:4 Em:4 C:4 D:4 G:4 Em:4 Am:4 D:4 C:4 D:4 Bm:4 Em:4 C:4 D:4 G:4 D7:4");
  const char* text =
      "B4:0.5 D5:0.5 G5:1 F#5:0.5 E5:0.5 D5:1  E5:1 G5:0.5 E5:0.5 B4:2 "
      "C5:0.5 E5:0.5 G5:1 A5:0.5 G5:0.5 E5:1  F#5:1 E5:0.5 F#5:0.5 D5:2 "
      "B4:0.5 D5:0.5 G5:1 B5:1 A5:1  G5:0.5 F#5:0.5 E5:1 B4:2 "
      "C5:0.5 E5:0.5 A5:1 G5:0.5 E5:0.5 C5:1  D5:1 F#5:1 A5:1 r:1 "
      "G5:1.5 E5:0.5 C5:1 E5:1  F#5:1.5 D5:0.5 A4:1 D5:1 "
      "D5:0.5 F#5:0.5 B5:1 A5:0.5 F#5:0.5 D5:1  E5:1 G5:1 B5:1 G5:1 "
      "A5:1 G5:0.5 E5:0.5 C5:1 E5:1  F#5:1 A5:0.5 F#5:0.5 D5:1 F#5:1 "
      "G5:2 D5:1 B4:1  A4:0.5 B4:0.5 C5:0.5 D5:0.5 F#5:1 r:1";
  song.parts.push_back(MakePart(Instrument::MusicBox, Melody(text), 0.4, 0.2, 0.3));
  song.parts.push_back(MakePart(Instrument::Flute, Melody(text, 0, 0.8), 0.22, 0.0, 0.3));
  song.parts.push_back(MakePart(Instrument::Pluck, Strums(prog, 62, {1, 2.5, 3}, 0.5, 1.0), 0.22, 0.0, 0.25));
  song.parts.push_back(MakePart(Instrument::Bass, WalkingBass(prog, 38, 1.0), 0.42, 0.0, 0.05));
  song.parts.push_back(MakePart(Instrument::Kick, Drums("x.......x.......", 16, 4), 0.3, 0.0, 0.05));
  song.parts.push_back(MakePart(Instrument::Hat, Drums("..o...o...o...o.", 16, 4), 0.06, 0.0, 0.1));
  song.parts.push_back(MakePart(Instrument::Shaker, Drums("o.o.o.o.o.o.o.o.", 16, 4), 0.035, 0.0, 0.1));
  return RenderSong(song, rng);
}

Buffer MakeMusicHospital(Rng& rng) {
  // F major at a calm 60 bpm: soft electric-piano arpeggios, a warm pad, a slow bass and an
  // unhurried flute that says everything will be fine.
  Song song{.bpm = 60, .beatsPerBar = 4, .bars = 8, .echoBeats = 0.75, .echoFeedback = 0.35, .reverbRoom = 0.75};
  auto prog = Progression("F:4 Dm:4 Bb:4 C:4 F:4 Am:4 Bb:2 C:2 F:4");
  auto tune = Melody(
      "A4:2 C5:1 F5:1  E5:2 D5:1 A4:1  D5:1.5 C5:0.5 Bb4:1 D5:1  C5:3 r:1 "
      "A4:1 C5:1 F5:1.5 G5:0.5  E5:2 C5:2  D5:1 F5:1 E5:1 G5:1  F5:3 r:1");
  song.parts.push_back(MakePart(Instrument::Flute, tune, 0.45, 0.3, 0.5));
  song.parts.push_back(MakePart(Instrument::EPiano, Arpeggio(prog, 62, 0.5, {0, 1, 2, 3, 2, 1}, 1.0), 0.16, 0.1, 0.4));
  song.parts.push_back(MakePart(Instrument::Pad, Pads(prog, 57, 1.0), 0.16, 0.0, 0.5));
  song.parts.push_back(MakePart(Instrument::Bass, Bass(prog, 36, {{0, 1.9, 0}, {2, 1.9, 7}}, 4, 1.0), 0.4, 0.0, 0.1));
  return RenderSong(song, rng);
}

}  // namespace sfx
