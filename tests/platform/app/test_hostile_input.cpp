// Input that once crashed the real program: a folder where a file belongs,
// a scene nested a million levels deep or holding a number past float range,
// and bytes that are not UTF-8 reaching the dump and the trace. Each ends
// with the README's exit code and one line, or plays on with a whole dump.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;
using ::testing::HasSubstr;

std::string Fixture(const std::string& name) { return std::string(PITCHSIDE_SOURCE_DIR) + "/tests/fixtures/" + name; }

std::string Deep(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

struct Refused {
  const char* what;
  std::function<void(const fs::path& dir)> prepare;  // files in the run's folder, before the start
  std::vector<std::string> args;                      // "@" stands for the run's folder
  int exit;
  std::vector<const char*> mentions;
};
void PrintTo(const Refused& r, std::ostream* os) { *os << r.what; }

class HostileFiles : public ::testing::TestWithParam<Refused> {};

TEST_P(HostileFiles, EndWithTheExitCodeAndOneLine) {
  const Refused& c = GetParam();
  const fs::path dir = TempDir(std::string("hostile-") + c.what);
  Program run(dir, {"--headless", "--frames", "2"});
  if (c.prepare) c.prepare(dir);
  std::vector<std::string> args = c.args;
  for (std::string& a : args)
    if (a.starts_with("@")) a = (dir / a.substr(1)).string();
  Result r = run.Args(args).Go();
  EXPECT_EQ(r.exit, c.exit) << r.stderrText;
  EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << r.stderrText;
  EXPECT_THAT(r.stderrText, ::testing::StartsWith("pitchside: "));
  for (const char* m : c.mentions) EXPECT_THAT(r.stderrText, HasSubstr(m));
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

INSTANTIATE_TEST_SUITE_P(
    Table, HostileFiles,
    ::testing::Values(
        Refused{"SceneFileIsAFolder", [](const fs::path& d) { fs::create_directory(d / "Pitch.json"); },
                {"--scene", "@Pitch.json"}, 4, {"Pitch.json", "directory"}},
        Refused{"InputFileIsAFolder", [](const fs::path& d) { fs::create_directory(d / "taps"); },
                {"--scene", Fixture("core_dump_scene.json"), "--input", "@taps"}, 2, {"taps", "directory"}},
        Refused{"SceneNestedAMillionDeep",
                [](const fs::path& d) {
                  Write(d / "Deep.json", R"({"objects": [{"name": "Ball", "extra": )" + Deep(1000000) + "}]}");
                },
                {"--scene", "@Deep.json"}, 4, {"Deep.json", "nested deeper than"}},
        Refused{"InputNestedAMillionDeep",
                [](const fs::path& d) { Write(d / "deep-input.json", "[" + Deep(1000000) + "]"); },
                {"--scene", Fixture("core_dump_scene.json"), "--input", "@deep-input.json"}, 2,
                {"deep-input.json", "nested deeper than"}},
        Refused{"ScenePositionPastFloatRange",
                [](const fs::path& d) {
                  Write(d / "Far.json", R"({"objects": [{"name": "Ball", "position": [0, 1e39, 0]}]})");
                },
                {"--scene", "@Far.json"}, 4, {"Far.json", "object \"Ball\"", "field \"position\""}}),
    [](const auto& info) { return std::string(info.param.what); });

// Bytes that are not UTF-8 go into the dump and the trace escaped as \xNN.
TEST(HostileText, BytesThatAreNotUtf8ReachTheDumpAndTheTraceEscaped) {
  Program run(TempDir("hostile-text"),
              {"--headless", "--frames", "3", "--scene", Fixture("core_dump_scene.json"), "--set",
               "GameManager.playerTeamName=Red\xFF\xFE"});
  // A corrupt settings file: its bytes come back quoted in the logged error.
  Write(run.dir() / "data" / "settings.json", "{\"string\": {\"Team\xC3\": \"x\"}}");
  run.Trace(1);
  Result r = run.Go();
  ASSERT_EQ(r.exit, 0) << r.stderrText;
  ASSERT_FALSE(r.dump.is_discarded()) << r.stderrText;
  EXPECT_EQ(r.dump["game"]["playerTeamName"], "Red\\xFF\\xFE");
  std::vector<std::string> errors = Errors(r.dump["log"]);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("settings.json"));
  EXPECT_THAT(errors[0], HasSubstr("\\xC3"));
  ASSERT_EQ(r.trace.size(), 3u);
  EXPECT_EQ(r.trace[0]["game"]["playerTeamName"], "Red\\xFF\\xFE");
  EXPECT_EQ(Errors(r.trace[0]["log"]), errors);
}

}  // namespace
