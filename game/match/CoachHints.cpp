#include "game/match/CoachHints.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Tween.h"
#include "game/common/Tags.h"
#include "game/match/GameViewBand.h"
#include "game/match/TipPlacement.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/throw/AimReadout.h"
#include "game/throw/Audio.h"
#include "game/throw/BowlingBallSplineController.h"

namespace Pindrake {

namespace {
using Step = CoachProgress::Step;

// Stage points, origin at the screen's centre: over the near lane, the text's
// backdrop ending above the ball and the aim angle shown just ahead of it, so
// a second line of text grows upwards, towards the pins.
constexpr float kTipBottom = -125.0f;
constexpr float kPictureScale = 0.85f;
constexpr float kTextGap = 6.0f;              // between the picture and its text
constexpr float kTextWidth = 200.0f;          // the most a text spans
constexpr float kNarrowTextWidth = 100.0f;    // beside an aim line's end in the middle
constexpr float kNarrowestTextWidth = 80.0f;  // between that end and the pin indicator
constexpr float kAimClearance = 8.0f;         // kept between the tip and the aim line's end or mark
constexpr float kSideMargin = 4.0f;
constexpr float kTextScale = 0.7f;
constexpr glm::vec2 kBackdropPadding{10.0f, 6.0f};
constexpr glm::vec4 kBackdropColour{0.02f, 0.04f, 0.14f, 0.72f};
// The in-game messages' gold with their dark rim.
constexpr glm::vec4 kTextColour{1.0f, 0.85f, 0.2f, 1.0f};
constexpr glm::vec4 kTextOutline{0.08f, 0.05f, 0.2f, 1.0f};
// The skip button stands at the right, over the side of the alley, where a
// tap cannot land on the lane and switch the aim.
constexpr glm::vec2 kSkipFromRightTop{52.0f, 220.0f};
constexpr float kSkipScale = 0.8f;
constexpr float kSkipUnderBoard = 8.0f;  // points
// A new tip pops in as the messages do.
constexpr float kPopFrom = 0.6f;
constexpr float kPopTime = 0.3f;
}  // namespace

CoachHints::CoachHints(MenuMain& root) : _root(root) {
  name = "CoachHints";
  if (CoachProgress::Due(root.engine().prefs) == Step::None) return;
  _atlasLoaded = root.LoadAtlas(kAtlas);

  _tip = Add<engine::ui::Node>();
  _tip->name = "CoachTip";
  auto backdrop = std::make_unique<engine::ui::Sprite>();
  backdrop->colour = kBackdropColour;
  _backdrop = _tip->AddChild(std::move(backdrop));
  _picture = _tip->AddChild(PageWidgets::MakeSprite(root, CoachProgress::Picture(Step::DragBall)));
  auto text = PageWidgets::MakeLabel(root, "");
  text->colour = kTextColour;
  text->outlineColour = kTextOutline;
  _text = _tip->AddChild(std::move(text));

  auto skip = PageWidgets::MakeTextButton(root, "ButtonPlayVs", "ButtonPlayVsDown", "CoachSkip");
  skip->scale = glm::vec2(kSkipScale);
  skip->AddReleaseHandler([this](engine::ui::Button& b) { _root.audio().HandleMenuButtonAudioRelease(b); });
  skip->AddReleaseHandler([this](engine::ui::Button&) { Skip(); });
  const auto& stage = root.stage();
  float skipY = 0.5f * stage.heightPoints() - kSkipFromRightTop.y;
  // On a tall screen that is where the board hangs; then it goes just under it.
  if (const auto band = FindGameViewBand(root.engine(), stage); band && band->boardBottom)
    skipY = std::min(skipY, *band->boardBottom - kSkipUnderBoard - 0.5f * skip->height());
  skip->SetPosition(0.5f * stage.widthPoints() - kSkipFromRightTop.x, skipY);
  _skip = AddChild(std::move(skip));

  _tip->visible = false;
  _skip->visible = false;
  AddUpdateHandler([this](float) { Update(); });
}

void CoachHints::Update() {
  auto& prefs = _root.engine().prefs;
  const CoachWatch::Seen seen = _watch.Look(_root.engine());
  if (seen.slid) CoachProgress::MarkDone(prefs, Step::DragBall);
  if (seen.aimed) CoachProgress::MarkDone(prefs, Step::AimTurn);
  if (seen.threw) CoachProgress::MarkDone(prefs, Step::Throw);
  const Step due = CoachProgress::Due(prefs);
  // Only while the page shows (not during messages) and the ball waits.
  Show(seen.ready && visibleInTree() ? due : Step::None, _root.engine().input.lastInputWasKey());
  if (_shown != Step::None) KeepClearOfAim();
  if (due == Step::None) Finish();
}

void CoachHints::Show(Step step, bool keys) {
  if (step == _shown && (step == Step::None || keys == _shownForKeys)) return;
  const bool sameStep = step == _shown;
  _shown = step;
  _shownForKeys = keys;
  _tip->visible = step != Step::None;
  _skip->visible = step != Step::None;
  if (step == Step::None) return;

  _picture->SetElement(_root.Element(CoachProgress::Picture(step)), _root.stage().level().resourceScale);
  _text->SetText(_root.GetString(CoachProgress::TextKey(step, keys)));
  LayOut(kTextWidth);
  _tip->SetPosition(0.0f, kTipBottom);
  if (sameStep) return;  // only the wording changed: no new pop

  _tip->scale = glm::vec2(kPopFrom);
  engine::ui::TweenSpec pop;
  pop.property = engine::ui::TweenProperty::Scale;
  pop.to = glm::vec2(1.0f);
  pop.duration = kPopTime;
  pop.easing = engine::ui::Easing::BackOut;
  _root.tweens().Start(*_tip, std::move(pop));
}

void CoachHints::LayOut(float textWidth) {
  _textWidth = textWidth;
  _text->scale = glm::vec2(kTextScale);
  PageWidgets::WrapToWidth(*_text, textWidth);
  _picture->scale = glm::vec2(kPictureScale);
  _backdrop->size = glm::vec2(_text->width(), _text->height()) + 2.0f * kBackdropPadding;
  // Bottom up from the tip's origin: backdrop with the text, the gap, the picture.
  _backdrop->SetPosition(0.0f, 0.5f * _backdrop->size.y);
  _text->SetPosition(0.0f, _backdrop->y());
  _picture->SetPosition(0.0f, _backdrop->size.y + kTextGap + 0.5f * _picture->height());
}

namespace {
// The aim line's end and mark in stage points, as the bowler's camera shows them.
void AimEndsOnStage(MenuMain& root, std::vector<glm::vec3>& world, std::vector<glm::vec2>& out) {
  out.clear();
  auto& e = root.engine();
  const auto* readout = e.FindObjectOfType<AimReadout>();
  const auto* ball = e.FindWithTag(Tags::bowlingBall);
  const auto* path = ball ? ball->GetComponent<BowlingBallSplineController>() : nullptr;
  const engine::Camera* camera = path && path->alleyCamera ? path->alleyCamera : engine::Camera::Main(e);
  if (!readout || !camera) return;
  const glm::vec2 centre(0.5f * float(e.screen.width), 0.5f * float(e.screen.height));
  readout->EndPoints(world);
  for (const glm::vec3& p : world)
    out.push_back((glm::vec2(camera->WorldToScreenPoint(p)) - centre) / root.stage().displayScale());
}
}  // namespace

void CoachHints::KeepClearOfAim() {
  // Every frame a tip shows: the lists are kept, so this allocates nothing.
  AimEndsOnStage(_root, _aimWorld, _aimEnds);
  const std::vector<glm::vec2>& ends = _aimEnds;
  const float halfWidth = 0.5f * _root.stage().widthPoints() - kSideMargin;
  // The tip as it stands once popped in, at no shift.
  const auto boxes = [this]() -> const std::vector<TipPlacement::Box>& {
    _tipBoxes.assign(
        {{{_picture->x(), kTipBottom + _picture->y()}, 0.5f * glm::vec2(_picture->width(), _picture->height())},
         {{_backdrop->x(), kTipBottom + _backdrop->y()}, 0.5f * _backdrop->size}});
    return _tipBoxes;
  };
  std::vector<TipPlacement::Box> areas;
  if (_keepClear && _keepClear->visibleInTree()) {
    const glm::vec2 half = 0.5f * _keepClear->contentSize();
    const glm::vec2 a = _keepClear->LocalToStage(_keepClear->contentCentre() - half);
    const glm::vec2 b = _keepClear->LocalToStage(_keepClear->contentCentre() + half);
    areas.push_back({0.5f * (a + b), 0.5f * glm::abs(b - a)});
  }
  // Narrower text makes room for both; failing that the aim's end and mark
  // come first and the area is given up.
  std::optional<float> shift;
  for (const float width : {_textWidth, kNarrowTextWidth, kNarrowestTextWidth}) {
    if (width > _textWidth) continue;
    if (width < _textWidth) LayOut(width);
    if ((shift = TipPlacement::ClearShift(boxes(), ends, kAimClearance, halfWidth, areas))) break;
  }
  if (!shift) {
    if (_textWidth < kNarrowTextWidth) LayOut(kNarrowTextWidth);
    shift = TipPlacement::ClearShift(boxes(), ends, kAimClearance, halfWidth);
  }
  _tip->SetPosition(shift.value_or(0.0f), kTipBottom);
}

void CoachHints::Skip() {
  CoachProgress::SkipAll(_root.engine().prefs);
  Show(Step::None, false);
  Finish();
}

void CoachHints::Finish() {
  _skip->visible = false;
  if (!_atlasLoaded) return;
  _atlasLoaded = false;
  _root.UnloadAtlas(kAtlas);
}

}  // namespace Pindrake
