// A pinned fingerprint of one scripted headless match: the bot plays 40 s of
// quick halves with a fixed seed, and a hash of what happened (scene, clock,
// score, the state of play, the ball to the centimetre, once a second) must
// equal the pinned value. A behaviour change shows here even when two runs
// of the same build agree with each other. Positions are rounded to 1 cm so
// the sanitized and the Release build (which agree bit for bit today) keep
// one value should they ever differ in the last bits.
//
// A change of behaviour on purpose re-pins kPinned in the same commit and
// says why; the failure prints the new value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

constexpr uint64_t kPinned = 10672700295787198859ull;

// FNV-1a over the text of the quantised facts.
uint64_t Fnv(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

long Centimetres(const json& v) { return v.is_number() ? std::lround(v.get<double>() * 100) : 0; }

std::string Facts(const json& line) {
  std::ostringstream s;
  const json& g = line["game"];
  s << line["frame"] << ' ' << line["scene"] << ' ' << g.value("GameTime", -1) << ' ' << g.value("IsFirstHalf", false)
    << ' ' << g.value("IsGameReady", false) << ' ' << g.value("playerTeamGoals", -1) << '-'
    << g.value("opponentTeamGoals", -1) << ' ' << g.value("OpponentMadeFoul", false)
    << g.value("PlayerMadeFoul", false);
  const json& ball = line["ball"];
  if (ball.is_object()) {
    s << " ball " << ball["lastOwnerTag"] << ' ' << !ball["owner"].is_null();
    for (const json& c : ball["position"]) s << ' ' << Centimetres(c);
  }
  return s.str();
}

TEST(GoldenMatch, TheScriptedMatchKeepsItsFingerprint) {
  Program run(TempDir("golden"), {"--headless", "--scene", "MatchScene", "--autoplay", "--quick-half", "--seed", "5",
                                  "--seconds", "40"});
  run.Trace(60);
  const Result r = run.GoChecked();
  ASSERT_EQ(r.trace.size(), 40u) << r.stderrText;
  std::string all;
  for (const json& line : r.trace) all += Facts(line) + "\n";
  const uint64_t hash = Fnv(all);
  EXPECT_EQ(hash, kPinned) << "the scripted match changed: if on purpose, pin " << hash
                           << "ull and say why in the commit. The facts hashed:\n"
                           << all;
}

}  // namespace
