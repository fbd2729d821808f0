/*
 * Builds the card for one kept game in the constructor, working from the top edge down and then
 * from the bottom edge up. The date and mode, then the alley and ball, take the top; the buttons
 * and the line of figures take the bottom. What lies between is divided equally among the bowlers,
 * and Board draws each one's frames, marks and totals there. The labels it makes are kept in
 * `marks` and `totals`, one entry per bowler in the game's order.
 */
#include "game/history/KeptGameCard.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Shapes.h"
#include "game/alleys/AlleyBallNames.h"
#include "game/history/BoardMarks.h"
#include "game/history/HistoryCounts.h"
#include "game/history/HistoryWidgets.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

namespace W = HistoryWidgets;

namespace {
constexpr float kPadding = 15.0f;  // clear of the panel's rounded border
constexpr float kTextScale = 0.55f;
constexpr float kLineGap = 1.15f;
constexpr float kTenthFrameWidth = 1.5f;  // of another frame's, for its third ball
constexpr float kMarkRowShare = 0.45f;    // of a board's height; the totals take the rest
constexpr float kButtonScale = 0.8f;
constexpr float kFrameLine = 0.75f;
constexpr float kMostBoardHeight = 44.0f;

// Replaces the first occurrence only; text without the mark comes back unchanged.
std::string Replace(std::string text, const std::string& mark, const std::string& with) {
  if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), with);
  return text;
}
}  // namespace

std::string ModeText(const MenuMain& root, const KeptGame& game) {
  switch (game.mode) {
    case KeptMode::Single: return root.GetString("HistoryModeSingle");
    case KeptMode::PassAndPlay: return root.GetString("HistoryModePassAndPlay");
    case KeptMode::Survival: return Replace(root.GetString("HistoryModeSurvival"), "{0}", game.opponent);
  }
  return {};
}

KeptGameCard::KeptGameCard(MenuMain& root, glm::vec2 size, const KeptGame& game, std::function<void()> onClose)
    : _size(size), _game(game) {
  name = "KeptGameCard";
  float lineHeight = 10.0f;
  {
    // A throwaway label, never added to the card, is measured to learn the height of a line at the
    // card's text scale.
    auto probe = PageWidgets::MakePanelLabel(root, "Ag");
    lineHeight = probe->height() * kTextScale;
  }
  const float width = size.x - 2.0f * kPadding, line = kLineGap * lineHeight;
  // Y grows upwards from the node's centre, so `y` starts just inside the top edge and is lowered
  // after each row.
  float y = 0.5f * size.y - kPadding;
  W::AddText(root, *this, W::LocalDate(game.date) + "  " + ModeText(root, game), kTextScale, {0.0f, y}, {0.5f, 1.0f},
             width);
  y -= line;
  W::AddText(root, *this,
             AlleyBallNames::AlleyName(root, game.alley) + "  /  " + AlleyBallNames::BallName(root, game.ball),
             kTextScale, {0.0f, y}, {0.5f, 1.0f}, width);
  y -= 1.5f * line;

  // The buttons along the bottom; the boards share what is between.
  auto button = PageWidgets::MakeTextButton(root, "ButtonPlayVs", "ButtonPlayVsDown", "HistoryClose");
  button->scale = glm::vec2(kButtonScale);
  const float buttonsY = -0.5f * size.y + kPadding + 0.5f * button->height();
  button->SetPosition(0.25f * size.x, buttonsY);
  // The handler holds its own copy of `onClose`, because it runs long after the constructor's
  // argument is gone. An empty function makes the button do nothing.
  button->AddReleaseHandler([onClose](engine::ui::Button&) {
    if (onClose) onClose();
  });
  // The button is moved into the card here, so from now on it is reached through `close`; the
  // local pointer is empty.
  close = AddChild(std::move(button));
  actionSlot = Add<engine::ui::Node>();
  actionSlot->name = "ActionSlot";
  actionSlot->SetPosition(-0.25f * size.x, buttonsY);

  // What the game counts, above the buttons: the first bowler's, as the history's figures are.
  const HistoryCounts counts = CountGame(game);
  // Stacked from the bottom: the button's top edge, a padding, then half a line, since this text
  // is anchored at its middle.
  const float figuresY = buttonsY + 0.5f * close->height() + kPadding + 0.5f * line;
  const std::string figures = root.GetString("HistoryStrikes") + ": " + std::to_string(counts.strikes) + "    " +
                              root.GetString("HistorySpares") + ": " + std::to_string(counts.spares) + "    " +
                              root.GetString("HistoryFirstBall") + ": " + W::OneDecimal(counts.FirstBallAverage());
  W::AddText(root, *this, figures, kTextScale, {0.0f, figuresY}, {0.5f, 0.5f}, width);
  const float boardsBottom = figuresY + line;
  // With no bowlers, the divisor of 1 avoids a division by zero and the loop below draws nothing.
  const float each = (y - boardsBottom) / float(std::max<size_t>(1, game.bowlers.size()));
  for (const auto& bowler : game.bowlers) {
    // A bowler's share holds one line for the name, the board, and half a line of gap before the
    // next. With few bowlers the cap keeps the board from growing to fill the share.
    const float boardHeight = std::min(kMostBoardHeight, each - line - 0.5f * line);
    W::AddText(root, *this, bowler.name + ":  " + std::to_string(bowler.score), kTextScale, {-0.5f * width, y},
               {0.0f, 1.0f}, width);
    Board(root, bowler, y - line, boardHeight);
    y -= each;
  }
}

