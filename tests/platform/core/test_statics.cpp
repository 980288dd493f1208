// Class-wide flags: `--set Class.field=VALUE` writes them by name, a bad
// name or value is refused with a message, and a reset restores the defaults.
#include "platform/core/Statics.h"

#include <gmock/gmock.h>

#include "CoreFixture.h"

namespace coretest {
namespace {
using ::testing::HasSubstr;

struct Flags {
  static bool paused;
  static int teamIndex;
  static float speed;
  static std::string teamName;
};
// The tests compare against these defaults as literals after a reset and after a refused value, so
// a change here must be made there too.
bool Flags::paused = false;
int Flags::teamIndex = 3;
float Flags::speed = 1.5f;
std::string Flags::teamName = "Home";

// Runs during static initialization, before any test. It must stay below the definitions above:
// within one file they are initialized in order, so teamName is already built when its address is
// handed over.
const bool kRegistered = [] {
  platform::Statics::AddFlag("Flags.paused", &Flags::paused);
  platform::Statics::AddFlag("Flags.teamIndex", &Flags::teamIndex);
  platform::Statics::AddFlag("Flags.speed", &Flags::speed);
  platform::Statics::AddFlag("Flags.teamName", &Flags::teamName);
  return true;
}();

using StaticsTest = EngineTest;

TEST_F(StaticsTest, SetWritesEachKindAndResetRestoresTheDefaults) {
  std::string error;
  EXPECT_TRUE(platform::Statics::Apply("Flags.paused=true", &error)) << error;
  EXPECT_TRUE(platform::Statics::Apply("Flags.teamIndex=-12", &error)) << error;
  EXPECT_TRUE(platform::Statics::Apply("Flags.speed=0.25", &error)) << error;
  EXPECT_TRUE(platform::Statics::Apply("Flags.teamName=Brazil=BRA", &error)) << error;
  EXPECT_TRUE(Flags::paused);
  EXPECT_EQ(Flags::teamIndex, -12);
  // 0.25 and 1.5 are exact in binary, so plain equality works for the float.
  EXPECT_EQ(Flags::speed, 0.25f);
  EXPECT_EQ(Flags::teamName, "Brazil=BRA");  // the first '=' splits
  EXPECT_EQ(platform::Statics::Find("Flags.teamIndex")->get(), -12);

  rt().Reset();
  EXPECT_FALSE(Flags::paused);
  EXPECT_EQ(Flags::teamIndex, 3);
  EXPECT_EQ(Flags::speed, 1.5f);
  EXPECT_EQ(Flags::teamName, "Home");
}

// One refused assignment and a fragment its message must contain, so the rest of the wording stays
// free to change.
struct BadSet {
  const char* assignment;
  const char* mentions;
};

class StaticsRefusal : public EngineTest, public ::testing::WithParamInterface<BadSet> {};

TEST_P(StaticsRefusal, LeavesTheFlagAndSaysWhy) {
  std::string error;
  EXPECT_FALSE(platform::Statics::Apply(GetParam().assignment, &error));
  EXPECT_THAT(error, HasSubstr(GetParam().mentions));
  // These hold only if each case starts from the defaults; a value left over from another test
  // would fail here too.
  EXPECT_FALSE(Flags::paused);
  EXPECT_EQ(Flags::teamIndex, 3);
  EXPECT_EQ(Flags::speed, 1.5f);
}

// The rows cover a missing '=', an unknown name, text of the wrong kind, an empty number, one
// beyond a 32-bit int (largest 2147483647), and nan and inf, which the standard float parsers
// accept and so need refusing on purpose.
INSTANTIATE_TEST_SUITE_P(Table, StaticsRefusal,
                         ::testing::Values(BadSet{"Flags.paused", "Class.field=VALUE"},
                                           BadSet{"Flags.nothing=1", "\"Flags.nothing\""},
                                           BadSet{"Flags.paused=yes", "\"yes\""},
                                           BadSet{"Flags.teamIndex=2.5", "\"2.5\""},
                                           BadSet{"Flags.teamIndex=", "Flags.teamIndex"},
                                           BadSet{"Flags.teamIndex=99999999999", "99999999999"},
                                           BadSet{"Flags.speed=fast", "\"fast\""},
                                           BadSet{"Flags.speed=nan", "\"nan\""},
                                           BadSet{"Flags.speed=inf", "\"inf\""}));

TEST_F(StaticsTest, FlagsShowUnderTheirNames) {
  bool found = false;
  // The listing is searched by name, so its order does not matter; if the flag is not listed,
  // found stays false.
  for (auto& s : platform::Statics::All())
    if (s.name == "Flags.teamName") found = s.classFlag && s.get() == "Home";
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace coretest
