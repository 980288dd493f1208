// The real program, run headless: the dump and its keys, the trace, the
// debug options, and the exit codes with one clear line on stderr.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace apptest {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// What one run of the program left behind. The code stays -1 unless the process exited normally.
struct Outcome {
  int code = -1;
  std::string out, err;
};

// A file that is missing gives an empty string and no error, so callers find out through their own
// check of the size or the JSON.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Makes one word of `s` for the shell. Nothing is special inside single quotes except the quote
// itself, so each one closes the string, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// A newline at the end adds no empty line, so "a\n" counts as one and an empty text as none. Blank
// lines in between do count.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream s(text);
  for (std::string line; std::getline(s, line);) out.push_back(line);
  return out;
}

std::string Fixture(const std::string& name) { return std::string(PITCHSIDE_SOURCE_DIR) + "/tests/fixtures/" + name; }

// Runs the built program through the shell, each test in a temporary folder of its own that holds
// the data dir, the captured output and any files the test writes.
class Binary : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised names hold slashes
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders. What an earlier run may have left under the same name is removed first.
    dir_ = fs::temp_directory_path() / ("pitchside-app-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override {
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Runs the program with `args`; the data dir is the test's own unless given.
  Outcome Start(std::vector<std::string> args, bool ownDataDir = true) {
    if (ownDataDir) {
      args.push_back("--data-dir");
      args.push_back((dir_ / "data").string());
    }
    // `env_` goes in unquoted so that the shell splits it into a command and its arguments. It has
    // to end with a space, or it would run into the program's path.
    std::string cmd = env_ + Quote(PITCHSIDE_BINARY);
    for (auto& a : args) cmd += " " + Quote(a);
    fs::path out = dir_ / "stdout", err = dir_ / "stderr";
    // The two streams go to separate files, so a test can ask for an empty stdout beside a message
    // on stderr. Input comes from /dev/null, so the program cannot wait on the terminal.
    cmd += " >" + Quote(out.string()) + " 2>" + Quote(err.string()) + " </dev/null";
    int status = std::system(cmd.c_str());
    Outcome r;
    // std::system returns a wait status, not the exit code, so the code has to be unpacked from
    // it.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    return r;
  }

  // Runs the dump fixture for ten frames with the dump on stdout. The whole of stdout is parsed,
  // so one stray line printed beside the dump fails the test.
  json Dump(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--scene", Fixture("core_dump_scene.json"), "--frames", "10",
                                     "--dump", "-"};
    // The extra options come last, and a repeated one replaces the value above: the tests of
    // --seconds pass a larger --frames this way.
    args.insert(args.end(), extra.begin(), extra.end());
    Outcome r = Start(args);
    EXPECT_EQ(r.code, 0) << r.err;
    // With exceptions off, bad JSON comes back as a discarded value, which the next check reports
    // along with the text.
    json j = json::parse(r.out, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << "stdout is not just the dump:\n" << r.out;
    return j;
  }

  // Finds the first object of that name, or null. The pointer leads into `dump`, so the dump must
  // outlive it.
  static const json* Object(const json& dump, const std::string& name) {
    for (auto& o : dump["objects"])
      if (o["name"] == name) return &o;
    return nullptr;
  }

  static void ExpectPosition(const json& dump, const std::string& name, double x, double y, double z) {
    // A missing object ends this helper only; the test that called it goes on.
    const json* o = Object(dump, name);
    ASSERT_NE(o, nullptr) << name;
    const json& p = (*o)["position"];
    EXPECT_NEAR(p[0].get<double>(), x, 1e-5) << name;
    EXPECT_NEAR(p[1].get<double>(), y, 1e-5) << name;
    EXPECT_NEAR(p[2].get<double>(), z, 1e-5) << name;
  }

  std::string env_;  // a prefix such as "env -u DISPLAY "
  fs::path dir_;
};

