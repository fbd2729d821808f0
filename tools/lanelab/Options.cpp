/*
 * Turns the command line into one Options value and holds the help text. Parse takes an optional
 * mode word first, then walks the flags left to right, converting each value and throwing
 * std::invalid_argument on one it rejects. A field that no flag sets keeps its default from the
 * struct, and a list flag replaces the whole default list. The two class-name functions are shared
 * with the code that reads throw files and prints rows.
 */
#include "Options.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace lanelab {

using Pindrake::SwipeDirection;

// The extern declaration in Options.h gives this const pointer external linkage, so main.cpp can
// link to it. The defaults and ranges quoted in the text are typed by hand: a change to a default
// in Options or to a limit in Parse, such as 1 to 6 for --opponent, must be repeated here.
const char* const kUsage = R"(lanelab: throws balls through the real lane, headless, and prints what the pins did.

  lanelab [sweep] [--x LIST] [--angle LIST] [--class LIST] [--seeds N] [--spread U] [--rack N] [--trace]
      every line of the grid x by angle by class, N seeded balls each, one row per line
  lanelab throws FILE [--seeds N]
      the lines listed in FILE (or - for standard input), one per row: x angle class;
      # starts a comment; one row per line and seed
  lanelab games --x X --angle A --class C [--seeds N]
      N whole single games in the game scene, every ball on that line; prints the mean,
      spread, strike and spare rates and perfect games
  lanelab opponents [--opponent LIST] [--difficulty LIST] [--seeds N] [--human X [--swipe]]
      N whole games for every survival opponent at every difficulty, each bowled
      by the computer bowler itself through the game scene; one row per opponent
      and difficulty: the average the profile shows, the mean, spread, range,
      strike and spare rates, and the mean less the shown average. Every cell
      uses the same seeds. The computer bowls alone unless --human X makes it
      the second bowler of a survival match against a player who rolls every
      ball straight from x X; only the computer's games count. That player
      sets the slide as the keys do, or with --swipe slides the ball with a
      finger and throws it with a rising swipe, touches through the game's
      input. This tree's figures are in the README under "Survival opponents"

  --x LIST       slide, world x of the ball at the foul line (+ is the bowler's left)
  --angle LIST   aim in degrees
  --class LIST   swipe class: straight, ltr (bent left to right), rtl
  --seeds N      balls (or games) a line, seeded 1..N from --first-seed (default 1)
  --spread U     the bowler's own miss drawn per ball: slide within +-U units and aim
                 within +-U/2 degrees (default 0: the line exactly as given)
  --rack N       seeds of the idle-rack check first (sweep only; default 100, 0 skips)
  --threads N    worker threads (default: one per core)
  --spot U       try pins spotted within U units (default: the game's)
  --oil F        try the lane's friction varying by +-F of its mean from ball to ball
  --back-end F   try a back-end mean friction of F
  --hook U       try a hook that comes back U units further per mean of extra back-end grip
  --pin-friction F, --pin-bounce B
                 try pins of that friction and bounciness
  --opponent LIST    opponents 1 to 6 in the profiles' id order (default all)
  --difficulty LIST  difficulties 0 to 3 (default all)
  --swipe            opponents: the --human player slides and throws by touch
  --trace        print the ball every tenth of a second (sweep)
  --help         this text

LIST is comma separated. Seeds seed the game's own generator, so a run repeats
exactly; the lane's variance (pin spotting, the oil) comes from it.

The same line from the game's keys (a --script of the game can press them): hold up
for x frames (down for -x) to slide, space then right for angle/0.2 frames (left for a
negative angle) to aim, w or return to throw the straight class; escape is back.
)";

namespace {
// Splits at commas and keeps order and duplicates, so "-6,0,6" gives three floats. A blank piece
// between two commas makes std::stof throw.
std::vector<float> Numbers(const std::string& list) {
  std::vector<float> out;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) out.push_back(std::stof(item));
  if (out.empty()) throw std::invalid_argument("empty list");
  return out;
}
// Reads the list as floats first, so that a fraction is refused instead of being cut off. Both
// limits are inclusive.
std::vector<int> Whole(const std::string& flag, const std::string& list, int least, int most) {
  std::vector<int> out;
  for (float n : Numbers(list)) {
    // The cast to int drops the fraction: 2.5 becomes 2, differs from the original and is refused,
    // while 3 comes back as 3 and passes.
    if (n != float(int(n)) || n < float(least) || n > float(most))
      throw std::invalid_argument(flag + " takes whole numbers " + std::to_string(least) + " to " + std::to_string(most));
    out.push_back(int(n));
  }
  return out;
}
std::vector<SwipeDirection> Classes(const std::string& list) {
  std::vector<SwipeDirection> out;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) out.push_back(ClassNamed(item));
  return out;
}
// Despite the name, `least` decides whether zero passes: it is 0 for --first-seed and --rack, and
// 1 for --seeds and --threads.
int Positive(const std::string& flag, const std::string& value, int least) {
  const int n = std::stoi(value);
  if (n < least) throw std::invalid_argument(flag + " must be at least " + std::to_string(least));
  return n;
}
}  // namespace

