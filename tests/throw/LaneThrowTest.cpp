// The ball controller on the real lane: gutters, the pin deck, the end of a
// ball, pause, and what reaches the scoreboard.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "LaneTestScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/GameState.h"
#include "game/match/ScoreBoardData.h"
#include "game/match/ScoreData.h"
#include "game/throw/BaseBallDragging.h"
#include "game/throw/BowlingBallController.h"
#include "game/throw/PinGeometry.h"
#include "game/throw/PinManager.h"
#include "game/throw/SwipeDirectionLine.h"

using Pindrake::BaseBowlingBallController;
using Pindrake::SwipeDirection;
using lane_tests::LaneScene;

namespace {

// Aim that runs a ball from x = 19 off the lane's +x edge.
constexpr float kStartNearLeftEdge = 19.0f;
// The gutter starts beyond x = 24, so from 19 the ball has only five units to cross and leaves the
// lane far short of the pins.
constexpr float kAimTowardsLeftEdge = -20.0f;

// Counts exact path matches in the audio system's record of played sounds; with no audio system
// the answer is 0.
int Count(const LaneScene& s, const std::string& path) {
  int n = 0;
  if (auto* audio = s.t.engine.FindSystem<engine::AudioSystem>())
    for (const auto& p : audio->played()) n += p.path == path ? 1 : 0;
  return n;
}

// Whether the bowler's record holds `balls` balls of the first frame.
bool Scored(const Pindrake::ScoreData& score, int balls) {
  // Being past frame one settles it for either count, a strike included. Within frame one only a
  // single ball can be confirmed: after a first ball of 7 the record stands at frame 1, bowl 2, so
  // one ball gives true and two give false.
  if (score.currentFrame > 1) return true;
  return balls == 1 && score.currentBowl == 2;
}

// Put on the ball, it notes the simulated time at which the ball meets and leaves the pin deck's
// trigger. A later crossing overwrites the earlier one, and -1 means it has not happened yet.
class TriggerTimes : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& c) override {
    if (c.gameObject().name() == "PinSoundTrigger") enter = engine().time.time;
  }
  void OnTriggerExit(engine::Collider& c) override {
    if (c.gameObject().name() == "PinSoundTrigger") exit = engine().time.time;
  }
  float enter = -1.0f, exit = -1.0f;
};

}  // namespace