float KeptGameCard::Board(const MenuMain& root, const KeptBowler& bowler, float top, float height) {
  auto* shapes = Add<engine::ui::Shapes>();
  const float width = _size.x - 2.0f * kPadding;
  // Nine equal frames plus a tenth of 1.5 make 10.5 units: a width of 210 gives frames of 20 and a
  // tenth frame of 30.
  const float frameWidth = width / (9.0f + kTenthFrameWidth);
  const float markRow = kMarkRowShare * height;
  const float left = -0.5f * width;
  const auto frames = BoardOf(bowler.balls);
  // One new entry per call, even for a bowler without balls, keeps these lists in step with the
  // game's bowlers.
  marks.emplace_back();
  totals.emplace_back();
  for (size_t f = 0; f < frames.size(); ++f) {
    const bool tenth = f == 9;
    const float x0 = left + frameWidth * float(f), x1 = x0 + frameWidth * (tenth ? kTenthFrameWidth : 1.0f);
    shapes->AddOutline({x0, top - height}, {x1, top}, kFrameLine, W::kFrameColour);
    shapes->AddLine({x0, top - markRow}, {x1, top - markRow}, kFrameLine, W::kFrameColour);
    // Marks sit in boxes of half a frame from the frame's right edge.
    const float box = 0.5f * frameWidth;
    const auto& m = frames[f].marks;
    // A strike before the tenth frame is marked in the frame's right box, as on a scoresheet.
    const size_t slots = tenth ? 3 : 2, shift = !tenth && m.size() == 1 ? 1 : 0;
    for (size_t b = 0; b < m.size(); ++b) {
      const float cx = x1 - box * (float(slots - b - shift) - 0.5f);
      auto* label = W::AddText(root, *this, m[b], 1.0f, {cx, top - 0.5f * markRow}, {0.5f, 0.5f});
      // The label is made at scale 1 so its height can be measured, then scaled to 80% of the mark
      // row. A height of 0 would divide by zero, so such a label keeps its scale.
      if (label->height() > 0.0f) label->scale = glm::vec2(0.8f * markRow / label->height());
      PageWidgets::FitWidth(*label, 0.9f * box);
      marks.back().push_back(label);
    }
    // A negative total is not drawn and adds no label, so a position in `totals` need not be the
    // frame's number.
    if (frames[f].total >= 0) {
      auto* label = W::AddText(root, *this, std::to_string(frames[f].total), 1.0f,
                               {0.5f * (x0 + x1), top - markRow - 0.5f * (height - markRow)}, {0.5f, 0.5f});
      if (label->height() > 0.0f) label->scale = glm::vec2(0.75f * (height - markRow) / label->height());
      PageWidgets::FitWidth(*label, 0.9f * (x1 - x0));
      totals.back().push_back(label);
    }
  }
  return top - height;
}

}  // namespace Pindrake
