/*
 * Draws the score chart, a pair of bars for each of three rates, and lines of totals, all once in
 * the constructor. Text rows are stacked up from the bottom and the chart hangs from the top; the
 * bars get the space left between. Chart and Bars also note the points they drew in _drawn.
 * Everything is measured in multiples of one text line, so _lineHeight and _textScale must be set
 * before any helper runs.
 */
#include "game/history/HistoryTrendsPanel.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/Shapes.h"
#include "game/history/HistoryWidgets.h"
#include "game/history/ScoreTrend.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

namespace W = HistoryWidgets;

namespace {
constexpr float kPadding = 15.0f;  // clear of the panel's rounded border
constexpr float kTextScale = 0.5f;
constexpr float kLineGap = 1.15f;     // line spacing, of a line's height
constexpr float kAxisShare = 0.11f;   // of the width, for the score labels left of the plot
constexpr float kChartShare = 0.56f;  // of the height left for the chart and the bars
constexpr float kScoreLine = 1.0f, kAverageLine = 2.0f, kGridLine = 0.5f;
constexpr float kDot = 1.4f;
// Two bars and the gap between them, a tenth of a bar, fill 0.63 of the group.
constexpr float kBarShare = 0.3f;  // of a group's width, each bar
constexpr float kSwatch = 10.0f;
}  // namespace

HistoryTrendsPanel::HistoryTrendsPanel(const MenuMain& root, glm::vec2 size, const std::deque<KeptGame>& games,
                                       const HistoryCounts& allTime)
    : _size(size) {
  name = "HistoryTrends";
  // One line's height, measured on the font.
  {
    auto probe = PageWidgets::MakePanelLabel(root, "Ag");
    _lineHeight = probe->height() * kTextScale;
  }
  _textScale = kTextScale;
  const float width = size.x - 2.0f * kPadding;
  const float line = kLineGap * _lineHeight;
  const float top = 0.5f * size.y - kPadding, bottom = -0.5f * size.y + kPadding;
  const HistoryCounts ten = CountLatest(games, 10), fifty = CountLatest(games, 50);

  // From the bottom up: every game kept, the first-ball average, the bars' legend.
  std::string total = root.GetString("HistoryAllGames");
  // Replaces the first occurrence of a mark and leaves the text alone when the mark is missing.
  const auto put = [&total](const std::string& mark, const std::string& with) {
    if (auto at = total.find(mark); at != std::string::npos) total.replace(at, mark.size(), with);
  };
  put("{0}", std::to_string(allTime.games));
  put("{1}", W::OneDecimal(allTime.Average()));
  // `y` is the middle of the current line and climbs a line at a time, so the calls below run from
  // the lowest text to the highest.
  float y = bottom + 0.5f * line;
  W::AddText(root, *this, total, _textScale, {0.0f, y}, {0.5f, 0.5f}, width);
  y += line;
  const std::string firstBall = root.GetString("HistoryLast10") + ": " + W::OneDecimal(ten.FirstBallAverage()) +
                                "    " + root.GetString("HistoryLast50") + ": " +
                                W::OneDecimal(fifty.FirstBallAverage());
  W::AddText(root, *this, firstBall, _textScale, {0.0f, y}, {0.5f, 0.5f}, width);
  y += line;
  W::AddText(root, *this, root.GetString("HistoryFirstBall"), _textScale, {0.0f, y}, {0.5f, 0.5f}, width);
  y += 1.25f * line;
  Legend(root, "HistoryLast10", W::kRecentColour, "HistoryLast50", W::kLongerColour, y);
  const float barsBottom = y + 0.75f * line;

  // From the top down: the chart's title, the chart and its legend; the bars take what is between.
  W::AddText(root, *this, root.GetString("HistoryChartTitle"), _textScale, {0.0f, top}, {0.5f, 1.0f}, width);
  const float chartTop = top - line;
  // The 1.5 lines taken off are the chart legend's: half a line from the chart down to its middle
  // and a whole one on to the bars. What is left is split by kChartShare, so 200 points give a
  // chart of 112 and bars of 88. The floor of zero keeps a very short panel from turning the chart
  // upside down.
  const float drawing = std::max(0.0f, chartTop - barsBottom - 1.5f * line);
  const float chartBottom = chartTop - kChartShare * drawing;
  Chart(root, games, chartTop, chartBottom);
  const float legendY = chartBottom - 0.5f * line;
  Legend(root, "HistoryScoreLine", W::kLongerColour, "HistoryAverageLine", W::kRecentColour, legendY);
  Bars(root, ten, fifty, legendY - line, barsBottom);
}

