// Writes every sound effect and music loop of the game.
#include <functional>
#include <string>

#include "Generator.h"
#include "sound/Effects.h"
#include "sound/Music.h"

namespace assetgen::sound {

namespace {

constexpr int kGameRate = 44100;
constexpr int kMenuRate = 22050;  // the menu effects are the light "_22k" ones
constexpr int kMusicRate = 44100;

struct Effect {
  const char* name;  // asset name under "Sound/"
  int rate;
  std::function<Mono(int rate)> make;
  bool looped = false;  // turned to start at a quiet seam instead of faded
};

const Effect kEffects[] = {
    {"InGame/bowling_ball_roll_loop", kGameRate, BallRollLoop, true},
    {"InGame/bowling_ball_roll", kGameRate, BallRoll},
    {"InGame/bowling_ball_gutter", kGameRate, BallGutter},
    {"InGame/pin_hit_0", kGameRate, [](int rate) { return PinHit(0, rate); }},
    {"InGame/pin_hit_1", kGameRate, [](int rate) { return PinHit(1, rate); }},
    {"InGame/pin_hit_3", kGameRate, [](int rate) { return PinHit(3, rate); }},
    {"InGame/pin_hit_5-7", kGameRate, [](int rate) { return PinHit(6, rate); }},
    {"InGame/pin_hit_10", kGameRate, [](int rate) { return PinHit(10, rate); }},
    {"InGame/message_strike", kGameRate, StrikeStinger},
    {"InGame/message_spare", kGameRate, SpareStinger},
    {"InGame/message_turkey_gobbles", kGameRate, TurkeyGobbles},
    {"InGame/message_perfect", kGameRate, PerfectFanfare},
    {"InGame/game_end_game_claps", kGameRate, EndGameClaps},
    {"InGame/game_high_score_cheer", kGameRate, HighScoreCheer},
    {"Menu/button_menu_22k", kMenuRate, MenuClick},
    {"Menu/back_22k", kMenuRate, BackBlip},
    {"Menu/start_game_22k", kMenuRate, StartGameChime},
    {"Menu/slidein_22k", kMenuRate, SlideIn},
    {"Menu/slideout_22k", kMenuRate, SlideOut},
    {"Menu/place_pin_22k", kMenuRate, PlacePin},
    {"Menu/remove_pin_22k", kMenuRate, RemovePin},
};

struct Track {
  const char* name;  // asset name under "Music/"
  std::function<Stereo(int rate)> make;
};

const Track kMusic[] = {
    {"MenuMusic", MenuMusic},
    {"GameMusic", GameMusic},
};

// Whatever a sound's first and last samples are, the file starts and ends
// at silence: played from nothing it cannot click.
void EaseEdges(Mono& sound, int rate) {
  FadeIn(sound, SamplesFor(0.0008, rate));
  FadeOut(sound, SamplesFor(0.002, rate));
}

void GenerateSounds(const Context& ctx) {
  for (const Effect& e : kEffects) {
    Mono sound = e.make(e.rate);
    if (!e.looped) EaseEdges(sound, e.rate);
    WriteWav(ctx.Prepare(std::string("Sound/") + e.name + ".wav"), e.rate, 1, sound);
  }
  for (const Track& t : kMusic)
    WriteWav(ctx.Prepare(std::string("Music/") + t.name + ".wav"), kMusicRate, 2, Interleave(t.make(kMusicRate)));
}

}  // namespace

PINDRAKE_ASSET_GENERATOR("sounds", GenerateSounds);

}  // namespace assetgen::sound