// The match is exact and case-sensitive. Both --class and the rows of a throws file come through
// here, so a new class needs a name here and in ClassName.
SwipeDirection ClassNamed(const std::string& name) {
  if (name == "straight") return SwipeDirection::Straight;
  if (name == "ltr") return SwipeDirection::LeftToRight;
  if (name == "rtl") return SwipeDirection::RightToLeft;
  throw std::invalid_argument("unknown class " + name);
}

// The reverse of ClassNamed, so a printed class can be typed back in. Straight has no case of its
// own and comes out of the default.
const char* ClassName(SwipeDirection d) {
  switch (d) {
    case SwipeDirection::LeftToRight: return "ltr";
    case SwipeDirection::RightToLeft: return "rtl";
    default: return "straight";
  }
}

Options Parse(int argc, char** argv) {
  Options o;
  int i = 1;
  // The mode word may be left out. If the first argument is not a mode, `i` stays at 1 and the
  // flag loop reads it: "--seeds 5" alone runs a sweep, and a misspelled mode is reported as an
  // unknown flag.
  if (i < argc) {
    const std::string first = argv[i];
    if (first == "sweep") ++i;
    else if (first == "games") o.mode = Mode::Games, ++i;
    else if (first == "opponents") o.mode = Mode::Opponents, ++i;
    else if (first == "throws") {
      o.mode = Mode::Throws;
      // Steps from the mode word to the file name; the i++ below then steps past it. For "throws
      // list.txt --seeds 5", i goes from 1 to 2 for the file and reaches 3 for the flags.
      if (++i >= argc) throw std::invalid_argument("throws needs a file (or -)");
      o.throwsFile = argv[i++];
    }
  }
  for (; i < argc; ++i) {
    const std::string flag = argv[i];
    // Returns at once, so arguments after it are not checked, while a bad one before it has
    // already thrown.
    if (flag == "--help" || flag == "-h") {
      o.mode = Mode::Help;
      return o;
    }
    if (flag == "--trace") {
      o.trace = true;
      continue;
    }
    if (flag == "--swipe") {
      o.swipe = true;
      continue;
    }
    // Flags that take a value. The name is checked before the value is fetched, so a misspelled
    // last flag is called unknown, not short of a value. Each name here needs its own branch in
    // the chain below, or its value would be read and dropped.
    static const char* const kValued[] = {"--seeds", "--first-seed", "--rack", "--threads", "--spread",
                                          "--x",     "--angle",      "--class", "--spot",  "--oil",
                                          "--back-end", "--hook", "--pin-friction", "--pin-bounce",
                                          "--opponent", "--difficulty", "--human"};
    if (std::find(std::begin(kValued), std::end(kValued), flag) == std::end(kValued))
      throw std::invalid_argument("unknown flag " + flag);
    if (i + 1 >= argc) throw std::invalid_argument(flag + " needs a value");
    // The next argument is the value even if it starts with a dash, which lets "--x -6,0" work.
    const std::string value = argv[++i];
    try {
      if (flag == "--seeds") o.seeds = Positive(flag, value, 1);
      else if (flag == "--first-seed") o.firstSeed = Positive(flag, value, 0);
      else if (flag == "--rack") o.rackSeeds = Positive(flag, value, 0);
      else if (flag == "--threads") o.threads = Positive(flag, value, 1);
      else if (flag == "--spread") o.spread = std::stof(value);
      else if (flag == "--spot") o.spot = std::stof(value);
      else if (flag == "--oil") o.oil = std::stof(value);
      else if (flag == "--back-end") o.backEnd = std::stof(value);
      else if (flag == "--hook") o.hook = std::stof(value);
      else if (flag == "--pin-friction") o.pinFriction = std::stof(value);
      else if (flag == "--pin-bounce") o.pinBounce = std::stof(value);
      else if (flag == "--x") o.xs = Numbers(value);
      else if (flag == "--angle") o.angles = Numbers(value);
      else if (flag == "--class") o.classes = Classes(value);
      else if (flag == "--opponent") o.opponents = Whole(flag, value, 1, 6);
      else if (flag == "--difficulty") o.difficulties = Whole(flag, value, 0, 3);
      else if (flag == "--human") o.human = std::stof(value);
    } catch (const std::invalid_argument& e) {
      // rfind from position 0 tests for a prefix. It picks out the conversion functions' messages
      // that begin with their own name, so "--seeds abc" reports "--seeds: not a number: abc".
      const std::string what = e.what();
      // std::stoi and std::stof name only themselves.
      if (what.rfind("sto", 0) == 0) throw std::invalid_argument(flag + ": not a number: " + value);
      // Messages from the helpers above already say what was wrong and go on unchanged.
      throw;
    }
  }
  return o;
}

}  // namespace lanelab
