// The `--input` file: each malformed event is refused naming the file and
// the event, and timed debug actions apply at the first frame at or after
// their time.
#include "platform/app/InputScript.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/DebugActions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"

namespace apptest {
namespace {
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A target for the script's "set" events: an int that a "Class.field=VALUE" text can reach by name
// once it is registered below.
struct ScriptFlags {
  static int half;
};
// The timed test expects this 1 while its event at 0.1 is still waiting, and 2 once that event has
// applied.
int ScriptFlags::half = 1;
// Runs during static initialisation, so the name is known before a test applies a script. The bool
// has no use of its own; it only gives the lambda an initialiser to run in.
const bool kRegistered = [] {
  platform::Statics::AddFlag("ScriptFlags.half", &ScriptFlags::half);
  return true;
}();

class InputScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Debug::SetEcho(false);
    platform::Runtime::Get().Reset();
    // Cleared after the reset, so the log starts empty even if the reset itself writes to it.
    // Tests below count entries exactly, and one left over would shift both the counts and the
    // indexes they read.
    platform::Debug::Clear();
  }
  void TearDown() override { platform::Runtime::Get().Reset(); }
};

struct BadScript {
  const char* what;
  // Must be well-formed JSON: the test runs json::parse on it first, which throws on a syntax
  // error, so script.parse would never see the row. Only the meaning of the events may be wrong.
  std::string text;
  std::vector<const char*> mentions;
};
// gtest finds this overload through the argument's namespace and prints a failing row by its short
// name instead of as raw bytes.
void PrintTo(const BadScript& b, std::ostream* os) { *os << b.what; }

// WithParamInterface adds the parameter without a second testing::Test base, which TestWithParam
// would bring in beside the one from InputScriptTest.
class InputScriptErrors : public InputScriptTest, public ::testing::WithParamInterface<BadScript> {};

TEST_P(InputScriptErrors, NameTheFileAndTheEvent) {
  platform::InputScript script;
  std::string error;
  // "match.json" is only a label here, since the JSON comes from memory. It has to return in the
  // error, as the next check shows.
  EXPECT_FALSE(script.parse(json::parse(GetParam().text), "match.json", &error));
  EXPECT_THAT(error, HasSubstr("match.json"));
  for (const char* m : GetParam().mentions) EXPECT_THAT(error, HasSubstr(m));
}

// Each row expects all of its mentions in the one error. Events count from 0: in OutOfOrder the
// time 0.5 follows 1, so the second entry is at fault and the text says "event 1". The lambda at
// the end turns `what` into the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, InputScriptErrors,
    ::testing::Values(
        BadScript{"NotAList", R"({"t": 0})", {"list"}},
        BadScript{"NoTime", R"([{"key": "down", "name": "space"}])", {"event 0", "\"t\""}},
        BadScript{"NegativeTime", R"([{"t": -1, "key": "down", "name": "space"}])", {"event 0", "\"t\""}},
        BadScript{"OutOfOrder",
                  R"([{"t": 1, "key": "down", "name": "space"}, {"t": 0.5, "key": "up", "name": "space"}])",
                  {"event 1", "time order"}},
        BadScript{"TouchPhase", R"([{"t": 0, "touch": "pressed", "id": 0, "x": 1, "y": 1}])",
                  {"event 0", "began, moved, ended, canceled"}},
        BadScript{"TouchWithoutId", R"([{"t": 0, "touch": "began", "x": 1, "y": 1}])", {"\"id\""}},
        BadScript{"TouchWithoutPosition", R"([{"t": 0, "touch": "began", "id": 0, "x": 1}])", {"\"x\" and \"y\""}},
        BadScript{"TouchFarOff", R"([{"t": 0, "touch": "began", "id": 0, "x": 1e9, "y": 1}])", {"out of range"}},
        BadScript{"KeyPhase", R"([{"t": 0, "key": "pressed", "name": "space"}])", {"down or up"}},
        BadScript{"UnknownKey", R"([{"t": 0, "key": "down", "name": "warp"}])", {"\"warp\""}},
        BadScript{"KeyNameNotText", R"([{"t": 0, "key": "down", "name": 5}])", {"event 0", "key name"}},
        BadScript{"JoystickLength", R"([{"t": 0, "joystick": [1]}])", {"[horizontal, vertical]"}},
        BadScript{"AxesNotNumbers", R"([{"t": 0, "axes": ["left", 0]}])", {"[horizontal, vertical]"}},
        BadScript{"SetNotText", R"([{"t": 0, "set": true}])", {"Class.field=VALUE"}},
        BadScript{"PlaceWithoutAt", R"([{"t": 0, "place": "Ball"}])", {"\"at\""}},
        BadScript{"PushBadVelocity", R"([{"t": 0, "push": "Ball", "velocity": [0, 0]}])", {"\"velocity\""}},
        BadScript{"AppPhase", R"([{"t": 0, "app": "minimise"}])", {"event 0", "pause or resume"}},
        BadScript{"UnknownEvent", R"([{"t": 0, "jump": true}])", {"event 0", "unknown event"}},
        // A value is copied while it is read, which recurses per level.
        BadScript{"DeeplyNestedValue",
                  R"([{"t": 0, "touch": "began", "id": 0, "x": )" + std::string(100000, '[') +
                      std::string(100000, ']') + R"(, "y": 1}])",
                  {"nested deeper than"}}),
    [](const auto& info) { return std::string(info.param.what); });

