// lanelab: throws balls through the real lane, headless, and prints what the
// pins did; it is how the lane's physics is tuned. `lanelab --help` lists the
// modes and flags.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameFigures.h"
#include "GameLab.h"
#include "LaneLab.h"
#include "OpponentLab.h"
#include "Options.h"
#include "Parallel.h"

namespace {

using lanelab::Options;
using lanelab::Throw;

// hardware_concurrency may return 0 when the core count is unknown; the max turns that into one
// thread.
int Threads(const Options& o) {
  return o.threads > 0 ? o.threads : int(std::max(1u, std::thread::hardware_concurrency()));
}

// The line as the bowler sends it on this ball: exact unless a miss is asked for.
Throw Miss(const Throw& line, float spread, unsigned seed) {
  // No generator is built here, so a spread of zero passes the line on bit for bit.
  if (spread <= 0.0f) return line;
  // A generator of its own, seeded per ball: the miss repeats with the seed whichever thread bowls
  // the ball, and takes no draws from the game's generator.
  std::mt19937 miss(seed);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  Throw t = line;
  // The slide takes the first draw and the aim the second; swapping them would change the result
  // of each seed. With spread 2 and draws of 0.5 and -1, the slide moves by +1 unit and the aim by
  // -1 degree.
  t.startX += spread * unit(miss);
  t.angle += 0.5f * spread * unit(miss);
  return t;
}

// Runs the rack with no ball thrown, to show whether pins fall or sink by themselves. A count of 0
// skips it.
void RackReport(const Options& o) {
  if (o.rackSeeds <= 0) return;
  std::vector<lanelab::RackOutcome> racks(size_t(o.rackSeeds));
  // Seeds run from 1 here whatever --first-seed says. The 10 seconds are repeated in the printed
  // text below, so change both together.
  lanelab::ParallelFor(o.rackSeeds, Threads(o), [&](int s) { racks[size_t(s)] = lanelab::LeaveRack(unsigned(s + 1), 10.0f); });
  int fell = 0;
  float lowest = 1e9f;
  for (const auto& r : racks) {
    // Counts racks, not pins: a rack that lost three pins adds one.
    fell += r.counted > 0 ? 1 : 0;
    lowest = std::min(lowest, r.lowestPin);
  }
  std::printf("rack left alone 10 s: %d of %d seeds counted a pin down; lowest pin base %.3f\n", fell, o.rackSeeds,
              lowest);
}

// Lists up to four of the most frequent leaves, most frequent first. Strikes are left out, so a
// line of nothing but strikes gives an empty string.
std::string CommonLeaves(const std::vector<lanelab::Outcome>& balls) {
  std::map<std::string, int> leaves;
  for (const auto& r : balls)
    if (r.knocked < 10) ++leaves[lanelab::Leave(r.standing)];
  std::vector<std::pair<int, std::string>> common;
  // The count is negated so that a plain ascending sort puts the largest first and orders ties by
  // the leave's text: 7 and 2 are stored as -7 and -2. Printing negates it back.
  for (const auto& [leave, n] : leaves) common.emplace_back(-n, leave);
  std::sort(common.begin(), common.end());
  std::string top;
  for (size_t k = 0; k < common.size() && k < 4; ++k)
    top += (k ? "  " : "") + common[k].second + " x" + std::to_string(-common[k].first);
  return top;
}

// Extremes over all balls of a run, printed once after the last row. The lows start at 1e9 so that
// the first ball replaces them.
struct Totals {
  float lowestBall = 1e9f, lowestPin = 1e9f;
  glm::vec3 lowestPinAt{0.0f};
  int unreported = 0;
  void Add(const lanelab::Outcome& r) {
    unreported += r.reported ? 0 : 1;
    lowestBall = std::min(lowestBall, r.lowestBall);
    // Depth and position change together, so the printed place belongs to the printed pin. On a
    // tie the earlier ball stays.
    if (r.lowestPin < lowestPin) lowestPin = r.lowestPin, lowestPinAt = r.lowestPinAt;
  }
  void Print() const {
    std::printf("lowest ball centre %.2f, lowest pin base %.2f at (%.1f, %.1f), balls never reported %d\n", lowestBall,
                lowestPin, lowestPinAt.x, lowestPinAt.z, unreported);
  }
};

// The widths must match PrintLine's: a percentage column is one wider here, as "%6s" sits over
// "%5.0f%%".
void PrintLineHeader() {
  std::printf("%6s %6s %-8s %5s %6s %5s %6s %5s %5s %5s %5s %5s %5s  %s\n", "x", "angle", "class", "pins", "strike",
              "split", "gutter", "time", "tmin", "tmax", "hit s", "mph", "entry", "most common leaves");
}

// Condenses one line's balls into a row. It divides by the number of balls, so `balls` must not be
// empty; Parse keeps --seeds at 1 or more.
void PrintLine(const Throw& line, const std::vector<lanelab::Outcome>& balls) {
  double pins = 0.0, time = 0.0, contact = 0.0, mph = 0.0, entry = 0.0;
  float tmin = 1e9f, tmax = 0.0f;
  int strikes = 0, splits = 0, gutters = 0, touched = 0;
  for (const auto& r : balls) {
    pins += r.knocked;
    time += r.releaseToReport;
    tmin = std::min(tmin, r.releaseToReport);
    tmax = std::max(tmax, r.releaseToReport);
    strikes += r.knocked == 10 ? 1 : 0;
    splits += lanelab::IsSplit(r.standing) ? 1 : 0;
    gutters += r.gutter ? 1 : 0;
    // Contact time, speed and entry angle are averaged only over balls that met a pin and stayed
    // out of the gutter; a negative firstContact counts as no contact.
    if (r.firstContact >= 0.0f && !r.gutter) {
      ++touched;
      contact += r.firstContact;
      mph += r.contactMph;
      entry += r.entryAngle;
    }
  }
  // If no ball qualified, the sums are zero and dividing by 1 prints zeros instead of dividing by
  // zero.
  const double n = double(balls.size()), k = std::max(1, touched);
  std::printf("%6.2f %6.2f %-8s %5.2f %5.0f%% %4.0f%% %5.0f%% %5.2f %5.2f %5.2f %5.2f %5.1f %5.1f  %s\n", line.startX,
              line.angle, lanelab::ClassName(line.direction), pins / n, 100.0 * strikes / n, 100.0 * splits / n,
              100.0 * gutters / n, time / n, tmin, tmax, contact / k, mph / k, entry / k, CommonLeaves(balls).c_str());
  // Shows each row as soon as its line is done, even when the output goes to a pipe or file.
  std::fflush(stdout);
}

std::vector<lanelab::Outcome> BowlLine(const Options& o, const Throw& line) {
  std::vector<lanelab::Outcome> balls(size_t(o.seeds));
  // Tracing uses a single thread, so the printed tracks of different balls do not mix.
  lanelab::ParallelFor(o.seeds, o.trace ? 1 : Threads(o), [&](int s) {
    // The seed depends only on the slot, so each line of a run meets the same seeds and the rows
    // compare on equal terms.
    const unsigned seed = unsigned(o.firstSeed + s);
    balls[size_t(s)] = lanelab::Bowl(Miss(line, o.spread, seed), seed, o.trace);
  });
  return balls;
}

// Takes the class as the outer loop, then x, then angle. The defaults give 3 x 5 x 5 = 75 rows of
// 20 balls, 1500 in all.
void Sweep(const Options& o) {
  RackReport(o);
  std::printf("%d seeds a line from seed %d, bowler's miss +-%.2f units and +-%.2f degrees\n", o.seeds, o.firstSeed,
              o.spread, 0.5f * o.spread);
  PrintLineHeader();
  Totals totals;
  for (auto d : o.classes)
    for (float x : o.xs)
      for (float a : o.angles) {
        const auto balls = BowlLine(o, {x, a, d});
        for (const auto& r : balls) totals.Add(r);
        PrintLine({x, a, d}, balls);
      }
  totals.Print();
}

std::vector<Throw> ReadThrows(const std::string& file) {
  std::ifstream opened;
  if (file != "-") {
    opened.open(file);
    if (!opened) throw std::invalid_argument("cannot read " + file);
  }
  // `in` refers to `opened` or std::cin without copying, so `opened` is declared outside the block
  // above to outlive it.
  std::istream& in = file == "-" ? std::cin : opened;
  std::vector<Throw> out;
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    // Counts blank and comment rows too, so the number in an error matches the row in the file.
    ++number;
    // Without a '#', find returns npos and substr keeps the whole row.
    text = text.substr(0, text.find('#'));
    std::istringstream row(text);
    Throw t;
    std::string name;
    if (!(row >> t.startX)) continue;  // blank or comment
    if (!(row >> t.angle >> name)) throw std::invalid_argument("line " + std::to_string(number) + ": x angle class");
    t.direction = lanelab::ClassNamed(name);
    out.push_back(t);
  }
  return out;
}

