#pragma once
// Every sound effect of the game, each made from scratch at `rate`.
#include "sound/Buffer.h"

namespace assetgen::sound {

// Ball on the lane.
Mono BallRollLoop(int rate);  // seamless loop
Mono BallRoll(int rate);      // touch-down and the start of the roll
Mono BallGutter(int rate);

// The ball reaching the rack; `fallingPins` sets how big the crash is (0..10).
Mono PinHit(int fallingPins, int rate);

// Message stingers.
Mono StrikeStinger(int rate);
Mono SpareStinger(int rate);
Mono TurkeyGobbles(int rate);
Mono PerfectFanfare(int rate);

// End of a game.
Mono EndGameClaps(int rate);
Mono HighScoreCheer(int rate);

// Menus.
Mono MenuClick(int rate);
Mono BackBlip(int rate);
Mono StartGameChime(int rate);
Mono SlideIn(int rate);
Mono SlideOut(int rate);
Mono PlacePin(int rate);
Mono RemovePin(int rate);

}  // namespace assetgen::sound