// The app sent away and brought back, as a minimise and restore would.
TEST_F(InputScriptTest, AppPauseAndResumeApplyAtTheirTime) {
  platform::InputScript script;
  std::string error;
  ASSERT_TRUE(script.parse(json::parse(R"([{"t": 0.5, "app": "pause"}, {"t": 1.0, "app": "resume"}])"), "in", &error))
      << error;
  // The argument is the script's time so far. At 0.4 nothing is due, and at 0.5 the pause applies
  // because the bound is inclusive. Both 0.5 and 1.0 are exact in a float, so rounding cannot blur
  // the equal case.
  script.applyDue(0.4f);
  EXPECT_FALSE(platform::Application::paused());
  script.applyDue(0.5f);
  EXPECT_TRUE(platform::Application::paused());
  script.applyDue(1.0f);
  EXPECT_FALSE(platform::Application::paused());
}

TEST_F(InputScriptTest, UnreadableOrMalformedFileNamesTheFile) {
  platform::InputScript script;
  std::string error;
  EXPECT_FALSE(script.load("/nonexistent/input.json", &error));
  EXPECT_THAT(error, HasSubstr("/nonexistent/input.json"));
  // The process id keeps test processes running at the same time from writing and removing each
  // other's file.
  auto path = std::filesystem::temp_directory_path() / ("pitchside-input-" + std::to_string(getpid()) + ".json");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before load() opens it. The text stops inside an object, so the file can be read but is
  // not valid JSON.
  std::ofstream(path) << R"([{"t": 0, )";
  EXPECT_FALSE(script.load(path.string(), &error));
  EXPECT_THAT(error, HasSubstr(path.string()));
  EXPECT_THAT(error, HasSubstr("JSON"));
  std::filesystem::remove(path);
  // A folder opens like a file and throws on the first read.
  EXPECT_FALSE(script.load(std::filesystem::temp_directory_path().string(), &error));
  EXPECT_THAT(error, HasSubstr("directory"));
}

TEST_F(InputScriptTest, TimedSetAndPlaceApplyAtTheFirstFrameAtOrAfterTheirTime) {
  platform::GameObject* ball = platform::CreateObject("Ball");
  ball->transform()->setPosition({1, 1, 1});
  platform::InputScript script;
  std::string error;
  // Two events share the time 2.0, which parses: only a time earlier than the one before it is out
  // of order. The unknown object and the unknown field parse too, because names are looked up when
  // an event applies.
  ASSERT_TRUE(script.parse(json::parse(R"([
    {"t": 0.1, "set": "ScriptFlags.half=2"},
    {"t": 2.0, "place": "Ball", "at": [20, 0.2, 36.5]},
    {"t": 2.0, "place": "Nobody", "at": [0, 0, 0]},
    {"t": 3.0, "set": "ScriptFlags.nothing=1"}])"),
                           "script", &error))
      << error;
  script.applyDue(0.05f);
  EXPECT_EQ(ScriptFlags::half, 1);
  // Due whether times are kept as float or double, since 0.1f is slightly above the decimal 0.1.
  script.applyDue(0.1f);
  EXPECT_EQ(ScriptFlags::half, 2);
  // Just short of 2.0, so neither "place" has been tried: the ball is still at (1, 1, 1) and the
  // empty log shows that "Nobody" has not been looked up.
  script.applyDue(1.99f);
  EXPECT_EQ(ball->transform()->position(), platform::Vector3(1, 1, 1));
  EXPECT_THAT(platform::Debug::Entries(), IsEmpty());
  // No frame falls on 2.0 exactly, so both events of that time apply in this one call: the ball
  // moves, then "Nobody" fails and is logged.
  script.applyDue(2.01f);
  EXPECT_EQ(ball->transform()->position(), platform::Vector3(20, 0.2f, 36.5f));
  // A failed action is a logged error; the run goes on.
  ASSERT_EQ(platform::Debug::Entries().size(), 1u);
  EXPECT_THAT(platform::Debug::Entries()[0].text, HasSubstr("\"Nobody\""));
  // The "set" at 3.0 is still waiting.
  EXPECT_FALSE(script.empty());
  // A long step skips nothing: the event at 3.0 applies at time 10. It fails, yet it is used up
  // like the others, so the script becomes empty and the error is logged once.
  script.applyDue(10);
  EXPECT_TRUE(script.empty());
  ASSERT_EQ(platform::Debug::Entries().size(), 2u);
  EXPECT_THAT(platform::Debug::Entries()[1].text, HasSubstr("ScriptFlags.nothing"));
}

TEST_F(InputScriptTest, PushWithoutPhysicsIsRefused) {
  // The object has to exist, so that the first refusal comes from the absent hook and not from an
  // unknown name.
  platform::CreateObject("Ball");
  std::string error;
  // The hook is reached by reference and shared by the whole process, so it is saved here and put
  // back at the end.
  auto saved = platform::PushVelocityHook();
  platform::PushVelocityHook() = nullptr;
  EXPECT_FALSE(platform::ApplyPush("Ball", {0, 0, 6}, &error));
  EXPECT_THAT(error, HasSubstr("\"Ball\""));
  EXPECT_FALSE(platform::ApplyPush("Nobody", {0, 0, 6}, &error));
  EXPECT_THAT(error, HasSubstr("\"Nobody\""));
  // The checks above are EXPECTs, which carry on after a failure. An ASSERT would return early,
  // skip this line and leave the hook null for later tests.
  platform::PushVelocityHook() = saved;
}

}  // namespace
}  // namespace apptest
