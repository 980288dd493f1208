// Ten minutes of a random thumb on the match scene, through the real program:
// taps, drags and held touches all over the screen (most of them where the
// joystick and the buttons are), keys pressed and held, the stick and the
// axes thrown about. The match must take it: no crash, no NaN in the state,
// the ball never leaves the stadium.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

constexpr double kSeconds = 600;
constexpr double kDt = 0.1;  // coarse: the sanitized program is slow, and the game plays at it
constexpr std::uint32_t kSeed = 15015;
constexpr double kStadiumX = 70, kStadiumZ = 50, kBelowGround = -1;

// The HUD's pause button (top right) opens a panel whose MENU leaves the
// match; the monkey keeps off it so the whole run stays on the pitch.
// Pixels from the bottom left, with a margin.
constexpr double kPauseLeft = kScreenW - 90 * kScreenH / kDesignH, kPauseBottom = kScreenH - 90 * kScreenH / kDesignH;

// Draws from mt19937 directly, so the script is the same with every standard library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : g_(seed) {}
  double Real(double lo, double hi) { return lo + (hi - lo) * (g_() / 4294967296.0); }
  int Int(int n) { return static_cast<int>(g_() % static_cast<std::uint32_t>(n)); }
  bool Chance(double p) { return Real(0, 1) < p; }

 private:
  std::mt19937 g_;
};

struct Point {
  double x, y;
};

Point Somewhere(Dice& d) {
  for (;;) {
    Point p;
    const int where = d.Int(10);
    if (where < 4) p = {d.Real(960, kScreenW - 1), d.Real(0, 360)};      // the button cluster
    else if (where < 7) p = {d.Real(0, kScreenW / 2), d.Real(0, 360)};   // the joystick's quarter
    else p = {d.Real(0, kScreenW - 1), d.Real(0, kScreenH - 1)};          // anywhere
    if (!(p.x > kPauseLeft && p.y > kPauseBottom)) return p;
  }
}

json MonkeyScript(std::uint32_t seed) {
  Dice d(seed);
  const std::vector<std::string> keys = {"space", "left", "right", "up", "down", "w", "a", "s",
                                         "d",     "escape", "back", "return", "tab"};
  json events = json::array();
  double freeAt[5] = {0, 0, 0, 0, 0};  // each finger is lifted before it lands again
  for (double t = 0.2; t < kSeconds - 3; t += d.Real(0.05, 0.5)) {
    const int kind = d.Int(10);
    if (kind < 5) {  // a touch: a tap, a drag or a hold, sometimes cancelled
      const int id = d.Int(5);
      if (t <= freeAt[id]) continue;
      Point p = Somewhere(d);
      events.push_back({{"t", t}, {"touch", "began"}, {"id", id}, {"x", p.x}, {"y", p.y}});
      const double hold = d.Chance(0.5) ? d.Real(0.02, 0.15) : d.Real(0.2, 2.5);
      const int moves = d.Chance(0.4) ? d.Int(6) : 0;
      for (int m = 1; m <= moves; ++m) {
        p = {std::clamp(p.x + d.Real(-80, 80), 0.0, kScreenW - 1), std::clamp(p.y + d.Real(-80, 80), 0.0, kScreenH - 1)};
        if (p.x > kPauseLeft && p.y > kPauseBottom) p.x = kPauseLeft - 1;
        events.push_back({{"t", t + hold * m / (moves + 1)}, {"touch", "moved"}, {"id", id}, {"x", p.x}, {"y", p.y}});
      }
      if (d.Chance(0.05)) events.push_back({{"t", t + hold}, {"touch", "canceled"}, {"id", id}});
      else events.push_back({{"t", t + hold}, {"touch", "ended"}, {"id", id}, {"x", p.x}, {"y", p.y}});
      freeAt[id] = t + hold + 0.01;
    } else if (kind < 7) {  // a key pressed and held a while
      const std::string& k = keys[d.Int(static_cast<int>(keys.size()))];
      events.push_back({{"t", t}, {"key", "down"}, {"name", k}});
      events.push_back({{"t", t + d.Real(0.03, 1.5)}, {"key", "up"}, {"name", k}});
    } else if (kind < 9) {
      const double h = d.Chance(0.2) ? 0.0 : d.Real(-1, 1), v = d.Chance(0.2) ? 0.0 : d.Real(-1, 1);
      events.push_back({{"t", t}, {"joystick", {h, v}}});
    } else {
      events.push_back({{"t", t}, {"axes", {d.Real(-1, 1), d.Real(-1, 1)}}});
    }
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const json& a, const json& b) { return a["t"].get<double>() < b["t"].get<double>(); });
  return events;
}

