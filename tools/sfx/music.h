#pragma once
// A tiny sequencer for the background music: parts of notes on a beat grid, a handful of soft
// instruments, an echo and a room. Songs render as exact loops: notes ringing past the end
// sound over the start, and the effects run on the loop as a circle, so it repeats unnoticed.
#include <string>
#include <vector>

#include "dsp.h"

namespace sfx {

enum class Instrument { Flute, MusicBox, SoftLead, Pad, Pluck, Bass, EPiano, Marimba, Kick, Snare, Hat, Shaker };

struct NoteEvent {
  double beat = 0;   // start, in beats from the top of the loop
  double beats = 1;  // held length
  double midi = 60;
  double velocity = 1;
};

struct Part {
  Instrument instrument = Instrument::Flute;
  std::vector<NoteEvent> notes = {};
  double gain = 1;
  double echoSend = 0;
  double reverbSend = 0.2;
};

struct Song {
  double bpm = 100;
  int beatsPerBar = 4;
  int bars = 8;
  std::vector<Part> parts = {};
  double echoBeats = 0.75;
  double echoFeedback = 0.3;
  double reverbRoom = 0.6;
  double reverbLevel = 1.0;
};

Buffer RenderSong(const Song& song, Rng& rng);

// "E5:1 D5:0.5 C#5:0.5 r:2": note names with octave (C4 = middle C) or r for rest, each with
// its length in beats, placed one after another from `startBeat`.
std::vector<NoteEvent> Melody(const std::string& text, double startBeat = 0, double velocity = 1);

// Chord names such as "C", "Am", "F#m", "Bb", "G7", "Fmaj7", "Dm7": root pitch class 0..11 and
// the intervals above it.
struct Chord {
  int root = 0;
  std::vector<int> intervals;
};
Chord ParseChord(const std::string& name);

// Chord tones placed close to `centre` (a MIDI note), for smooth pads and arpeggios.
std::vector<int> Voicing(const Chord& chord, int centre);

// A rhythm over one bar of sixteenths, e.g. "x...x...x...x..." ; 'x' full hit, 'o' soft hit.
std::vector<NoteEvent> Drums(const std::string& bar, int bars, int beatsPerBar, double midi = 60);

}  // namespace sfx
