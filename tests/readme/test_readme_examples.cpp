// The README's "Adding a component" and "Adding a scene" examples, taken
// from the README by the build: the component is compiled into this program
// as written, and the scene loads with it, sets its fields and resolves its
// reference.
#include <gmock/gmock.h>

#include "match/CornerFlag.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace {
using namespace platform;

class ReadmeExamples : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Runtime::Get().Reset();
    Debug::Clear();
  }
  void TearDown() override { Runtime::Get().Reset(); }
};

TEST_F(ReadmeExamples, TheSceneLoadsWithTheComponent) {
  std::string error;
  ASSERT_TRUE(Runtime::Get().LoadSceneNow(README_SCENE, &error)) << error;
  GameObject* corner = Find("Corner");
  ASSERT_NE(corner, nullptr);
  auto* flag = corner->GetComponent<CornerFlag>();
  ASSERT_NE(flag, nullptr);
  EXPECT_FLOAT_EQ(flag->sway, 8);
  ASSERT_TRUE(flag->ball) << "\"ball\": \"Ball\" names no object";
  EXPECT_EQ(flag->ball->name, "Ball");
  Runtime::Get().Frame(1.0f / 60);  // the ball sits on the flag: it leans
  EXPECT_NEAR(corner->transform()->localEulerAngles().z, 8, 1e-3);
  flag->Invoke("Wave", 0);
  Runtime::Get().Frame(1.0f / 60);
  ASSERT_FALSE(Debug::Entries().empty());
  EXPECT_EQ(Debug::Entries().back().text, "the corner flag waves");
}

}  // namespace