void HistoryTrendsPanel::Chart(const MenuMain& root, const std::deque<KeptGame>& games, float top, float bottom) {
  auto* shapes = Add<engine::ui::Shapes>();
  const float left = -0.5f * _size.x + kPadding, right = 0.5f * _size.x - kPadding;
  const float half = 0.5f * _lineHeight;
  // Drawn in by half a line at both ends, so the labels centred on the lowest and highest grid
  // lines stay inside the chart's box. The left edge leaves room for those labels: 34 points where
  // the plot and labels share 310.
  _drawn.plotLow = {left + kAxisShare * (right - left), bottom + half};
  _drawn.plotHigh = {right, top - half};
  const glm::vec2 low = _drawn.plotLow, high = _drawn.plotHigh;
  // Score 0 lands on the lower edge of the plot and kTopScore on the upper; half of kTopScore
  // falls midway.
  const auto yOf = [&](double score) { return low.y + float(score / kTopScore) * (high.y - low.y); };
  for (int score = 0; score <= kTopScore; score += 100) {
    shapes->AddLine({low.x, yOf(score)}, {high.x, yOf(score)}, kGridLine, W::kGridColour);
    W::AddText(root, *this, std::to_string(score), 0.85f * _textScale, {low.x - 3.0f, yOf(score)}, {1.0f, 0.5f},
               low.x - left - 3.0f);
  }
  const ScoreTrend trend = TrendOf(games, kChartGames, kAverageOf);
  // Game n of the last 50 stands at the same place however many there are.
  const float step = (high.x - low.x) / float(kChartGames - 1);
  // Relies on `average` holding an entry for every score, as one index reads both.
  for (size_t i = 0; i < trend.scores.size(); ++i) {
    _drawn.scorePoints.push_back({low.x + step * float(i), yOf(trend.scores[i])});
    _drawn.averagePoints.push_back({low.x + step * float(i), yOf(trend.average[i])});
  }
  const auto polyline = [&](const std::vector<glm::vec2>& points, float thickness, glm::vec4 colour) {
    // Starts at the second point: a single game draws no line, and only its dot shows.
    for (size_t i = 1; i < points.size(); ++i) shapes->AddLine(points[i - 1], points[i], thickness, colour);
  };
  polyline(_drawn.scorePoints, kScoreLine, W::kLongerColour);
  for (const auto& p : _drawn.scorePoints) shapes->AddDisc(p, kDot, W::kLongerColour);
  polyline(_drawn.averagePoints, kAverageLine, W::kRecentColour);
}

