// The pin set: knockdown thresholds, the crash-sound table, respotting and
// re-racking, the gutter switch-off and the pause.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/Tags.h"
#include "game/throw/PinGeometry.h"
#include "game/throw/PinManager.h"
#include "game/throw/PinState.h"
#include "support/TestEngine.h"

using Pindrake::PinManager;
using Pindrake::PinState;

namespace {

// Ten pins on their spots with states, without bodies unless asked, and the
// manager that gathers them.
struct Rack {
  // Loads the scene, then spots the pins again with no scatter. The scene name matters to the
  // manager: a reset in "Practice" behaves differently from one in "main".
  explicit Rack(bool bodies = false, const std::string& scene = "main") {
    // Runs when the scene is loaded, and fills `pins` and `manager` through the captured `this`,
    // so the Rack must stay where it was built.
    t->RegisterScene(scene, [this, bodies](engine::Engine& e) {
      if (bodies) {
        auto* floor = e.CreateObject("AlleyFloor");
        floor->SetTag(Pindrake::Tags::alleyFloor);
        // Centred 5 below zero and 10 high, the floor has its top at y = 0, where the pins stand.
        // Without it, pins with bodies would fall.
        floor->SetPosition({0.0f, -5.0f, -720.0f});
        floor->AddComponent<engine::BoxCollider>(glm::vec3(60.0f, 10.0f, 80.0f));
      }
      const auto spots = Pindrake::PinSpots({0.0f, 0.0f, -703.0f});
      for (size_t i = 0; i < spots.size(); ++i) {
        // Index i holds pin i + 1, named Pin01 to Pin10. The status report writes Pin1 without the
        // zero, so its text is not the object name.
        auto* pin = e.CreateObject("Pin" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1));
        pin->SetTag(Pindrake::Tags::pin);
        pin->SetPosition(spots[i]);
        if (bodies) {
          auto* body = pin->AddComponent<engine::Rigidbody>();
          body->SetMass(Pindrake::kPinMass);
          body->SetCenterOfMass({0.0f, Pindrake::kPinCentreOfMassHeight, 0.0f});
          pin->AddComponent<engine::ConvexHullCollider>(Pindrake::PinHullPoints());
        }
        pin->AddComponent<PinState>();
        pins[i] = pin;
      }
      // Created last, so the ten tagged pins are already in the scene for it to gather.
      manager = e.CreateObject("PinCollection")->AddComponent<PinManager>();
    });
    t->LoadSceneImmediately(scene);
    t.Frames(1);
    // Exactly on their spots, so the knockdown limits can be measured from them.
    manager->spotTolerance = 0.0f;
    // Must follow the line above, since the tolerance is used while the pins are being set down.
    manager->SetupPins();
  }
  PinState& State(size_t i) { return *pins[i]->GetComponent<PinState>(); }

  testing_support::TestEngine t;
  // Borrowed pointers: the engine in `t` owns the objects, so they are good only while this Rack
  // lives.
  std::array<engine::GameObject*, 10> pins{};
  PinManager* manager = nullptr;
};

class IndicatorRecorder : public engine::Component {
 public:
  void Awake() override {
    // The message is matched by its text, so the spelling has to agree with the sender's. The
    // argument must hold an int, or any_cast throws.
    Receive("DisablePinIdicatorNumber", [this](const engine::MessageArg& a) { hidden.push_back(std::any_cast<int>(a)); });
  }
  std::vector<int> hidden;
};

}  // namespace