// Prints each ball by itself where Sweep prints averages; the x, angle and class flags play no
// part here.
void Throws(const Options& o) {
  const auto lines = ReadThrows(o.throwsFile);
  std::printf("%6s %6s %-8s %5s %5s %6s %5s %5s %6s  %s\n", "x", "angle", "class", "seed", "pins", "gutter", "hit s",
              "mph", "entry", "leave");
  Totals totals;
  for (const Throw& line : lines) {
    const auto balls = BowlLine(o, line);
    for (size_t s = 0; s < balls.size(); ++s) {
      const auto& r = balls[s];
      totals.Add(r);
      std::printf("%6.2f %6.2f %-8s %5d %5d %6s %5.2f %5.1f %6.1f  %s\n", line.startX, line.angle,
                  lanelab::ClassName(line.direction), o.firstSeed + int(s), r.knocked, r.gutter ? "yes" : "no",
                  r.firstContact, r.contactMph, r.entryAngle, lanelab::Leave(r.standing).c_str());
    }
  }
  totals.Print();
}

void Games(const Options& o) {
  // Only the first entry of each list is used; with no flags that is x -12, angle -6, straight.
  const Throw line{o.xs.front(), o.angles.front(), o.classes.front()};
  std::vector<lanelab::GameOutcome> games(size_t(o.seeds));
  lanelab::ParallelFor(o.seeds, Threads(o), [&](int s) {
    const unsigned seed = unsigned(o.firstSeed + s);
    games[size_t(s)] = lanelab::PlayGame(Miss(line, o.spread, seed), seed);
  });
  // The size test sits in the loop condition, so a run of more than 20 games prints the summary
  // alone.
  for (size_t s = 0; s < games.size() && games.size() <= 20; ++s)
    std::printf("seed %4d  %3d  %s\n", o.firstSeed + int(s), games[s].score, games[s].frames.c_str());
  const auto f = lanelab::Summarise(games);
  std::printf("%d games on x %.2f, angle %.2f, %s: mean %.1f, sd %.1f, range %d-%d, strikes %.1f%%, spares %.1f%%, "
              "perfect %d (%.1f%%), unfinished %d\n",
              f.games, line.startX, line.angle, lanelab::ClassName(line.direction), f.mean, f.sd, f.lowest, f.highest,
              f.strikeRate, f.spareRate, f.perfect, 100.0 * f.perfect / f.games, f.unfinished);
}

