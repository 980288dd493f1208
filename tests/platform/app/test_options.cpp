// The command line: every option parses into Options, and a bad one is
// refused with one line naming it.
#include "platform/app/Options.h"

#include <gmock/gmock.h>

namespace apptest {
namespace {
using ::testing::HasSubstr;

// Builds an argv as main would get it, with the program's name first. `args` is taken by value
// because argv needs writable characters, and the pointers are collected only after the insert,
// which may move the strings. Both vectors die on return, so nothing kept in `o` may point into
// them. There is no null entry after the last argument; the count marks the end.
bool Parse(std::vector<std::string> args, platform::Options* o, std::string* error) {
  args.insert(args.begin(), "pitchside");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return platform::ParseOptions(static_cast<int>(argv.size()), argv.data(), o, error);
}

TEST(Options, EveryOptionParses) {
  platform::Options o;
  std::string error;
  // All the options go in one command line, so this also shows that none of them swallows or
  // upsets its neighbour.
  ASSERT_TRUE(Parse({"--headless", "--dt", "0.02", "--scene", "MatchScene", "--frames", "120", "--seconds", "3",
                     "--seed", "9", "--data-dir", "/tmp/d", "--input", "in.json", "--autoplay", "--set",
                     "Manager.pause=true", "--place", "Ball=20,0.2,36.5", "--push", "Ball=0,0,-6", "--ads", "nofill",
                     "--quick-half", "--clock", "2024-06-01T20:00:00", "--dump", "-", "--trace", "t.jsonl",
                     "--every", "10", "--screenshot", "s.png", "--at", "1.5", "--size", "2400x1080"},
                    &o, &error))
      << error;
  EXPECT_TRUE(o.headless);
  EXPECT_FLOAT_EQ(o.dt, 0.02f);
  EXPECT_EQ(o.scene, "MatchScene");
  EXPECT_EQ(o.frames, 120);
  // `seconds` is an optional and is dereferenced unchecked, which holds only because --seconds is
  // in the arguments above.
  EXPECT_FLOAT_EQ(*o.seconds, 3);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.inputFile, "in.json");
  EXPECT_TRUE(o.has("--autoplay"));  // options the game's modules add
  ASSERT_EQ(o.sets.size(), 1u);
  EXPECT_EQ(o.sets[0], "Manager.pause=true");
  ASSERT_EQ(o.places.size(), 1u);
  EXPECT_EQ(o.places[0].name, "Ball");
  // "Ball=20,0.2,36.5" gives the name before the '=' and three numbers in x, y, z order. --push
  // takes the same form, with a velocity as its value.
  EXPECT_EQ(o.places[0].value, platform::Vector3(20, 0.2f, 36.5f));
  ASSERT_EQ(o.pushes.size(), 1u);
  EXPECT_EQ(o.pushes[0].value, platform::Vector3(0, 0, -6));
  EXPECT_EQ(o.value("--ads"), "nofill");
  EXPECT_TRUE(o.has("--quick-half"));
  EXPECT_EQ(o.clock, "2024-06-01T20:00:00");
  EXPECT_EQ(o.dumpFile, "-");
  EXPECT_EQ(o.traceFile, "t.jsonl");
  EXPECT_EQ(o.traceEvery, 10);
  ASSERT_EQ(o.screenshots.size(), 1u);
  EXPECT_EQ(o.screenshots[0].file, "s.png");
  EXPECT_FLOAT_EQ(o.screenshots[0].at, 1.5f);
  // Width comes first, as in the text "2400x1080".
  EXPECT_EQ(o.size, std::make_pair(2400, 1080));
}

TEST(Options, DefaultsAndNamesWithEquals) {
  platform::Options o;
  std::string error;
  // Only --place is given, so every other field read below still holds its default.
  ASSERT_TRUE(Parse({"--place", "Goal=Left=1,2,3"}, &o, &error)) << error;
  EXPECT_FALSE(o.headless);
  EXPECT_FLOAT_EQ(o.dt, 1.0f / 60);
  EXPECT_EQ(o.traceEvery, 30);
  EXPECT_FALSE(o.has("--ads"));
  // The second argument is the fallback for an option that was not given.
  EXPECT_EQ(o.value("--ads", "fill"), "fill");
  EXPECT_FALSE(o.frames.has_value());
  EXPECT_EQ(o.places[0].name, "Goal=Left");  // the last '=' splits
}

struct BadArgs {
  std::vector<std::string> args;
  // Must appear in the error exactly as written here, including any quotes and escapes.
  const char* mentions;
};
// The table below has no name generator, so gtest numbers its rows. Printing the arguments is what
// tells a reader which row failed.
void PrintTo(const BadArgs& b, std::ostream* os) {
  for (auto& a : b.args) *os << a << " ";
}

class OptionErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(OptionErrors, RefusedWithOneLineNamingTheOption) {
  platform::Options o;
  std::string error;
  EXPECT_FALSE(Parse(GetParam().args, &o, &error));
  EXPECT_THAT(error, HasSubstr(GetParam().mentions));
  // The rule matters most for the rows whose own argument holds a newline, as the error repeats
  // that argument.
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

// The rows cover unknown names, missing or empty values, text that is not a number, values out of
// range and a wrong number of parts: "Ball=1,2" has one number too few, "Ball=1,2,3,4" one too
// many, and "=1,2,3" has no name. "10x10" is well formed but still refused for its size. In the
// last row the byte FF is expected as two backslashes and xFF, while a newline becomes one
// backslash and n.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionErrors,
    ::testing::Values(BadArgs{{"--bogus"}, "\"--bogus\""}, BadArgs{{"--frames"}, "--frames"},
                      BadArgs{{"--frames", "ten"}, "--frames"}, BadArgs{{"--frames", "-3"}, "--frames"},
                      BadArgs{{"--seconds", "soon"}, "--seconds"}, BadArgs{{"--dt", "0"}, "--dt"},
                      BadArgs{{"--dt", "5"}, "--dt"}, BadArgs{{"--seed", "-1"}, "--seed"},
                      BadArgs{{"--scene", ""}, "--scene"}, BadArgs{{"--set", "Manager.pause"}, "--set"},
                      BadArgs{{"--place", "Ball=1,2"}, "--place"}, BadArgs{{"--place", "=1,2,3"}, "--place"},
                      BadArgs{{"--push", "Ball=1,2,3,4"}, "--push"}, BadArgs{{"--push", "Ball=a,b,c"}, "--push"},
                      BadArgs{{"--ads", "maybe"}, "--ads"}, BadArgs{{"--ads"}, "--ads"},
                      BadArgs{{"--every", "0"}, "--every"}, BadArgs{{"--size", "1280"}, "--size"},
                      BadArgs{{"--size", "10x10"}, "--size"}, BadArgs{{"--size", "1280x720x3"}, "--size"},
                      BadArgs{{"--dump"}, "--dump"}, BadArgs{{"--at", "-1"}, "--at"},
                      BadArgs{{"--data-dir", ""}, "--data-dir"},
                      // Echoed text is quoted: a newline or a stray byte keeps to the one line.
                      BadArgs{{"--bo\ngus"}, "\"--bo\\ngus\""}, BadArgs{{"--x\xFF"}, "\"--x\\\\xFF\""}));

TEST(Options, AnAddedOptionParsesChecksAndShowsInTheUsage) {
  // Options are added to a list shared by the process and must be there before parsing, or the
  // name is refused like any unknown one. Nothing here takes them out again, so later tests in the
  // same run still see them.
  platform::AddOption({"--team-colour", "NAME", "the kit colour of the human side",
                       [](const std::string& v, std::string* error) {
                         // The check returns true to accept the text. On false it must have filled
                         // *error, because that sentence reaches the caller unchanged, as the
                         // comparison with "green" below shows.
                         if (v == "red" || v == "blue") return true;
                         *error = "--team-colour takes red or blue";
                         return false;
                       }});
  // An empty value name makes this a flag: it takes no text, so the --headless that follows it
  // below is parsed as an option of its own. With no text to judge, the check can be null.
  platform::AddOption({"--no-crowd", "", "an empty stadium", nullptr});
  platform::Options o;
  std::string error;
  ASSERT_TRUE(Parse({"--team-colour", "red", "--no-crowd", "--headless"}, &o, &error)) << error;
  EXPECT_EQ(o.value("--team-colour"), "red");
  EXPECT_TRUE(o.has("--no-crowd"));
  EXPECT_EQ(o.value("--no-crowd", "x"), "");  // a flag holds no text
  EXPECT_TRUE(o.headless);
  platform::Options refused;
  EXPECT_FALSE(Parse({"--team-colour", "green"}, &refused, &error));
  EXPECT_EQ(error, "--team-colour takes red or blue");
  EXPECT_FALSE(Parse({"--team-colour"}, &refused, &error));
  EXPECT_THAT(error, HasSubstr("--team-colour"));
  // The usage line joins the option and its value name with a space.
  EXPECT_THAT(platform::UsageText(), HasSubstr("--team-colour NAME"));
  EXPECT_THAT(platform::UsageText(), HasSubstr("an empty stadium"));
}

TEST(Options, ScreenshotsPairWithTheirTimes) {
  platform::Options o;
  std::string error;
  // The first --at follows a.png and times it. The second finds a.png already timed, so its 3
  // waits for the next screenshot, b.png. Nothing is left over for c.png.
  ASSERT_TRUE(Parse({"--screenshot", "a.png", "--at", "1", "--at", "3", "--screenshot", "b.png", "--screenshot",
                     "c.png"},
                    &o, &error))
      << error;
  ASSERT_EQ(o.screenshots.size(), 3u);
  EXPECT_EQ(o.screenshots[0].file, "a.png");
  EXPECT_FLOAT_EQ(o.screenshots[0].at, 1);
  EXPECT_EQ(o.screenshots[1].file, "b.png");  // an --at before its screenshot
  EXPECT_FLOAT_EQ(o.screenshots[1].at, 3);
  EXPECT_FLOAT_EQ(o.screenshots[2].at, 0);  // untimed: the first frame
}

TEST(Options, UsageListsEveryOption) {
  std::string usage = platform::UsageText();
  // The list is kept by hand, so a new option is checked only once it is added here. It includes
  // --autoplay, --ads and --quick-half, which this test does not register, so they must be in
  // place before it runs.
  for (const char* opt : {"--headless", "--dt", "--scene", "--seconds", "--frames", "--seed", "--data-dir", "--input",
                          "--autoplay", "--set", "--place", "--push", "--ads", "--quick-half", "--clock", "--dump",
                          "--trace", "--every", "--screenshot", "--at", "--help"})
    EXPECT_THAT(usage, HasSubstr(opt));
}

}  // namespace
}  // namespace apptest
