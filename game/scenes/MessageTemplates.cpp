#include "game/scenes/MessageTemplates.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/common/Tags.h"
#include "game/common/WorldTextKeys.h"
#include "game/localisation/Localisation.h"
#include "game/match/GameController.h"
#include "game/match/LeaveMessage.h"
#include "game/match/MessageAnimation.h"
#include "game/scenes/MatchSceneValues.h"

namespace Pindrake {

namespace {

constexpr const char* kMessageFont = "Scoreboard";
constexpr float kMessageHold = 1.1f;
// On a wide window a message spans at most this much; a narrow one fits it to its view.
constexpr float kMessageMaxWidth = 36.0f;
// The final score: digits stand GameController::kDigitX apart, so each is a
// little narrower than that; the caption sits clear above them.
constexpr float kDigitHeight = 7.0f;
constexpr float kDigitMaxWidth = 3.7f;
constexpr float kFinalScoreCaptionHeight = 3.2f;
constexpr float kFinalScoreCaptionY = 37.5f;
constexpr float kFinalScoreHold = 2.0f;
constexpr float kLeaveHeight = 4.5f;
constexpr float kLeaveHold = 1.0f;
constexpr float kStrikeNameHeight = 4.0f;

struct Look {
  float height;  // of the capitals, world units
  glm::vec4 colour;
  std::vector<MessageAnimation::Key> track;
  float maxWidth = 0.0f;
};

// The messages stand in front of the bowler's camera, which they must fit.
const engine::Camera* BowlerCamera(engine::Engine& e) {
  auto* o = e.FindWithTag(Tags::secondaryCamera);
  return o ? o->GetComponent<engine::Camera>() : nullptr;
}

engine::GameObject* MakeText(engine::Engine& e, const std::string& name, const std::string& text, const glm::vec3& at,
                             Look look, float rowHalfWidth = 0.0f) {
  auto* o = e.CreateObject(name);
  o->SetPosition(at);
  // Text reads along the object's +x seen from its −z side; the bowler looks along −z.
  o->SetEulerAngles({0.0f, 180.0f, 0.0f});
  auto* mesh = o->AddComponent<engine::TextMesh>(kMessageFont, text);
  mesh->SetAnchor(engine::TextAnchor::MiddleCenter);
  mesh->SetAlignment(engine::TextAlignment::Center);
  if (mesh->hasFont()) {
    // Size the em so capitals stand `height` units tall.
    mesh->SetCharacterSize(1.0f);
    const float unitsPerPixel = mesh->scale();
    const float capHeight = mesh->blockBounds().size().y * 0.72f;
    if (unitsPerPixel > 0.0f && capHeight > 0.0f) mesh->SetCharacterSize(look.height / capHeight);
    const float width = mesh->blockBounds().size().x;
    if (look.maxWidth > 0.0f && width > look.maxWidth)
      mesh->SetCharacterSize(mesh->characterSize() * look.maxWidth / width);
  }
  mesh->SetColor(look.colour);
  mesh->SetOutline({0.08f, 0.05f, 0.2f, 1.0f}, 3.0f);
  mesh->SetShadow(true, {0.0f, 0.0f, 0.0f, 0.55f}, {3.0f, -3.0f});
  auto* animation = o->AddComponent<MessageAnimation>(std::move(look.track));
  const glm::vec4 colour = look.colour;
  animation->onAlpha = [mesh, colour](float a) { mesh->SetColor({colour.r, colour.g, colour.b, colour.a * a}); };
  const float halfWidth = 0.5f * mesh->blockBounds().size().x;
  animation->KeepInView(BowlerCamera(e), mesh->blockBounds(), rowHalfWidth > 0.0f ? rowHalfWidth + halfWidth : 0.0f);
  return o;
}

MessageTemplate KeyedMessage(std::string key, glm::vec3 at, Look look) {
  return [key = std::move(key), at, look = std::move(look)](engine::Engine& e) {
    return MakeText(e, key, Localisation(e).GetString(key), at, look);
  };
}

}  // namespace

MessageTemplate TextMessage(std::string key, float height, float hold, float r, float g, float b) {
  return KeyedMessage(std::move(key), scene::kMessagePosition,
                      {height, {r, g, b, 1.0f}, MessageAnimation::PopAndFade(hold), kMessageMaxWidth});
}

void SetupMessageTemplates(GameController& c) {
  c.letsBowlText = TextMessage(WorldTextKeys::letsBowl, 6.0f, kMessageHold, 1.0f, 0.85f, 0.2f);
  c.strikeText = TextMessage(WorldTextKeys::strike, 8.0f, kMessageHold, 1.0f, 0.3f, 0.25f);
  c.spareText = TextMessage(WorldTextKeys::spare, 8.0f, kMessageHold, 0.3f, 0.8f, 1.0f);
  c.turkeyText = TextMessage(WorldTextKeys::turkey, 8.0f, kMessageHold, 1.0f, 0.6f, 0.1f);
  c.perfectText = TextMessage(WorldTextKeys::perfectGame, 6.0f, 2.0f, 1.0f, 0.9f, 0.3f);
  // The caption and the digits share one track that never grows past full
  // size, so the caption stays clear above the digits for the whole message.
  c.scoreText =
      KeyedMessage(WorldTextKeys::finalScore, {0.0f, kFinalScoreCaptionY, scene::kMessagePosition.z},
                   {kFinalScoreCaptionHeight, {1.0f, 1.0f, 1.0f, 1.0f}, MessageAnimation::PopAndHold(kFinalScoreHold)});
  c.playerText = KeyedMessage(WorldTextKeys::player, scene::kPlayerCaptionPosition,
                              {5.0f, {0.9f, 0.95f, 1.0f, 1.0f}, MessageAnimation::PopAndFade(kMessageHold)});
  // The survival opponent's name, where the player caption would stand.
  c.nameText = [](engine::Engine& e, const std::string& name) {
    std::string shown = name;
    for (char& ch : shown) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return MakeText(e, "Message " + shown, shown, scene::kPlayerCaptionPosition,
                    {5.0f, {0.9f, 0.95f, 1.0f, 1.0f}, MessageAnimation::PopAndFade(kMessageHold), kMessageMaxWidth});
  };
  for (int i = 0; i < 4; ++i) {
    c.playerNumberText[static_cast<size_t>(i)] = [i](engine::Engine& e) {
      return MakeText(e, "Message player " + std::to_string(i + 1), std::to_string(i + 1), scene::kPlayerNumberPosition,
                      {7.0f, {1.0f, 0.85f, 0.2f, 1.0f}, MessageAnimation::PopAndFade(kMessageHold)});
    };
  }
  // The controller places each digit itself, in a row about the centre line.
  const auto& x = GameController::kDigitX;
  const float rowHalfWidth = std::max({std::abs(x[0]), std::abs(x[1]), std::abs(x[2])});
  for (int d = 0; d < 10; ++d) {
    c.numText[static_cast<size_t>(d)] = [d, rowHalfWidth](engine::Engine& e) {
      return MakeText(
          e, "Digit " + std::to_string(d), std::to_string(d), {0, 0, 0},
          {kDigitHeight, {1.0f, 0.85f, 0.2f, 1.0f}, MessageAnimation::PopAndHold(kFinalScoreHold), kDigitMaxWidth},
          rowHalfWidth);
    };
  }
}

void SetupLeaveMessageTemplates(LeaveMessage& leave) {
  leave.leaveText = [](engine::Engine& e, const std::string& text) {
    return MakeText(e, "Message leave", text, scene::kMessagePosition,
                    {kLeaveHeight, {1.0f, 0.95f, 0.75f, 1.0f}, MessageAnimation::PopAndFade(kLeaveHold), kMessageMaxWidth});
  };
  leave.strikeNameText = [](engine::Engine& e, const std::string& text) {
    return MakeText(e, "Message strike name", text, scene::kPlayerCaptionPosition,
                    {kStrikeNameHeight, {1.0f, 0.85f, 0.6f, 1.0f}, MessageAnimation::PopAndFade(kMessageHold),
                     kMessageMaxWidth});
  };
}

}  // namespace Pindrake