void HistoryTrendsPanel::Bars(const MenuMain& root, const HistoryCounts& ten, const HistoryCounts& fifty, float top,
                              float bottom) {
  auto* shapes = Add<engine::ui::Shapes>();
  const float line = kLineGap * _lineHeight;
  const float left = -0.5f * _size.x + kPadding, right = 0.5f * _size.x - kPadding;
  const float base = bottom + line;  // group names under the bars
  const float highest = top - line;  // values over them
  _drawn.barBase = base;
  shapes->AddLine({left, base}, {right, base}, kGridLine, W::kFrameColour);
  // Guide lines at 50 and 100 per cent, on the same scale as the bars.
  for (float share : {0.5f, 1.0f})
    shapes->AddLine({left, base + share * (highest - base)}, {right, base + share * (highest - base)}, kGridLine,
                    W::kGridColour);
  // The counted flags tell a true rate of zero from one with no chances behind it, which the rate
  // alone cannot show.
  struct Group {
    const char* key;
    double recent, longer;
    bool recentCounted, longerCounted;
  };
  const Group groups[] = {
      {"HistoryStrikes", ten.StrikeRate(), fifty.StrikeRate(), ten.firstBalls > 0, fifty.firstBalls > 0},
      {"HistorySpares", ten.SpareRate(), fifty.SpareRate(), ten.spareChances > 0, fifty.spareChances > 0},
      {"HistorySplits", ten.SplitRate(), fifty.SplitRate(), ten.splitChances > 0, fifty.splitChances > 0},
  };
  const float groupWidth = (right - left) / float(std::size(groups));
  for (size_t g = 0; g < std::size(groups); ++g) {
    const float centre = left + groupWidth * (float(g) + 0.5f);
    const float barWidth = kBarShare * groupWidth;
    const auto bar = [&](float x, double value, bool counted, glm::vec4 colour) {
      // With 100 points between base and highest, a rate of 40 puts the top 40 points above the
      // base.
      const float top = base + float(std::clamp(value, 0.0, 100.0) / 100.0) * (highest - base);
      // Noted for uncounted bars too, so barTops always holds two entries a group, recent before
      // longer, in the order of `groups`.
      _drawn.barTops.push_back(top);
      // A counted zero still gets a sliver half a point high, while an uncounted rate draws no bar
      // and leaves only its text.
      if (counted)
        shapes->AddRect({x - 0.5f * barWidth, base}, {x + 0.5f * barWidth, std::max(top, base + 0.5f)}, colour);
      W::AddText(root, *this, W::Percent(value, counted), 0.85f * _textScale, {x, top + 0.5f * line}, {0.5f, 0.5f},
                 0.5f * groupWidth);
    };
    // The bars stand 0.55 of a bar width either side of the centre. In a group 103 points wide
    // each is 31 wide, with about 3 between them.
    bar(centre - 0.55f * barWidth, groups[g].recent, groups[g].recentCounted, W::kRecentColour);
    bar(centre + 0.55f * barWidth, groups[g].longer, groups[g].longerCounted, W::kLongerColour);
    W::AddText(root, *this, root.GetString(groups[g].key), _textScale, {centre, base - 0.5f * line}, {0.5f, 0.5f},
               0.95f * groupWidth);
  }
}

// Splits the width into halves with one entry in each, `y` being the middle of the line.
void HistoryTrendsPanel::Legend(const MenuMain& root, const char* firstKey, glm::vec4 first, const char* secondKey,
                                glm::vec4 second, float y) {
  auto* shapes = Add<engine::ui::Shapes>();
  // A quarter of the width is the distance from the panel's centre to the middle of each half.
  // With 310 points it is 77.5, and an entry takes 1.8 quarters, or 139.5, which leaves a small
  // margin at both ends of its half.
  const float quarter = 0.25f * (_size.x - 2.0f * kPadding);
  const auto entry = [&](float centre, const char* key, glm::vec4 colour) {
    const float x = centre - 0.9f * quarter;
    // The swatch is a flat bar, 10 points wide and 4 high, centred on the text's line.
    shapes->AddRect({x, y - 0.5f * kSwatch * 0.4f}, {x + kSwatch, y + 0.5f * kSwatch * 0.4f}, colour);
    W::AddText(root, *this, root.GetString(key), _textScale, {x + kSwatch + 3.0f, y}, {0.0f, 0.5f},
               1.8f * quarter - kSwatch - 3.0f);
  };
  entry(-quarter, firstKey, first);
  entry(quarter, secondKey, second);
}

}  // namespace Pindrake