void Opponents(const Options& o) {
  const auto cast = lanelab::ReadCast();
  struct Cell {
    const lanelab::Opponent* who;
    int difficulty;
  };
  // Cells point into `cast`, which must stay alive and unchanged until the table is printed.
  std::vector<Cell> cells;
  for (int k : o.opponents)
    for (int d : o.difficulties) cells.push_back({&cast[size_t(k - 1)], d});
  const int n = o.seeds;
  std::optional<lanelab::Human> human;
  if (o.human) human = lanelab::Human{*o.human, o.swipe};
  // Every game is one job, so the threads stay busy to the end.
  std::vector<lanelab::GameOutcome> games(cells.size() * size_t(n));
  // One flat index covers cell and game: with n = 20, i = 45 is cell 2 and the seed firstSeed + 5.
  // The slicing below relies on this layout.
  lanelab::ParallelFor(int(games.size()), Threads(o), [&](int i) {
    const Cell& c = cells[size_t(i / n)];
    games[size_t(i)] = lanelab::PlayOpponentGame(c.who->id, c.difficulty, unsigned(o.firstSeed + i % n), human);
  });
  std::printf("%d games an opponent and difficulty, seeds %d-%d, ", n, o.firstSeed, o.firstSeed + n - 1);
  if (o.human)
    std::printf("against a player rolling straight from x %.2f, %s\n", *o.human,
                o.swipe ? "slid and thrown by touch" : "set as the keys set it");
  else std::printf("the computer bowling alone\n");
  std::printf("%-8s %4s %5s %6s %5s %7s %7s %6s %6s %10s\n", "opponent", "diff", "shown", "mean", "sd", "range",
              "strike", "spare", "off", "unfinished");
  for (size_t c = 0; c < cells.size(); ++c) {
    // Cell c owns the n games from c * n on, in seed order.
    const std::vector<lanelab::GameOutcome> cell(games.begin() + long(c) * n, games.begin() + long(c + 1) * n);
    const auto f = lanelab::Summarise(cell);
    for (size_t g = 0; g < cell.size() && n <= 10; ++g)
      std::printf("  seed %4d  %3d  %s\n", o.firstSeed + int(g), cell[g].score, cell[g].frames.c_str());
    // The difficulty indexes an array of four, which is why Parse limits it to 0 to 3.
    const int shown = cells[c].who->shownAverage[size_t(cells[c].difficulty)];
    std::printf("%-8s %4d %5d %6.1f %5.1f %3d-%-3d %6.1f%% %5.1f%% %+6.1f %10d\n", cells[c].who->name.c_str(),
                cells[c].difficulty, shown, f.mean, f.sd, f.lowest, f.highest, f.strikeRate, f.spareRate,
                f.mean - shown, f.unfinished);
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options o = lanelab::Parse(argc, argv);
    // Set before a mode starts, so the values are in place before the first engine is built. The
    // order of the six must follow the fields of the tuning struct.
    lanelab::SetTuning({o.spot, o.oil, o.backEnd, o.hook, o.pinFriction, o.pinBounce});
    switch (o.mode) {
      case lanelab::Mode::Help: std::fputs(lanelab::kUsage, stdout); return 0;
      case lanelab::Mode::Sweep: Sweep(o); return 0;
      case lanelab::Mode::Throws: Throws(o); return 0;
      case lanelab::Mode::Games: Games(o); return 0;
      case lanelab::Mode::Opponents: Opponents(o); return 0;
    }
  } catch (const std::exception& e) {
    // Bad arguments, an unreadable throws file and unreadable profiles all end here with status 2,
    // and the message goes to stderr to keep the table on stdout apart.
    std::fprintf(stderr, "lanelab: %s (lanelab --help lists the flags)\n", e.what());
    return 2;
  }
  return 0;
}
