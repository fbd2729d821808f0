#pragma once
// Renders an arrangement of tracks into a seamless stereo loop.
#include <cstdint>
#include <functional>
#include <vector>

#include "sound/Buffer.h"
#include "sound/Notation.h"
#include "sound/Reverb.h"

namespace assetgen::sound {

struct Tone {
  double hz;
  float velocity;  // 0..1
  double gate;     // seconds held
};

// Renders one note including its release.
using Instrument = std::function<Mono(const Tone&, int rate)>;

struct Track {
  Instrument instrument;
  std::vector<NoteEvent> notes;
  float gain = 1.0f;
  float pan = 0.0f;
  float reverb = 0.0f;  // send level
  float echo = 0.0f;    // send level
  float chorus = 0.0f;  // amount sent through the shared stereo chorus
  double timingJitter = 0.003;  // seconds, so it does not sound quantised
  float velocityJitter = 0.06f;
};

struct Arrangement {
  double bpm = 120;
  int bars = 16;
  int beatsPerBar = 4;
  // Where the second sixteenth of each eighth lands: 0.5 straight, ~0.58 lazy.
  double swing = 0.5;
  std::vector<Track> tracks;
  RoomSettings room;
  float reverbReturn = 1.0f;
  double echoBeats = 0.75;
  float echoFeedback = 0.35f;
  float loudnessDb = -19.0f;  // RMS target of the finished loop
  float ceilingDb = -3.0f;
  uint64_t seed = 1;
};

double LoopSeconds(const Arrangement& arrangement);
Stereo RenderLoop(const Arrangement& arrangement, int rate);

// A one-off phrase (stingers, jingles): the notes rendered once, not looped,
// with straight timing.
Mono RenderPhrase(const Instrument& instrument, const std::vector<NoteEvent>& notes, double bpm, int rate);

}  // namespace assetgen::sound
