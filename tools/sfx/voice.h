#pragma once
// The cat's voice: a harmonic tone whose pitch glides and whose harmonics are shaped by three
// moving formants (the mouth opening from "m" through "ee"/"a" to "ow"), plus breath noise and
// optional flutter for purrs and growls. Curves run over the sound's length as 0..1.
#include "dsp.h"

namespace sfx {

struct VoiceShape {
  double length = 0.6;               // seconds
  Curve pitch = {};                  // Hz
  Curve f1 = {}, f2 = {}, f3 = {};   // formant centres, Hz
  Curve amp = {};                    // loudness 0..1
  Curve breath = {};                 // share of breath noise 0..1
  double vibratoHz = 5.5;
  double vibratoDepth = 0.012;  // fraction of the pitch
  double jitter = 0.006;        // slow random pitch wander, fraction
  double tilt = 0.9;            // harmonics fall as 1 / k^tilt before the formants
  double flutterHz = 0;         // amplitude flutter (purr, growl); 0 = none
  double flutterDepth = 0;
  double bandwidth = 1.0;       // widens or narrows all three formants
};

Buffer Voice(const VoiceShape& shape, Rng& rng);

}  // namespace sfx