TEST_F(Binary, DumpHoldsEveryKeyOfTheDumpTable) {
  json d = Dump();
  for (const char* key : {"scene", "frame", "time", "realtime", "timeScale", "game", "statics", "objects", "ball",
                          "gui", "log", "store", "listener"})
    EXPECT_TRUE(d.contains(key)) << key;
  EXPECT_EQ(d["scene"], "core_dump_scene");
  EXPECT_EQ(d["frame"], 10);
  EXPECT_NEAR(d["time"].get<double>(), 10.0 / 60, 1e-4);
  EXPECT_NEAR(d["realtime"].get<double>(), 10.0 / 60, 1e-4);
  EXPECT_EQ(d["timeScale"], 1.0);
  EXPECT_TRUE(d["game"].is_object());
  EXPECT_TRUE(d["statics"].is_object());
  EXPECT_TRUE(d["gui"].is_array());
  EXPECT_TRUE(d["log"].is_array());
  EXPECT_TRUE(d["store"].contains("int"));
  EXPECT_TRUE(d["store"].contains("string"));
  EXPECT_TRUE(d["listener"].contains("volume"));
  EXPECT_TRUE(d["listener"].contains("paused"));

  std::vector<std::string> names;
  for (auto& o : d["objects"]) {
    for (const char* key : {"name", "tag", "active", "position", "euler", "components"})
      EXPECT_TRUE(o.contains(key)) << o.dump() << " lacks " << key;
    names.push_back(o["name"]);
  }
  // Checks the order as well as the names, and that inactive objects such as Bench are listed too.
  EXPECT_THAT(names, ::testing::ElementsAre("Pitch", "CentreSpot", "Ball", "Bench"));
  const json* ball = Object(d, "Ball");
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ((*ball)["tag"], "Ball");
  EXPECT_NEAR((*ball)["euler"][1].get<double>(), 90, 1e-3);
  EXPECT_NEAR((*ball)["position"][1].get<double>(), 0.2, 1e-6);
  EXPECT_EQ((*Object(d, "Bench"))["active"], false);
  EXPECT_NEAR((*Object(d, "CentreSpot"))["position"][1].get<double>(), 0.1, 1e-6);
}

TEST_F(Binary, SetPlaceAndTimedInputActions) {
  json d = Dump({"--set", "Manager.pause=true", "--place", "Pitch=1,2,3"});
  EXPECT_EQ(d["statics"]["Manager.pause"], true);
  ExpectPosition(d, "Pitch", 1, 2, 3);
  // CentreSpot is at height 0.1 in the plain dump, so with Pitch placed at height 2 it has to be
  // at 2.1.
  ExpectPosition(d, "CentreSpot", 1, 2.1, 3);  // carried along

  json timed = Dump({"--input", Fixture("core_input.json")});
  ExpectPosition(timed, "Ball", 20, 0.2, 36.5);
}

// One command line the program must refuse, with the pieces of text its message must hold.
// Arguments that start with @ stand for paths known only when the test runs.
struct BadRun {
  const char* what;
  std::vector<std::string> args;
  std::vector<const char*> mentions;
};
// googletest finds this by the type's namespace and prints the case's name; without it a failure
// would show the struct as raw bytes.
void PrintTo(const BadRun& b, std::ostream* os) { *os << b.what; }

class BinaryErrors : public Binary, public ::testing::WithParamInterface<BadRun> {};

TEST_P(BinaryErrors, ExitNonZeroWithOneClearLine) {
  std::vector<std::string> args = GetParam().args;
  for (auto& a : args) {
    if (a == "@broken") a = Fixture("core_broken_scene.json");
    if (a == "@dump") a = Fixture("core_dump_scene.json");
    if (a == "@file/sub") {
      // No folder can be made below a plain file, whatever rights the tests run with. The
      // temporary stream closes at the end of the statement, so the file exists before the program
      // starts.
      std::ofstream(dir_ / "file") << "not a folder";
      a = (dir_ / "file" / "sub").string();
    }
  }
  // A row that brings its own --data-dir must not get the test's folder appended after it.
  bool ownDataDir = std::find(args.begin(), args.end(), "--data-dir") == args.end();
  Outcome r = Start(args, ownDataDir);
  EXPECT_NE(r.code, 0);
  // The count is exact, so a second message, such as a follow-on error from the teardown, fails
  // the case too.
  auto lines = Lines(r.err);
  ASSERT_EQ(lines.size(), 1u) << r.err;
  EXPECT_THAT(lines[0], StartsWith("pitchside: "));
  for (const char* m : GetParam().mentions) EXPECT_THAT(lines[0], HasSubstr(m));
  // A refused run prints nothing on stdout, where a reader might take it for a dump.
  EXPECT_EQ(r.out, "");
}

