/*
 * Turns lists of notes into finished audio. RenderLoop plays each track into a dry buffer of its
 * own, pans that into the stereo mix and feeds three send buffers shared by all tracks. Chorus,
 * echo and reverb are then run once on those sends and added back, the ring past the loop point is
 * folded in, and the level is set last. RenderPhrase is the plain route: the notes are summed into
 * one mono buffer with no effects or levelling.
 */
#include "sound/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "sound/DelayLine.h"
#include "sound/Dynamics.h"
#include "sound/Oscillator.h"
#include "sound/Rng.h"

namespace assetgen::sound {

namespace {

constexpr double kTailSeconds = 6.0;

// Swing moves the off-sixteenths later; positions in between follow linearly.
double SwungBeat(double beat, double swing) {
  // Both halves of an eighth meet at `swing`, so note order is kept. Beat 1.25 with swing 0.58
  // gives eighths 2.5, frac 0.5, moved 0.58, and comes out as beat 1.29.
  const double eighths = beat * 2.0;
  const double whole = std::floor(eighths);
  const double frac = eighths - whole;
  const double moved = frac < 0.5 ? frac / 0.5 * swing : swing + (frac - 0.5) / 0.5 * (1.0 - swing);
  return (whole + moved) / 2.0;
}

// Notes repeat a lot in a loop; rendering each distinct one once keeps
// generation fast. Timbre follows velocity in coarse steps; the exact
// velocity is kept as a gain on top.
class NoteCache {
 public:
  struct Hit {
    // Refers into the map, whose nodes stay put when others are inserted; valid while the cache
    // lives.
    const Mono& sound;
    float gain;
  };
  Hit Get(const Instrument& instrument, int midi, float velocity, double gate, int rate) {
    // Velocity 0.9 becomes step 7, rendered at 0.875 and played back with gain 1.029. The floor of
    // 1 keeps very soft notes from rendering at zero and dividing by it.
    const int v = std::max(1, int(std::lround(velocity * kVelocitySteps)));
    const int g = int(std::lround(gate * 100.0));
    const float rendered = float(v) / kVelocitySteps;
    auto key = std::make_tuple(midi, v, g);
    auto it = cache_.find(key);
    if (it == cache_.end()) it = cache_.emplace(key, instrument({HzFromMidi(midi), rendered, g / 100.0}, rate)).first;
    return {it->second, velocity / rendered};
  }

 private:
  static constexpr float kVelocitySteps = 8.0f;
  // The instrument is not part of the key, so a cache must serve one track only.
  std::map<std::tuple<int, int, int>, Mono> cache_;
};

}  // namespace

double LoopSeconds(const Arrangement& a) { return a.bars * a.beatsPerBar * 60.0 / a.bpm; }

Stereo RenderLoop(const Arrangement& a, int rate) {
  const double loopSeconds = LoopSeconds(a);
  if (loopSeconds <= kTailSeconds) throw std::runtime_error("RenderLoop: loop shorter than its tail");
  const size_t loop = SamplesFor(loopSeconds, rate);
  const size_t total = loop + SamplesFor(kTailSeconds, rate);
  const double secondsPerBeat = 60.0 / a.bpm;
  // One generator serves all tracks with two draws per note, so adding a note changes the jitter
  // of every later one.
  Rng rng(a.seed);

  Stereo mix(total);
  Mono reverbSend(total), echoSend(total), chorusSend(total);
  for (const Track& track : a.tracks) {
    NoteCache cache;
    Mono dry(total);
    for (const NoteEvent& n : track.notes) {
      const double start = SwungBeat(n.beat, a.swing) * secondsPerBeat + track.timingJitter * rng.Bipolar();
      const float velocity = std::clamp(n.velocity * (1.0f + track.velocityJitter * rng.Bipolar()), 0.02f, 1.0f);
      long offset = long(std::lround(start * rate));
      if (offset < 0) offset += long(loop);  // an early first note belongs to the end of the previous pass
      const NoteCache::Hit hit = cache.Get(track.instrument, n.midi, velocity, n.gateBeats * secondsPerBeat, rate);
      MixInto(dry, hit.sound, offset, hit.gain);
    }
    // Cuts off anything ringing beyond the tail.
    dry.resize(total);
    PanInto(mix, dry, 0, track.gain * (1.0f - 0.5f * track.chorus), track.pan);
    if (track.chorus > 0) MixInto(chorusSend, dry, 0, track.gain * track.chorus);
    if (track.reverb > 0) MixInto(reverbSend, dry, 0, track.gain * track.reverb);
    if (track.echo > 0) MixInto(echoSend, dry, 0, track.gain * track.echo);
  }

  MixInto(mix, Chorus(chorusSend, rate, 0.6, 3.0, loopSeconds));
  const Stereo echo = PingPongEcho(echoSend, rate, a.echoBeats * secondsPerBeat, a.echoFeedback);
  MixInto(mix, echo);
  // Echoes reach the reverb too, so this must run before ReverbWet.
  for (size_t i = 0; i < total; ++i) reverbSend[i] += 0.25f * (echo.left[i] + echo.right[i]);
  MixInto(mix, ReverbWet(reverbSend, rate, a.room), a.reverbReturn);

  FoldTail(mix, loop);
  // Measured after folding so the tail counts; channels at 0.3 and 0.4 give about 0.354.
  const double rms = std::sqrt(0.5 * (Rms(mix.left) * Rms(mix.left) + Rms(mix.right) * Rms(mix.right)));
  if (rms <= 0) throw std::runtime_error("RenderLoop: silent arrangement");
  const float gain = DbToGain(a.loudnessDb) / float(rms);
  Scale(mix.left, gain);
  Scale(mix.right, gain);
  LimitPeaks(mix, a.ceilingDb, rate, true);
  NormalizePeak(mix, a.ceilingDb);
  return mix;
}

Mono RenderPhrase(const Instrument& instrument, const std::vector<NoteEvent>& notes, double bpm, int rate) {
  const double secondsPerBeat = 60.0 / bpm;
  Mono out;
  for (const NoteEvent& n : notes) {
    const Mono note = instrument({HzFromMidi(n.midi), n.velocity, n.gateBeats * secondsPerBeat}, rate);
    MixInto(out, note, long(std::lround(n.beat * secondsPerBeat * rate)));
  }
  return out;
}

}  // namespace assetgen::sound
