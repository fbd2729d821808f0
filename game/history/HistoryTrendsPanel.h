#pragma once
// The history's trends: the score of the last 50 games with the running
// average of 10, strike, spare and split rates over the last 10 and 50 games,
// the first-ball average, and every game ever kept in one line.
#include <deque>

#include "engine/ui/Node.h"
#include "game/history/HistoryCounts.h"
#include "game/history/KeptGame.h"

namespace Pindrake {

class MenuMain;

class HistoryTrendsPanel : public engine::ui::Node {
 public:
  static constexpr size_t kChartGames = 50;
  static constexpr size_t kAverageOf = 10;
  static constexpr int kTopScore = 300;

  // Laid out in a box of `size` points centred on the node.
  HistoryTrendsPanel(const MenuMain& root, glm::vec2 size, const std::deque<KeptGame>& games,
                     const HistoryCounts& allTime);

  // Where the chart's lines and bars were drawn, in the node's points: for tests.
  struct Drawn {
    std::vector<glm::vec2> scorePoints, averagePoints;
    glm::vec2 plotLow{0.0f}, plotHigh{0.0f};
    float barBase = 0.0f;
    std::vector<float> barTops;  // strikes, spares, splits; last 10 then last 50 in each
  };
  const Drawn& drawn() const { return _drawn; }

 private:
  void Chart(const MenuMain& root, const std::deque<KeptGame>& games, float top, float bottom);
  void Bars(const MenuMain& root, const HistoryCounts& ten, const HistoryCounts& fifty, float top, float bottom);
  void Legend(const MenuMain& root, const char* firstKey, glm::vec4 first, const char* secondKey, glm::vec4 second,
              float y);

  glm::vec2 _size;
  float _textScale = 0.5f;
  float _lineHeight = 10.0f;  // of a line of text at _textScale
  Drawn _drawn;
};

}  // namespace Pindrake
