#include "game/scenes/MessageTemplates.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/render/TextMesh.h"
#include "game/match/GameController.h"
#include "game/match/MessageAnimation.h"
#include "game/scenes/MatchSceneValues.h"

namespace Pindrake {

namespace {

constexpr const char* kMessageFont = "Scoreboard";
constexpr float kMessageHold = 1.1f;
// A message spans at most this much of the view's width at the message's distance.
constexpr float kMessageMaxWidth = 36.0f;
// The final score: digits stand GameController::kDigitX apart, so each is a
// little narrower than that; the caption sits clear above them.
constexpr float kDigitHeight = 7.0f;
constexpr float kDigitMaxWidth = 3.7f;
constexpr float kFinalScoreCaptionHeight = 3.2f;
constexpr float kFinalScoreCaptionY = 39.0f;
constexpr float kFinalScoreHold = 2.0f;

engine::GameObject* MakeText(engine::Engine& e, const std::string& name, const std::string& text, const glm::vec3& at,
                             float height, const glm::vec4& colour, std::vector<MessageAnimation::Key> track,
                             float maxWidth = 0.0f) {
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
    if (unitsPerPixel > 0.0f && capHeight > 0.0f) mesh->SetCharacterSize(height / capHeight);
    const float width = mesh->blockBounds().size().x;
    if (maxWidth > 0.0f && width > maxWidth) mesh->SetCharacterSize(mesh->characterSize() * maxWidth / width);
  }
  mesh->SetColor(colour);
  mesh->SetOutline({0.08f, 0.05f, 0.2f, 1.0f}, 3.0f);
  mesh->SetShadow(true, {0.0f, 0.0f, 0.0f, 0.55f}, {3.0f, -3.0f});
  auto* animation = o->AddComponent<MessageAnimation>(std::move(track));
  animation->onAlpha = [mesh, colour](float a) { mesh->SetColor({colour.r, colour.g, colour.b, colour.a * a}); };
  return o;
}

}  // namespace

MessageTemplate TextMessage(std::string text, float height, float hold, float r, float g, float b) {
  return [=](engine::Engine& e) {
    return MakeText(e, "Message " + text, text, scene::kMessagePosition, height, {r, g, b, 1.0f},
                    MessageAnimation::PopAndFade(hold), kMessageMaxWidth);
  };
}

void SetupMessageTemplates(GameController& c) {
  c.letsBowlText = TextMessage("LET'S BOWL!", 6.0f, kMessageHold, 1.0f, 0.85f, 0.2f);
  c.strikeText = TextMessage("STRIKE!", 8.0f, kMessageHold, 1.0f, 0.3f, 0.25f);
  c.spareText = TextMessage("SPARE!", 8.0f, kMessageHold, 0.3f, 0.8f, 1.0f);
  c.turkeyText = TextMessage("TURKEY!", 8.0f, kMessageHold, 1.0f, 0.6f, 0.1f);
  c.perfectText = TextMessage("PERFECT GAME!", 6.0f, 2.0f, 1.0f, 0.9f, 0.3f);
  // The caption and the digits share one track that never grows past full
  // size, so the caption stays clear above the digits for the whole message.
  c.scoreText = [](engine::Engine& e) {
    return MakeText(e, "Message FINAL SCORE", "FINAL SCORE", {0.0f, kFinalScoreCaptionY, scene::kMessagePosition.z},
                    kFinalScoreCaptionHeight, {1.0f, 1.0f, 1.0f, 1.0f}, MessageAnimation::PopAndHold(kFinalScoreHold));
  };
  c.playerText = [](engine::Engine& e) {
    return MakeText(e, "Message PLAYER", "PLAYER", scene::kMessagePosition + glm::vec3(0, 4, 0), 5.0f,
                    {0.9f, 0.95f, 1.0f, 1.0f}, MessageAnimation::PopAndFade(kMessageHold));
  };
  for (int i = 0; i < 4; ++i) {
    c.playerNumberText[static_cast<size_t>(i)] = [i](engine::Engine& e) {
      return MakeText(e, "Message player " + std::to_string(i + 1), std::to_string(i + 1),
                      scene::kPlayerNumberPosition + glm::vec3(0, -2, 0), 8.0f, {1.0f, 0.85f, 0.2f, 1.0f},
                      MessageAnimation::PopAndFade(kMessageHold));
    };
  }
  for (int d = 0; d < 10; ++d) {
    // The controller places each digit itself.
    c.numText[static_cast<size_t>(d)] = [d](engine::Engine& e) {
      return MakeText(e, "Digit " + std::to_string(d), std::to_string(d), {0, 0, 0}, kDigitHeight,
                      {1.0f, 0.85f, 0.2f, 1.0f}, MessageAnimation::PopAndHold(kFinalScoreHold), kDigitMaxWidth);
    };
  }
}

}  // namespace Pindrake