// The last argument turns `what` into the end of the test's name, so it must be unique in the
// table and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BinaryErrors,
    ::testing::Values(
        BadRun{"BadOption", {"--headless", "--frames", "1", "--warp"}, {"\"--warp\""}},
        BadRun{"BadValue", {"--headless", "--frames", "many"}, {"--frames"}},
        BadRun{"MissingScene", {"--headless", "--frames", "1", "--scene", "NoSuchScene"}, {"\"NoSuchScene\""}},
        BadRun{"BrokenScene",
               {"--headless", "--frames", "1", "--scene", "@broken"},
               {"core_broken_scene.json", "object \"Goal\"", "\"NoSuchComponent\""}},
        BadRun{"UnwritableDataDir",
               {"--headless", "--frames", "1", "--scene", "@dump", "--data-dir", "@file/sub"},
               {"data dir", "file/sub"}},
        BadRun{"MissingInputFile",
               {"--headless", "--frames", "1", "--scene", "@dump", "--input", "/nonexistent/in.json"},
               {"/nonexistent/in.json"}},
        BadRun{"UnknownFlag",
               {"--headless", "--frames", "1", "--scene", "@dump", "--set", "Nope.flag=1"},
               {"--set", "\"Nope.flag\""}},
        BadRun{"PlaceOfAMissingObject",
               {"--headless", "--frames", "1", "--scene", "@dump", "--place", "Nobody=1,2,3"},
               {"--place", "\"Nobody\""}}),
    [](const auto& info) { return std::string(info.param.what); });

// Error exits after the match scene has loaded tear down like a clean quit:
// the README's exit code, never a crash in the scene's teardown.
struct LateFailure {
  // Here the exact exit code matters: 2 for an option that names no object, 3 for an output file
  // that cannot be written.
  const char* what;
  std::vector<std::string> args;
  int code;
};
void PrintTo(const LateFailure& f, std::ostream* os) { *os << f.what; }

class LateFailures : public Binary, public ::testing::WithParamInterface<LateFailure> {};