// NaN and infinity reach JSON as null: a number in the reference run that is
// null now is one. Keys are object name, component type and field name.
void CollectNumbers(const json& dump, std::set<std::string>* numeric) {
  for (const json& o : dump["objects"])
    for (const json& c : o["components"])
      for (auto& [field, value] : c["fields"].items())
        if (value.is_number()) numeric->insert(o["name"].get<std::string>() + "/" + c["type"].get<std::string>() + "/" + field);
}

// Every array holding a number holds only numbers (vectors, colours, rects).
void ExpectNoNullInVectors(const json& j, const std::string& where, int* bad) {
  if (j.is_array()) {
    bool number = false, null = false;
    for (const json& e : j) {
      number = number || e.is_number();
      null = null || e.is_null();
    }
    if (number && null && (*bad)++ < 10) ADD_FAILURE() << "NaN in " << where << ": " << j.dump();
  }
  if (j.is_structured())
    for (auto& [k, v] : j.items()) ExpectNoNullInVectors(v, where + "/" + k, bad);
}

bool InsideTheStadium(const json& p) {
  if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) return false;
  return std::fabs(p[0].get<double>()) < kStadiumX && std::fabs(p[2].get<double>()) < kStadiumZ &&
         p[1].get<double>() > kBelowGround;
}

TEST(MatchMonkey, TenMinutesOfRandomTouchesAndKeysLeaveTheMatchSound) {
  const json script = MonkeyScript(kSeed);
  ASSERT_GT(script.size(), 1000u);
  const std::vector<std::string> common = {"--headless", "--scene", "MatchScene", "--seed", "5"};
  std::vector<std::string> args = common;
  args.insert(args.end(), {"--dt", std::to_string(kDt), "--seconds", std::to_string(kSeconds)});
  Program monkey(TempDir("monkey"), args, script);
  monkey.Trace(5);  // every half second
  std::vector<std::string> refArgs = common;
  refArgs.insert(refArgs.end(), {"--frames", "2"});
  Program reference(TempDir("monkey-ref"), refArgs);
  monkey.Start();
  reference.Start();
  const Result ref = reference.Wait();
  const Result r = monkey.Wait();

  ASSERT_EQ(r.exit, 0) << r.stderrText;
  ASSERT_FALSE(r.dump.is_discarded()) << r.stderrText;
  ASSERT_FALSE(ref.dump.is_discarded()) << ref.stderrText;
  EXPECT_NEAR(r.dump["realtime"].get<double>(), kSeconds, 2 * kDt);

  // No NaN: no vector with a hole, no field that was a number gone null.
  int bad = 0;
  ExpectNoNullInVectors(r.dump, "dump", &bad);
  std::set<std::string> wasNumber, isNumber;
  CollectNumbers(ref.dump, &wasNumber);
  CollectNumbers(r.dump, &isNumber);
  for (const json& o : r.dump["objects"])
    for (const json& c : o["components"])
      for (auto& [field, value] : c["fields"].items()) {
        const std::string key = o["name"].get<std::string>() + "/" + c["type"].get<std::string>() + "/" + field;
        if (value.is_null() && wasNumber.count(key) && !isNumber.count(key) && bad++ < 10)
          ADD_FAILURE() << "NaN in " << key;
      }
  for (auto& [name, value] : r.dump["statics"].items())
    if (value.is_null() && ref.dump["statics"][name].is_number()) ADD_FAILURE() << "NaN in statics " << name;
  for (auto& [name, value] : r.dump["game"].items())
    if (value.is_null() && ref.dump["game"][name].is_number()) ADD_FAILURE() << "NaN in game " << name;

  // The ball stays in the stadium all along; the run stays in the match.
  ASSERT_GT(r.trace.size(), kSeconds / kDt / 5 - 2);
  int inMatch = 0, outside = 0;
  for (const json& line : r.trace) {
    ExpectNoNullInVectors(line["ball"], "trace ball at frame " + line["frame"].dump(), &bad);
    if (line["scene"] != "MatchScene" || !line["ball"].is_object()) continue;
    ++inMatch;
    if (!InsideTheStadium(line["ball"]["position"]) && outside++ < 5)
      ADD_FAILURE() << "the ball left the stadium at frame " << line["frame"] << ": " << line["ball"].dump();
  }
  EXPECT_EQ(inMatch, static_cast<int>(r.trace.size())) << "the monkey left the match scene";
  EXPECT_TRUE(r.dump["ball"].is_object() && InsideTheStadium(r.dump["ball"]["position"])) << r.dump["ball"].dump();

  // Nothing a thumb does is an error.
  for (const std::string& e : Errors(r.dump["log"])) ADD_FAILURE() << "error line: " << e;
}

}  // namespace