TEST(BallController, GutterLineTable) {
  struct Case { glm::vec3 p; bool gutter; };
  // Both limits are strict: x of exactly 24 is still lane, and at z = -700 the gutter no longer
  // counts, however far out the ball is.
  const Case cases[] = {
      {{24.0f, 5.0f, 0.0f}, false},     {{-24.0f, 5.0f, 0.0f}, false},  {{24.01f, 5.0f, 0.0f}, true},
      {{-24.01f, 5.0f, -300.0f}, true}, {{25.0f, 5.0f, -699.9f}, true}, {{25.0f, 5.0f, -700.0f}, false},
      {{25.0f, 5.0f, -710.0f}, false},  {{0.0f, 5.0f, 100.0f}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BaseBowlingBallController::IsGutterPosition(c.p), c.gutter) << c.p.x << ", " << c.p.z;
}

TEST(LaneThrow, StraightBallDownTheMiddleKnocksPinsOntoTheScoreboard) {
  LaneScene s;
  auto* times = s.lane.ball->AddComponent<TriggerTimes>();
  s.Throw(0.0f, 0.0f);
  float lowest = 100.0f;
  // The condition also samples the ball's height as the run goes on, so a brief dip through the
  // pit floor is caught even if the ball comes back up.
  ASSERT_TRUE(s.t.RunUntil([&] {
    lowest = std::min(lowest, s.lane.ball->position().y);
    return s.ball->hasEnteredPit();
  }, 6.0f));
  EXPECT_TRUE(s.ball->beforePins());
  EXPECT_FALSE(s.ball->isInGutter());
  EXPECT_GT(lowest, -15.0f) << "the ball stays above the pit floor";
  ASSERT_TRUE(s.RunUntilBallCounted());

  const auto* score = s.scores->Player(0);
  const auto& frame = score->Slot(1);
  EXPECT_TRUE(Scored(*score, 1));
  EXPECT_GE(frame.frameBall1, 1);
  // A strike is left out, as the sum is about a rack partly standing: with 7 knocked down, 3 pins
  // must still be active.
  if (frame.frameBall1 < 10) {
    // The standing pins were respotted; the knocked ones are off the deck.
    int standing = 0;
    for (auto* pin : s.lane.pins) standing += pin->activeSelf() ? 1 : 0;
    EXPECT_EQ(standing, 10 - frame.frameBall1);
  }
  // One crash sound as the ball reached the deck, and the report 1.5 s after it left the trigger.
  ASSERT_GT(times->exit, times->enter);
  ASSERT_GT(times->enter, 0.0f);
  // Which crash plays varies with the hit, so the variants are summed: one of them must have
  // played, once.
  int crashes = 0;
  for (const char* sound : {"InGame/pin_hit_0", "InGame/pin_hit_1", "InGame/pin_hit_3", "InGame/pin_hit_5-7",
                            "InGame/pin_hit_10"})
    crashes += Count(s, std::string("Sound/") + sound);
  EXPECT_EQ(crashes, 1);
  EXPECT_EQ(Count(s, "Sound/InGame/bowling_ball_roll_loop"), 1);
  EXPECT_EQ(Count(s, "Sound/InGame/bowling_ball_roll"), 1);
}

TEST(LaneThrow, EndOfBallIsReportedOneAndAHalfSecondsAfterLeavingTheDeck) {
  LaneScene s;
  auto* times = s.lane.ball->AddComponent<TriggerTimes>();
  s.Throw(0.0f, 0.0f);
  ASSERT_TRUE(s.t.RunUntil([&] { return times->exit > 0.0f; }, 6.0f));
  // 1.45 s and then 0.1 s more bracket the 1.5 s delay: the ball must still be live just before it
  // and reset by 1.55 s.
  s.t.RunFor(1.45f);
  EXPECT_TRUE(s.ball->ForcesApplied()) << "still settling";
  EXPECT_FALSE(Scored(*s.scores->Player(0), 1));
  s.t.RunFor(0.1f);
  EXPECT_FALSE(s.ball->ForcesApplied()) << "reset by the match controller";
  EXPECT_TRUE(Scored(*s.scores->Player(0), 1));
}

TEST(LaneThrow, RollingSoundFollowsTheBallUntilItFallsIntoThePit) {
  LaneScene s;
  s.t->prefs.SetFloat("SFXVolume", 0.8f);
  auto& audio = s.t->System<engine::AudioSystem>();
  s.Throw(0.0f, 0.0f);
  s.t.Frames(1);
  const auto* roll = s.ball->rollSound();
  ASSERT_TRUE(roll && roll->isRolling());
  // The id is kept because the checks after the roll has stopped still have to find this same
  // loop.
  const int loop = roll->loop();

  // Down the lane at release speed: the full effect volume.
  ASSERT_TRUE(s.t.RunUntil([&] { return s.lane.ball->position().z < -400.0f; }, 3.0f));
  ASSERT_TRUE(audio.Loop(loop));
  EXPECT_NEAR(audio.Loop(loop)->volume, 0.8f, 0.02f);

  // Slowed among the pins, it still rolls under the crash, more quietly.
  const auto crashes = [&] {
    int n = 0;
    // A find result of 0 means the path starts with the prefix, so a crash of any size counts.
    for (const auto& p : audio.played()) n += p.path.find("Sound/InGame/pin_hit_") == 0;
    return n;
  };
  ASSERT_TRUE(s.t.RunUntil([&] { return crashes() > 0; }, 3.0f));
  ASSERT_TRUE(s.t.RunUntil([&] { return s.lane.ball->position().z < -740.0f; }, 1.0f));
  ASSERT_TRUE(roll->isRolling());
  EXPECT_LT(audio.Loop(loop)->volume, 0.7f);
  EXPECT_GT(audio.Loop(loop)->volume, 0.1f);

  // Into the pit: faded out, and gone long before the ball is counted.
  ASSERT_TRUE(s.t.RunUntil([&] { return s.ball->hasEnteredPit(); }, 2.0f));
  EXPECT_FALSE(roll->isRolling());
  ASSERT_TRUE(audio.Loop(loop));
  EXPECT_TRUE(audio.Loop(loop)->fading);
  s.t.RunFor(0.5f);
  // A loop that has finished its fade can no longer be looked up, which is how its end is seen
  // here.
  EXPECT_FALSE(audio.Loop(loop));
  EXPECT_TRUE(s.ball->ForcesApplied()) << "the pins still settle";
  EXPECT_EQ(Count(s, "Sound/InGame/bowling_ball_roll_loop"), 1);
}

TEST(LaneThrow, GutterBallLetsTheLaneRollGoForTheGutterSound) {
  LaneScene s;
  auto& audio = s.t->System<engine::AudioSystem>();
  s.Throw(kStartNearLeftEdge, kAimTowardsLeftEdge);
  s.t.Frames(1);
  const int loop = s.ball->rollSound()->loop();
  ASSERT_NE(loop, 0);
  ASSERT_TRUE(s.t.RunUntil([&] { return s.ball->isInGutter(); }, 3.0f));
  EXPECT_FALSE(s.ball->rollSound()->isRolling());
  // The extra 0.05 s gives the fade a few frames of slack to finish and the loop to be dropped.
  s.t.RunFor(Pindrake::BowlingBallController::kGutterRollFadeSeconds + 0.05f);
  EXPECT_FALSE(audio.Loop(loop));
  EXPECT_EQ(Count(s, "Sound/InGame/bowling_ball_gutter"), 1);
}

TEST(LaneThrow, GutterBallScoresZeroLeavesTheRackAndCountsOneGutter) {
  LaneScene s;
  // Starting from 3 shows that the lasting count is added to, giving 4, while the count for this
  // game starts afresh and gives 1.
  s.t->prefs.SetInt("Number of Gutters", 3);
  s.Throw(kStartNearLeftEdge, kAimTowardsLeftEdge);
  ASSERT_TRUE(s.t.RunUntil([&] { return s.ball->isInGutter(); }, 3.0f));
  EXPECT_FALSE(s.lane.ball->GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_EQ(Count(s, "Sound/InGame/bowling_ball_gutter"), 1);
  ASSERT_TRUE(s.t.RunUntil([&] { return s.ball->hasEnteredPit(); }, 5.0f)) << "it rolls down the gutter into the pit";
  // Looked at before the ball is counted, while the rack is still as the ball left it and nothing
  // has been respotted.
  EXPECT_EQ(s.PinsUntouched(), 10);
  ASSERT_TRUE(s.RunUntilBallCounted());

  EXPECT_TRUE(Scored(*s.scores->Player(0), 1));
  EXPECT_EQ(s.scores->Player(0)->Slot(1).frameBall1, 0);
  EXPECT_EQ(s.t->prefs.GetInt("Number of Gutters"), 4);
  EXPECT_EQ(s.t->prefs.GetInt("Game Gutters"), 1);
  // The pins have their physics back for the next ball.
  EXPECT_FALSE(s.pins->isDisabled());
  EXPECT_TRUE(s.lane.pins[0]->GetComponent<engine::Rigidbody>()->useGravity());
}

TEST(LaneThrow, SecondBallThatHitsNothingScoresZero) {
  LaneScene s;
  s.Throw(16.0f, 0.0f);  // clips the pins on the +x side
  ASSERT_TRUE(s.RunUntilBallCounted());
  // A reference into the score record, so the second ball's result can be read through it later
  // without fetching the slot again.
  const auto& frame = s.scores->Player(0)->Slot(1);
  ASSERT_GE(frame.frameBall1, 1);
  // The first ball must leave some pins standing: a strike would end the frame and the next ball
  // would belong to frame two.
  ASSERT_LT(frame.frameBall1, 10);
  s.Throw(kStartNearLeftEdge, kAimTowardsLeftEdge);
  ASSERT_TRUE(s.RunUntilBallCounted());
  // For two balls this holds only once the record has moved on to frame two, so the zero below is
  // a scored ball and not an untouched field.
  EXPECT_TRUE(Scored(*s.scores->Player(0), 2));
  EXPECT_EQ(frame.frameBall2, 0);
}

TEST(LaneThrow, PausingAmongThePinsFreezesBallAndPinsAndResumingGoesOn) {
  LaneScene s;
  s.Throw(-3.0f, 0.0f);
  ASSERT_TRUE(s.t.RunUntil([&] { return s.lane.ball->position().z < -712.0f; }, 6.0f));
  s.state->PauseGame();
  // One frame lets the pause take hold before the positions are noted; motion from that frame
  // would otherwise look like drift.
  s.t.Frames(1);
  const glm::vec3 ball = s.lane.ball->position();
  std::vector<glm::vec3> pins;
  for (auto* pin : s.lane.pins) pins.push_back(pin->position());
  s.t.RunFor(1.0f);
  EXPECT_LT(glm::distance(s.lane.ball->position(), ball), 1e-4f);
  for (size_t i = 0; i < pins.size(); ++i) EXPECT_LT(glm::distance(s.lane.pins[i]->position(), pins[i]), 1e-4f) << i;

  s.state->ResumeGame();
  s.t.RunFor(0.1f);
  EXPECT_GT(glm::distance(s.lane.ball->position(), ball), 1.0f) << "the ball rolls on";
  ASSERT_TRUE(s.RunUntilBallCounted());
  EXPECT_GE(s.scores->Player(0)->Slot(1).frameBall1, 1);
}

TEST(LaneThrow, RollingSoundHushesWhileThePauseHoldsTheBallAndRollsOnAfter) {
  LaneScene s;
  // At full effect volume the limits below read directly as shares of the loudest roll.
  s.t->prefs.SetFloat("SFXVolume", 1.0f);
  auto& audio = s.t->System<engine::AudioSystem>();
  s.Throw(-3.0f, 0.0f);
  ASSERT_TRUE(s.t.RunUntil([&] { return s.lane.ball->position().z < -712.0f; }, 6.0f));
  const int loop = s.ball->rollSound()->loop();
  ASSERT_NE(loop, 0);
  s.state->PauseGame();
  s.t.RunFor(1.0f);
  ASSERT_TRUE(audio.Loop(loop)) << "kept through the pause";
  EXPECT_FALSE(audio.Loop(loop)->fading);
  EXPECT_LT(audio.Loop(loop)->volume, 0.05f) << "a ball held still makes no sound";
  s.state->ResumeGame();
  s.t.RunFor(0.2f);
  ASSERT_TRUE(audio.Loop(loop));
  EXPECT_GT(audio.Loop(loop)->volume, 0.2f);
}

// Muted effects start every roll loop silent. Each must still give its
// channel back, or from the fifth ball on no roll is heard again, even with
// the volume back up.
TEST(LaneThrowDevice, SilentRollLoopsGiveTheirChannelsBackAndTheRollReturnsWithTheVolume) {
  // SDL's dummy driver lets the device open on a machine without sound hardware. It has to be
  // chosen before OpenDevice, and it stays set for the rest of the process.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  LaneScene s;
  auto& audio = s.t->System<engine::AudioSystem>();
  ASSERT_TRUE(audio.OpenDevice());
  s.t->prefs.SetFloat("SFXVolume", 0.0f);
  // Twenty gutter balls: a whole game of open frames.
  for (int ball = 1; ball <= 20; ++ball) {
    s.Throw(kStartNearLeftEdge, kAimTowardsLeftEdge);
    ASSERT_TRUE(s.RunUntilBallCounted()) << "ball " << ball;
    EXPECT_EQ(audio.LoopChannelsInUse(), 0) << "ball " << ball << " still holds a loop channel";
  }

  // Twenty balls without a strike or spare use up all ten frames, so more throws need a new game.
  // The audio system and its channels carry over, which is what the second half relies on.
  s.NewGame();
  s.t->prefs.SetFloat("SFXVolume", 0.5f);
  // One ball more than there are channels: if each ball kept its channel, the last would find none
  // free.
  for (int ball = 1; ball <= engine::AudioSystem::kLoopChannels + 1; ++ball) {
    s.Throw(kStartNearLeftEdge, kAimTowardsLeftEdge);
    s.t.Frames(1);
    const auto loop = audio.Loop(s.ball->rollSound()->loop());
    ASSERT_TRUE(loop) << "ball " << ball << " rolls unheard";
    EXPECT_FLOAT_EQ(loop->volume, 0.5f);
    EXPECT_GE(audio.LoopChannelsInUse(), 1);
    ASSERT_TRUE(s.RunUntilBallCounted()) << "ball " << ball;
  }
  EXPECT_FALSE(s.t->log.Contains("audio loop did not start"));
  // The mixer fades on the wall clock; give the last fade its time.
  for (int wait = 0; wait < 100 && audio.LoopChannelsInUse() > 0; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(audio.LoopChannelsInUse(), 0);
}

TEST(LaneThrow, PausedChecksWaitAndResumeFromTheSameFlags) {
  LaneScene s(false);
  s.t.RunUntil([&] { return s.lane.rig.drag->canGrabBowlingBall(); }, 5.0f);
  s.state->PauseGame();
  auto* body = s.lane.ball->GetComponent<engine::Rigidbody>();
  // Well inside the gutter by the table above: 30 is beyond 24 and -300 is short of the -700
  // limit. Only the pause can keep the flag down.
  body->SetPosition({30.0f, 5.0f, -300.0f});
  s.t.Frames(3);
  EXPECT_FALSE(s.ball->isInGutter());
  s.state->ResumeGame();
  s.t.Frames(2);
  EXPECT_TRUE(s.ball->isInGutter());
}

TEST(BallController, ResetByNameClearsTheThrowAndTheMultiplayerFlagOnBallAndAimLine) {
  LaneScene s(false);
  s.Throw(10.0f, 5.0f);
  s.t.RunFor(0.5f);
  s.ball->SetIsMultiplayerThrow(true);
  // Setting the flag on the ball must reach the aim line as well; checked first, or the line's
  // cleared flag after the reset would prove nothing.
  ASSERT_TRUE(s.lane.rig.aimLine->isMultiplayerThrow);
  // Sent by name, so the test also covers the ball answering to this exact message text.
  s.lane.ball->SendMessage("ResetBall");
  EXPECT_FALSE(s.ball->ForcesApplied());
  EXPECT_FALSE(s.ball->isMultiplayerThrow());
  EXPECT_FALSE(s.lane.rig.aimLine->isMultiplayerThrow);
  EXPECT_FALSE(s.lane.rig.aimLine->isThrown);
  EXPECT_LT(glm::distance(s.lane.ball->position(), s.ball->resetPosition()), 1e-3f);
  EXPECT_TRUE(s.t->log.Contains("ResetBall - Entering"));
  EXPECT_TRUE(s.t->log.Contains("ResetBall - Exiting"));
}

TEST(LaneThrow, RackLeftAloneStandsForTenSeconds) {
  LaneScene s(false);
  s.t.RunFor(10.0f);
  EXPECT_EQ(s.PinsUntouched(), 10);
  // The scan counts fallen pins, so an untouched rack gives 0.
  EXPECT_EQ(s.pins->ScanPinsForScore(), 0);
}

namespace {
// Counts log entries whose whole text equals `text`; an entry that merely contains it is passed
// over.
int LogCount(const LaneScene& s, const std::string& text) {
  int n = 0;
  for (const auto& e : s.t.engine.log.Recent()) n += e.text == text ? 1 : 0;
  return n;
}
}  // namespace

TEST(LaneThrow, BallBouncingBackThroughTheDeckIsCountedOnce) {
  LaneScene s;
  auto* times = s.lane.ball->AddComponent<TriggerTimes>();
  s.Throw(0.0f, 0.0f);
  ASSERT_TRUE(s.t.RunUntil([&] { return times->exit > 0.0f; }, 6.0f));
  // The reset may have been logged before this throw, so the later check is for exactly one more
  // than this number.
  const int resets = LogCount(s, "ResetBall - Entering");
  auto* body = s.lane.ball->GetComponent<engine::Rigidbody>();
  // Back out of the pit, across the deck and out of its front.
  body->SetPosition({0.0f, 10.0f, -735.0f});
  // The ball stays on the deck for a few frames so that physics sees it enter the trigger; a
  // single jump to the front could skip the second crossing.
  s.t.Frames(3);
  body->SetPosition({0.0f, 10.0f, -650.0f});
  // Twice the 1.5 s delay, so a second report started by the second exit would have arrived by
  // now.
  s.t.RunFor(3.0f);
  EXPECT_EQ(LogCount(s, "ResetBall - Entering"), resets + 1);
  EXPECT_TRUE(Scored(*s.scores->Player(0), 1));
  EXPECT_FALSE(s.scores->Player(0)->currentFrame == 1 && s.scores->Player(0)->Slot(1).frameBall2 > 0);
}

TEST(LaneThrow, BallComingToRestShortOfThePitStillEndsTheBall) {
  LaneScene s;
  s.Throw(0.0f, 0.0f);
  auto* body = s.lane.ball->GetComponent<engine::Rigidbody>();
  // While kinematic the ball is led along its path; it must be in the hands of physics before it
  // is moved and stopped by hand.
  ASSERT_TRUE(s.t.RunUntil([&] { return !body->isKinematic(); }, 3.0f)) << "off its path";
  // Resting on the boards at y = 0, well short of the deck, so the trigger is never left and only
  // the stall check can end the ball.
  body->SetPosition({0.0f, Pindrake::kBallRadius, -400.0f});
  body->SetVelocity(glm::vec3(0.0f));
  const float stoppedAt = s.t->time.time;
  ASSERT_TRUE(s.RunUntilBallCounted(10.0f));
  // The stall time has to run out first and the usual 1.5 s delay follows it, so the count cannot
  // come sooner than their sum.
  EXPECT_GE(s.t->time.time - stoppedAt, BaseBowlingBallController::kStallSeconds + 1.5f);
  EXPECT_TRUE(s.t->log.Contains("The ball came to rest before leaving the pin deck"));
  EXPECT_TRUE(Scored(*s.scores->Player(0), 1));
  EXPECT_EQ(s.scores->Player(0)->Slot(1).frameBall1, 0);
}