TEST_P(LateFailures, ExitWithTheReadmeCode) {
  std::vector<std::string> args = {"--headless", "--frames", "2", "--scene", "MatchScene"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  Outcome r = Start(args);
  EXPECT_EQ(r.code, GetParam().code) << r.err;
  // Anything else the teardown prints to stderr would raise this count.
  EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LateFailures,
    ::testing::Values(LateFailure{"PlaceNamingNothing", {"--place", "Nobody=1,2,3"}, 2},
                      LateFailure{"PushNamingNothing", {"--push", "Nobody=1,2,3"}, 2},
                      LateFailure{"UnwritableDump", {"--dump", "/nonexistent/dir/d.json"}, 3},
                      LateFailure{"UnwritableTrace", {"--trace", "/nonexistent/dir/t.jsonl"}, 3}),
    [](const auto& info) { return std::string(info.param.what); });

// No display and no offscreen run asked for: SDL would fall back to a
// driver that shows nothing and the game would play unseen.
TEST_F(Binary, AWindowedRunWithoutADisplayExitsFive) {
  // SDL_VIDEODRIVER is removed as well, because a value inherited from the shell running the tests
  // would choose a driver by name.
  env_ = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
  Outcome r = Start({"--frames", "3"});
  EXPECT_EQ(r.code, 5) << r.err;
  EXPECT_THAT(r.err, HasSubstr("pitchside: no display"));
  EXPECT_THAT(r.err, HasSubstr("--headless"));
  // Asked for by name, the offscreen driver draws without a screen.
  env_ = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ";
  // Only code 5 is ruled out, so the test does not depend on the offscreen run succeeding on this
  // machine.
  EXPECT_NE(Start({"--frames", "3"}).code, 5);
}

// A window's start paints its first pictures on a worker thread meanwhile:
// a run over after its first frame, or one whose window fails, still ends
// with the thread done and its own exit code.
TEST_F(Binary, AWindowedStartEndsCleanlyWhereverItStops) {
  // SDL's dummy audio driver lets the run start on a machine without a sound device.
  env_ = "env SDL_AUDIODRIVER=dummy ";
  for (const char* scene : {"Splash", "MatchScene"}) {
    Outcome r = Start({"--scene", scene, "--frames", "1"});
    EXPECT_EQ(r.code, 0) << scene << ": " << r.err;
    // A run can exit with 0 and still have logged an error, so stderr is searched as well.
    EXPECT_EQ(r.err.find("error"), std::string::npos) << scene << ": " << r.err;
  }
  env_ = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
  // The same start with no display, so that the window is what fails.
  EXPECT_EQ(Start({"--scene", "Splash", "--frames", "1"}).code, 5);
}

// A played match written by --record plays back with --input alone (its
// seed, screen and frame times come with it) to the same end state, the
// bot's taps and stick included. `windowed`: recorded in a window, whose
// frame times vary.
// The objects that carry behaviour. A window poses the skeletons and their
// meshes for drawing every frame; a headless run has nothing to draw.
json PlayingObjects(const json& objects) {
  json out = json::array();
  for (const json& o : objects) {
    // Starts false, so an object without components is left out, just like one with nothing but
    // MeshRenderers.
    bool behaves = false;
    for (const json& c : o["components"]) behaves = behaves || c["type"] != "MeshRenderer";
    if (behaves) out.push_back(o);
  }
  return out;
}

class Recording : public Binary, public ::testing::WithParamInterface<bool> {};

TEST_P(Recording, PlaysBackHeadlessToTheSameDump) {
  const bool windowed = GetParam();
  const std::string rec = (dir_ / "rec.json").string(), a = (dir_ / "a.json").string(),
                    b = (dir_ / "b.json").string();
  std::vector<std::string> args = {"--scene", "MatchScene", "--autoplay", "--quick-half", "--seconds", "12",
                                   "--record", rec, "--dump", a};
  // The headless run has a fixed seed. The windowed one is given none, so its replay depends on
  // the seed written to the recording.
  if (!windowed) args.insert(args.begin(), {"--headless", "--seed", "4"});
  Outcome played = Start(args);
  ASSERT_EQ(played.code, 0) << played.err;
  json recording = json::parse(ReadFile(rec), nullptr, false);
  ASSERT_TRUE(recording.is_object()) << ReadFile(rec);
  EXPECT_TRUE(recording["seed"].is_number_unsigned());
  ASSERT_FALSE(recording["events"].empty()) << "the bot's taps and stick were not recorded";
  // The scene and --quick-half are given again, but not --autoplay, --seed or --seconds: the taps,
  // the seed and the length of the run have to come from the recording.
  Outcome replayed = Start({"--headless", "--scene", "MatchScene", "--quick-half", "--input", rec, "--dump", b});
  ASSERT_EQ(replayed.code, 0) << replayed.err;
  json first = json::parse(ReadFile(a), nullptr, false), second = json::parse(ReadFile(b), nullptr, false);
  ASSERT_TRUE(first.is_object() && second.is_object());
  // Numbers are compared exactly, without a tolerance, since a replay that takes the same steps
  // with the same input must end on the same values.
  EXPECT_EQ(first["frame"], second["frame"]);
  EXPECT_EQ(first["realtime"], second["realtime"]);
  EXPECT_EQ(first["game"], second["game"]);
  EXPECT_EQ(first["ball"], second["ball"]);
  // A window also moves bones and meshes for drawing, which the headless replay does not, so only
  // the objects that carry behaviour are compared.
  if (windowed) { EXPECT_EQ(PlayingObjects(first["objects"]), PlayingObjects(second["objects"])); }
  else EXPECT_EQ(first["objects"], second["objects"]);
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndWindowed, Recording, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Windowed" : "Headless"; });

TEST_F(Binary, ARecordingWithABadHeaderIsRefusedNamingTheField) {
  const fs::path rec = dir_ / "rec.json";
  // The text is valid JSON, so the refusal has to come from checking the field and not from the
  // parser.
  std::ofstream(rec) << R"({"seed": 1, "steps": [[10, 0]], "events": []})";
  Outcome r = Start({"--headless", "--scene", Fixture("core_dump_scene.json"), "--input", rec.string()});
  EXPECT_EQ(r.code, 2);
  EXPECT_THAT(r.err, HasSubstr("\"steps\""));
}

TEST_F(Binary, EveryScreenshotAskedForIsSaved) {
  const std::string a = (dir_ / "a.png").string(), b = (dir_ / "b.png").string();
  // Thirty frames of 0.05 s make 1.5 s, which is past both requested times. Each --at belongs to
  // the --screenshot before it.
  Outcome r = Start({"--scene", Fixture("core_dump_scene.json"), "--dt", "0.05", "--frames", "30", "--screenshot", a,
                     "--at", "0.2", "--screenshot", b, "--at", "1"});
  EXPECT_EQ(r.code, 0) << r.err;
  for (const std::string& f : {a, b}) {
    const std::string png = ReadFile(f);
    // A PNG opens with eight signature bytes, the second to fourth of which spell "PNG". The size
    // check also keeps substr from throwing on an empty string.
    ASSERT_GT(png.size(), 8u) << f << " was not saved";
    EXPECT_EQ(png.substr(1, 3), "PNG") << f;
  }
}

TEST_F(Binary, HelpListsTheOptions) {
  // Help is asked for alone, without even the data dir.
  Outcome r = Start({"--help"}, false);
  EXPECT_EQ(r.code, 0);
  for (const char* opt : {"--headless", "--scene", "--frames", "--seconds", "--seed", "--data-dir", "--input", "--set",
                          "--place", "--push", "--dump", "--trace", "--every", "--help"})
    EXPECT_THAT(r.out, HasSubstr(opt));
  EXPECT_EQ(r.err, "");
}

TEST_F(Binary, TraceWritesALineEveryNFrames) {
  fs::path trace = dir_ / "trace.jsonl";
  Outcome r = Start({"--headless", "--scene", Fixture("core_dump_scene.json"), "--frames", "10", "--trace", trace.string(),
                 "--every", "3"});
  ASSERT_EQ(r.code, 0) << r.err;
  auto lines = Lines(ReadFile(trace));
  // Ten frames with a line every third give frames 3, 6 and 9: none for the start and none for the
  // leftover tenth.
  ASSERT_EQ(lines.size(), 3u);
  int expectFrame = 3;
  for (auto& line : lines) {
    json j = json::parse(line, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << line;
    for (const char* key : {"frame", "time", "scene", "game", "ball", "log"}) EXPECT_TRUE(j.contains(key)) << key;
    EXPECT_EQ(j["frame"], expectFrame);
    EXPECT_EQ(j["scene"], "core_dump_scene");
    expectFrame += 3;
  }
}

TEST_F(Binary, SecondsCountFramesTimesDt) {
  // 0.5 s at 0.1 s a frame is 5 frames. The limit of 1000 replaces the usual ten, so that the
  // seconds are what end the run.
  json d = Dump({"--frames", "1000", "--seconds", "0.5", "--dt", "0.1"});
  EXPECT_EQ(d["frame"], 5);
}

// An hour and a half at the headless default of 1/60 is exactly that many frames.
TEST_F(Binary, LongRunsStopOnTheirFrame) {
  // 5400 s times 60 is 324000 frames, below the limit of 400000. A clock that gathered rounding
  // errors over so many steps could stop a frame early or late.
  json d = Dump({"--frames", "400000", "--seconds", "5400"});
  EXPECT_EQ(d["frame"], 324000);
  EXPECT_NEAR(d["realtime"].get<double>(), 5400.0, 1e-3);
}

}  // namespace
}  // namespace apptest