TEST(PinManager, KnockdownThresholds) {
  struct Case { const char* what; glm::vec3 euler; glm::vec3 shift; bool down; };
  // The pairs bracket a limit between 1.9 and 2.1 degrees and one between 1.4 and 1.6 units.
  // Angles run from 0 to 360, so a backward lean of 1.9 reads as 358.1. Each axis is judged by
  // itself: 1.4 along both x and z is a shift of 1.98, yet the pin still stands.
  const Case cases[] = {
      {"leaning 1.9 about x and z", {1.9f, 0.0f, 1.9f}, {}, false},
      {"leaning 2.1 about x", {2.1f, 0.0f, 0.0f}, {}, true},
      {"leaning 2.1 about z", {0.0f, 0.0f, 2.1f}, {}, true},
      {"358.1 about x and z", {358.1f, 0.0f, 358.1f}, {}, false},
      {"357.9 about x", {357.9f, 0.0f, 0.0f}, {}, true},
      {"357.9 about z", {0.0f, 0.0f, 357.9f}, {}, true},
      {"turned about the vertical", {0.0f, 90.0f, 0.0f}, {}, false},
      {"shifted 1.4 along x and z", {}, {1.4f, 0.0f, -1.4f}, false},
      {"shifted -1.4 along x and z", {}, {-1.4f, 0.0f, 1.4f}, false},
      {"shifted 1.6 along x", {}, {1.6f, 0.0f, 0.0f}, true},
      {"shifted -1.6 along x", {}, {-1.6f, 0.0f, 0.0f}, true},
      {"shifted 1.6 along z", {}, {0.0f, 0.0f, 1.6f}, true},
      {"shifted -1.6 along z", {}, {0.0f, 0.0f, -1.6f}, true},
      {"lifted 5", {}, {0.0f, 5.0f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    // A fresh rack for each case, because a scan takes a fallen pin off the deck.
    Rack r;
    r.pins[4]->SetEulerAngles(c.euler);
    r.pins[4]->SetPosition(r.pins[4]->position() + c.shift);
    EXPECT_EQ(r.manager->ScanPinsForScore(), c.down ? 1 : 0) << c.what;
    EXPECT_EQ(r.pins[4]->activeSelf(), !c.down) << c.what;
  }
}

TEST(PinManager, NanPositionCountsAsDown) {
  Rack r;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Comparisons with NaN are false, so threshold tests of the form "moved further than the limit"
  // would leave this pin standing. It needs a check of its own.
  r.pins[2]->SetPosition({nan, 0.0f, -700.0f});
  EXPECT_EQ(r.manager->ScanPinsForScore(), 1);
  EXPECT_FALSE(r.pins[2]->activeSelf());
  EXPECT_TRUE(r.t->log.Contains("POSITION OF PIN IS NAN!!!"));
}

TEST(PinManager, StatusReportNamesEachPinsCondition) {
  Rack r;
  r.pins[0]->SetEulerAngles({10.0f, 0.0f, 0.0f});
  r.pins[1]->SetPosition(r.pins[1]->position() + glm::vec3(2.0f, 0.0f, 0.0f));
  r.State(2).isEnabled = false;
  r.pins[3]->SetActive(false);
  r.pins[4]->SetPosition(r.pins[4]->position() + glm::vec3(0.25f, 0.0f, -0.5f));
  // Pins 1 to 3 count: tilted, moved and flagged. Pin 4 was already inactive, so it is reported
  // but not scored, and pin 5 moved less than the limit.
  EXPECT_EQ(r.manager->ScanPinsForScore(), 3);
  EXPECT_EQ(r.State(0).statusReport(), " - angle knockdown");
  EXPECT_EQ(r.State(1).statusReport(), " - X or Z movement for a knockdown");
  EXPECT_EQ(r.State(3).statusReport(), " - not active");
  EXPECT_EQ(r.State(4).statusReport(),
            " - STANDING - xMove: 0.2500 - zMove: -0.5000 - xAngle: 0.0000 - zAngle: 0.0000");
  EXPECT_TRUE(r.t->log.Contains("Pin status report: \nPin1  - angle knockdown\nPin2 "));
  EXPECT_TRUE(r.t->log.Contains("Pin10  - STANDING - "));
}

TEST(PinManager, SecondBallCountsOnlyWhatItKnocked) {
  Rack r;
  r.pins[0]->SetEulerAngles({0.0f, 0.0f, 45.0f});
  r.pins[1]->SetEulerAngles({0.0f, 0.0f, 45.0f});
  EXPECT_EQ(r.manager->ScanPinsForScore(), 2);
  // The first scan has switched both fallen pins off. Resetting must leave them off, or the next
  // scan would find them again or find them standing.
  r.manager->ResetPins();
  EXPECT_EQ(r.manager->ScanPinsForScore(), 0) << "the first ball's pins lie off the deck";
}

TEST(PinManager, CrashSoundByPinsAlreadyFalling) {
  struct Case { int pins; const char* sound; };
  // The table gives both ends of each group tested: 2 and 4 share a sound, as do 5 and 8, and 9
  // and 10. The numbers in the file names are therefore not the exact counts.
  const Case cases[] = {{0, "InGame/pin_hit_0"},   {1, "InGame/pin_hit_1"},   {2, "InGame/pin_hit_3"},
                        {4, "InGame/pin_hit_3"},   {5, "InGame/pin_hit_5-7"}, {8, "InGame/pin_hit_5-7"},
                        {9, "InGame/pin_hit_10"},  {10, "InGame/pin_hit_10"}};
  Rack r;
  auto& audio = r.t->System<engine::AudioSystem>();
  for (const Case& c : cases) {
    // Cleared before each call, so a size of one proves that the call played exactly one sound.
    audio.ClearPlayed();
    r.manager->LoadSoundForScore(c.pins);
    ASSERT_EQ(audio.played().size(), 1u);
    EXPECT_EQ(audio.played().back().path, std::string("Sound/") + c.sound) << c.pins;
  }
  // The scan for the sound counts tilted and flagged pins and takes nothing off the deck.
  r.pins[0]->SetEulerAngles({0.0f, 0.0f, 30.0f});
  r.State(5).isEnabled = false;
  audio.ClearPlayed();
  EXPECT_EQ(r.manager->ScanPinsForSound(), 2);
  EXPECT_EQ(audio.played().back().path, "Sound/InGame/pin_hit_3");
  EXPECT_TRUE(r.pins[0]->activeSelf());
  EXPECT_TRUE(r.State(5).isEnabled == false);
}

TEST(PinManager, ResetPinsRespotsTheStandingAndHidesTheFallenOnTheIndicator) {
  Rack r;
  auto* indicator = r.t->CreateObject("PinIndicator")->AddComponent<IndicatorRecorder>();
  r.pins[1]->SetActive(false);
  r.pins[4]->SetActive(false);
  r.pins[6]->SetPosition(r.pins[6]->position() + glm::vec3(0.8f, 0.0f, 0.0f));
  // Pin 7 is flagged as down but still active. ResetPins goes by the active state, so it respots
  // this pin, clears the flag and leaves it out of the hidden list.
  r.State(6).isEnabled = false;
  r.manager->ResetPins();
  // Zero-based indices, so these are pins 2 and 5.
  EXPECT_EQ(indicator->hidden, (std::vector<int>{1, 4}));
  EXPECT_LE(glm::distance(r.pins[6]->position(), r.manager->initialPositions[6]), PinManager::kSpotTolerance + 1e-4f);
  EXPECT_TRUE(r.State(6).isEnabled);
  EXPECT_FALSE(r.pins[1]->activeSelf());
}

TEST(PinManager, RestandPinsStandsAllTenUprightOnTheirSpots) {
  Rack r;
  for (auto* pin : r.pins) pin->SetEulerAngles({80.0f, 10.0f, 5.0f});
  // Unlike ResetPins, a re-stand also brings back a pin that was switched off.
  r.pins[3]->SetActive(false);
  r.State(3).isEnabled = false;
  r.manager->RestandPins();
  for (size_t i = 0; i < r.pins.size(); ++i) {
    EXPECT_TRUE(r.pins[i]->activeSelf());
    EXPECT_TRUE(r.State(i).isEnabled);
    EXPECT_LE(glm::distance(r.pins[i]->position(), r.manager->initialPositions[i]), PinManager::kSpotTolerance + 1e-4f);
    // The dot product is the cosine of the lean, so this allows about a quarter of a degree. A
    // turn about the vertical is not measured.
    EXPECT_NEAR(glm::dot(r.pins[i]->up(), glm::vec3(0, 1, 0)), 1.0f, 1e-5f);
  }
  EXPECT_EQ(r.manager->WhichPinsStanding().size(), 10u);
}

TEST(PinManager, PinsetterSpotsEachPinNearItsSpotAndNoTwoRacksAlike) {
  // Where each pin stood after the first rack and two re-racks.
  auto racks = [](unsigned seed) {
    Rack r;
    // Seeded after the Rack is built, so whatever its construction drew from the generator cannot
    // shift the sequence.
    r.t->random.Seed(seed);
    // Restores the scatter that Rack's constructor sets to zero. Without it the racks would be
    // identical and the last check would fail.
    r.manager->spotTolerance = PinManager::kSpotTolerance;
    std::vector<glm::vec3> out;
    for (int rack = 0; rack < 3; ++rack) {
      if (rack > 0) r.manager->RestandPins(); else r.manager->SetupPins();
      for (size_t i = 0; i < r.pins.size(); ++i) {
        const glm::vec3 p = r.pins[i]->position();
        const glm::vec3 spot = Pindrake::PinSpots({0.0f, 0.0f, -703.0f})[i];
        EXPECT_EQ(r.manager->initialPositions[i], spot) << "the knockdown test keeps the true spot";
        EXPECT_LE(glm::distance(p, spot), PinManager::kSpotTolerance + 1e-4f) << "pin " << i + 1;
        EXPECT_NEAR(p.y, spot.y, 1e-5f);
        EXPECT_NEAR(glm::dot(r.pins[i]->up(), glm::vec3(0, 1, 0)), 1.0f, 1e-5f);
        // The scatter has to stay well inside the knockdown limits, or a newly set pin would score
        // before a ball touched it.
        EXPECT_FALSE(PinManager::IsPinKnocked(*r.pins[i]));
        out.push_back(p);
      }
    }
    return out;
  };
  const auto first = racks(3);
  EXPECT_EQ(racks(3), first) << "a seeded run spots the same pins again";
  EXPECT_NE(racks(4), first);
  int offSpot = 0;
  // `first` holds three racks of ten, so i and i + 10 are the same pin in the first two. Two pins
  // may land within a thousandth of their old place by chance.
  for (size_t i = 0; i < 10; ++i) offSpot += glm::distance(first[i], first[i + 10]) > 1e-3f ? 1 : 0;
  EXPECT_GE(offSpot, 8) << "a re-rack sets the pins down a little differently";
}

TEST(PinManager, StandingListFollowsTheFlagAlone) {
  Rack r;
  r.State(0).isEnabled = false;
  r.pins[2]->SetActive(false);  // removed without touching a wall: still listed
  // Numbers start at 1, so index 0 is the missing pin 1 and the inactive index 2 is the 3 in the
  // list.
  EXPECT_EQ(r.manager->WhichPinsStanding(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(r.manager->PinPositions().size(), 10u);
}

TEST(PinManager, GutterSwitchOffAndItsReset) {
  struct Case { const char* scene; bool disableFirst; bool physicsAfterReset; };
  // In "main", Reset restores gravity only after a Disable. In "Practice" it restores it either
  // way.
  const Case cases[] = {{"main", true, true}, {"main", false, false}, {"Practice", false, true}};
  for (const Case& c : cases) {
    Rack r(true, c.scene);
    // Something else left gravity off: only a preceding Disable, or practice, brings it back.
    for (auto* pin : r.pins) pin->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    if (c.disableFirst) {
      auto* wobbling = r.pins[0]->GetComponent<engine::Rigidbody>();
      wobbling->SetAngularVelocity({0.3f, 0.0f, 0.0f});
      r.manager->Disable();
      EXPECT_FALSE(wobbling->detectCollisions());
      EXPECT_EQ(wobbling->angularVelocity(), glm::vec3(0.0f)) << "a switched-off pin must not drift into a knockdown";
    }
    r.manager->Reset();
    for (auto* pin : r.pins) {
      auto* body = pin->GetComponent<engine::Rigidbody>();
      EXPECT_EQ(body->useGravity(), c.physicsAfterReset) << c.scene;
      // Where no Disable came first in "main", collisions were not switched off, so there is no
      // restoring to check.
      if (c.physicsAfterReset) {
        EXPECT_TRUE(body->detectCollisions());
      }
    }
    EXPECT_FALSE(r.manager->isDisabled());
  }
}

TEST(PinState, WallOrBackPanelFlagsThePinEvenWhenItStaysUpright) {
  Rack r(true);
  auto* panel = r.t->CreateObject("AlleyBackPanel");
  panel->SetTag(Pindrake::Tags::alleyBackPanel);
  // The panel is 1 thick and centred 3.6 to the side, so its near face is 3.1 from the pin's axis.
  // At 16 high and centred at 8, it reaches down to the floor.
  panel->SetPosition(r.pins[9]->position() + glm::vec3(-3.6f, 8.0f, 0.0f));
  panel->AddComponent<engine::BoxCollider>(glm::vec3(1.0f, 16.0f, 10.0f));
  r.t.Frames(1);
  // Pushes the pin sideways into the panel. No ball is involved, so only the contact can set the
  // flag.
  r.pins[9]->GetComponent<engine::Rigidbody>()->SetVelocity({-30.0f, 0.0f, 0.0f});
  r.t.RunFor(1.0f);
  EXPECT_FALSE(r.State(9).isEnabled);
  EXPECT_EQ(r.State(9).statusReport(), " - alleysidewall or alley back panel");
  EXPECT_EQ(r.manager->ScanPinsForScore(), 1);
}

TEST(PinState, PauseFreezesAndResumeRestoresTheMotion) {
  Rack r(true);
  auto* body = r.pins[0]->GetComponent<engine::Rigidbody>();
  r.t.Frames(2);
  body->SetVelocity({0.0f, 0.0f, -20.0f});
  r.pins[0]->SendMessage("OnPauseGame");
  EXPECT_TRUE(body->isKinematic());
  // Taken after the pause. At 20 units a second an unfrozen pin would have gone about 10 units in
  // the half second that follows.
  const glm::vec3 at = r.pins[0]->position();
  r.t.RunFor(0.5f);
  EXPECT_LT(glm::distance(r.pins[0]->position(), at), 1e-5f);
  r.pins[0]->SendMessage("OnResumeGame");
  EXPECT_FALSE(body->isKinematic());
  // A kinematic body does not keep its motion for us to rely on, so the speed has to be saved at
  // the pause and put back here.
  EXPECT_NEAR(body->velocity().z, -20.0f, 1e-3f);
  // Neither pausing nor resuming may touch the status, which still has its starting text because
  // nothing has scanned the pin.
  EXPECT_EQ(r.State(0).statusReport(), "Initialised");
}
