// The log buffer the dump reads, where its terminal copy goes, and the
// clocks a frame advances.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "CoreFixture.h"

namespace coretest {
namespace {
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace Debug = platform::Debug;
namespace Time = platform::Time;

using DebugLog = EngineTest;

TEST_F(DebugLog, KeepsLinesInOrderWithTheirLevel) {
  Debug::Log("kick-off");
  Debug::LogError("no ball");
  Debug::LogWarning("console only");
  // Three calls but two entries: a warning is not kept in the buffer.
  ASSERT_EQ(Debug::Entries().size(), 2u);
  EXPECT_EQ(Debug::Entries()[0].text, "kick-off");
  EXPECT_FALSE(Debug::Entries()[0].error);
  EXPECT_EQ(Debug::Entries()[1].text, "no ball");
  EXPECT_TRUE(Debug::Entries()[1].error);
}

TEST_F(DebugLog, BufferIsBoundedAndCountsWhatItDrops) {
  // Five lines more than the 20000 the buffer holds, so exactly five are counted as dropped.
  for (int i = 0; i < 20005; ++i) Debug::Log("line");
  EXPECT_EQ(Debug::Entries().size(), 20000u);
  EXPECT_EQ(Debug::DroppedCount(), 5u);
  Debug::Clear();
  EXPECT_THAT(Debug::Entries(), IsEmpty());
  EXPECT_EQ(Debug::DroppedCount(), 0u);
}

TEST_F(DebugLog, EchoGoesToStderrWhenStdoutCarriesTheDump) {
  // SetUp switches the echo off, so it has to be turned on here before there is anything to
  // capture.
  Debug::SetEcho(true);
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  Debug::Log("to stdout");
  Debug::LogError("to stderr");
  // Moves the plain lines only; errors go to stderr already, where the "error: " prefix tells them
  // apart.
  Debug::SetEchoToStderr(true);
  Debug::Log("moved to stderr");
  Debug::SetEchoToStderr(false);
  std::string out = ::testing::internal::GetCapturedStdout();
  std::string err = ::testing::internal::GetCapturedStderr();
  Debug::SetEcho(false);
  EXPECT_EQ(out, "to stdout\n");
  EXPECT_EQ(err, "error: to stderr\nmoved to stderr\n");
}

// Valid sequences pass through untouched, and each byte that is not part of one becomes a visible
// \xNN. The surrogate case encodes U+D800, and the last one U+110000, one past the highest code
// point; both are well formed in their bit pattern but not allowed in UTF-8.
TEST_F(DebugLog, BytesThatAreNotUtf8AreKeptEscaped) {
  struct Case {
    std::string in, kept;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},  // 2, 3, 4 bytes
      {"bad \xFF\xFE end", "bad \\xFF\\xFE end"},
      {"cut \xE2\x82", "cut \\xE2\\x82"},                    // a sequence the text ends inside
      {"lone \x80 tail", "lone \\x80 tail"},                     // a continuation byte alone
      {"overlong \xC0\xAF", "overlong \\xC0\\xAF"},           // '/' in two bytes
      {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
      {"too high \xF4\x90\x80\x80", "too high \\xF4\\x90\\x80\\x80"},
  };
  for (const Case& c : cases) {
    Debug::Clear();
    Debug::LogError(c.in);
    ASSERT_EQ(Debug::Entries().size(), 1u);
    EXPECT_EQ(Debug::Entries()[0].text, c.kept) << c.in;
    // The JSON library's dump throws on invalid UTF-8 by default, so one raw byte left in an entry
    // would make it impossible to write out.
    EXPECT_NO_THROW((void)nlohmann::json(Debug::Entries()[0].text).dump()) << c.in;
  }
}

using Clocks = EngineTest;

TEST_F(Clocks, FrameAdvancesScaledRealAndFixedTime) {
  Frames(4, 0.25f);
  EXPECT_EQ(Time::frameCount(), 4);
  EXPECT_FLOAT_EQ(Time::time(), 1.0f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
  EXPECT_NEAR(platform::Time::State().fixedTime, 1.0f, 1e-4);
  // From here scaled time runs at half speed: two frames add 2 * 0.25 * 0.5 = 0.25 s to reach
  // 1.25, while real time gains the full 0.5 s and reaches 1.5.
  Time::setTimeScale(0.5f);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(Time::time(), 1.25f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.5f);
}

TEST_F(Clocks, FiftyFixedStepsInASecondOfSixtiethFrames) {
  MakeProbe("P");
  // A frame of 1/60 s is shorter than a fixed step of 0.02 s, so some frames run no step: 60
  // updates go with 50 steps.
  Frames(60, 1.0f / 60);
  EXPECT_EQ(Matching("P.FixedUpdate").size(), 50u);
  EXPECT_EQ(Matching("P.Update").size(), 60u);
}

// A float sum of sixtieths is 9 s off after an hour and a half of play
// (592 frames); the clocks keep the sum in double.
TEST_F(Clocks, NinetyMinutesOfSixtiethFramesAddUpToNinetyMinutes) {
  // 324000 frames / 60 per second = 5400 s, which is ninety minutes.
  Frames(324000, 1.0f / 60);
  EXPECT_EQ(Time::frameCount(), 324000);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 5400.0, 1e-3);
  EXPECT_NEAR(Time::State().time, 5400.0, 1e-3);
  EXPECT_NEAR(Time::State().fixedTime, 5400.0, 0.02);  // within one fixed step
}

TEST_F(Clocks, LongFrameOwesAtMostAThirdOfASecondOfSteps) {
  MakeProbe("P");
  // Two seconds would owe 100 steps of 0.02 s. A third of a second holds 16.7 of them, hence the
  // limit of 17, and real time still counts the whole frame.
  Frames(1, 2.0f);
  EXPECT_LE(Matching("P.FixedUpdate").size(), 17u);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.0f);
}

TEST_F(Clocks, NegativeOrNanTimeScaleIsRefused) {
  Time::setTimeScale(0.5f);
  Time::setTimeScale(-1);
  // NaN compares false with everything, so a plain "less than zero" test would let it through.
  // Each refused call logs one error and leaves the scale at 0.5.
  Time::setTimeScale(std::nanf(""));
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_EQ(Errors().size(), 2u);
}

}  // namespace
}  // namespace coretest
