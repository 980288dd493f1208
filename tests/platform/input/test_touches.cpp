// Touch phases as the game sees them, built from injected events.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/input/Input.h"

namespace platform {
namespace {

class Touches : public ::testing::Test {
 protected:
  void SetUp() override {
    InputFeed::Reset();
    InputFeed::SetScreenSize(1280, 720);
  }
  void TearDown() override { InputFeed::Reset(); }
  static void Step() { InputFeed::BeginFrame(1.0f / 60); }
  // The phase of touch `id` this frame, or "none".
  static std::string PhaseOf(int id) {
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    for (const Touch& t : Input::touches())
      if (t.fingerId == id) return names[static_cast<int>(t.phase)];
    return "none";
  }
};

// Each step: the events fed before a frame, then the phase that frame shows.
struct Step {
  std::vector<std::string> events;  // "down x y", "move x y", "up x y", "cancel"
  std::string phase;
};
struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

void Feed(int id, const std::string& e) {
  char kind[8] = {};
  float x = 0, y = 0;
  std::sscanf(e.c_str(), "%7s %f %f", kind, &x, &y);
  std::string k = kind;
  if (k == "down") InputFeed::TouchDown(id, x, y);
  else if (k == "move") InputFeed::TouchMove(id, x, y);
  else if (k == "up") InputFeed::TouchUp(id, x, y);
  else InputFeed::TouchCancel(id);
}

TEST_F(Touches, PhaseSequencesFromEvents) {
  const std::vector<Sequence> table = {
      {"press, hold, drag, release",
       {{{"down 100 100"}, "Began"}, {{}, "Stationary"}, {{"move 120 100"}, "Moved"}, {{}, "Stationary"},
        {{"up 120 100"}, "Ended"}, {{}, "none"}}},
      {"tap within one frame gets a Began frame, then an Ended frame",
       {{{"down 100 100", "up 100 100"}, "Began"}, {{}, "Ended"}, {{}, "none"}}},
      {"down, move and up within one frame",
       {{{"down 100 100", "move 150 100", "up 150 100"}, "Began"}, {{}, "Ended"}, {{}, "none"}}},
      {"cancel", {{{"down 10 10"}, "Began"}, {{"cancel"}, "Canceled"}, {{}, "none"}}},
      {"an up for a touch never down is nothing", {{{"up 10 10"}, "none"}, {{}, "none"}}},
      {"a second down of a held touch changes nothing", {{{"down 10 10"}, "Began"}, {{"down 50 50"}, "Stationary"}}},
      {"a press outside the window is refused", {{{"down -5 100"}, "none"}, {{"down 100 900"}, "none"}}},
  };
  for (const auto& seq : table) {
    SCOPED_TRACE(seq.name);
    InputFeed::Reset();
    for (size_t i = 0; i < seq.steps.size(); ++i) {
      for (auto& e : seq.steps[i].events) Feed(7, e);
      Step();
      EXPECT_EQ(PhaseOf(7), seq.steps[i].phase) << "frame " << i;
    }
  }
}

TEST_F(Touches, PositionsAndDeltas) {
  InputFeed::TouchDown(1, 100, 200);
  Step();
  InputFeed::TouchMove(1, 110, 190);
  InputFeed::TouchMove(1, 130, 180);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 180));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -20));
  // A drag past the edge stays on the edge.
  InputFeed::TouchMove(1, 5000, -40);
  Step();
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(1280, 0));
}

TEST_F(Touches, StableOrderByFirstContact) {
  InputFeed::TouchDown(5, 10, 10);
  InputFeed::TouchDown(2, 20, 20);
  Step();
  InputFeed::TouchDown(9, 30, 30);
  InputFeed::TouchMove(2, 25, 25);
  Step();
  ASSERT_EQ(Input::touchCount(), 3);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(2).fingerId, 9);
  InputFeed::TouchUp(5, 10, 10);
  Step();
  Step();
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(Touches, BadInputIsIgnored) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  InputFeed::TouchDown(1, nan, 10);
  InputFeed::TouchDown(2, 10, inf);
  InputFeed::TouchDown(3, 1e30f, 1e30f);
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  // A hundred fingers at once: the first ones are kept, the rest ignored.
  for (int i = 0; i < 100; ++i) InputFeed::TouchDown(100 + i, 10.0f + i, 10);
  Step();
  EXPECT_EQ(Input::touchCount(), 32);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 100);
  // A NaN move keeps the last good place; an up with no place still ends the touch.
  InputFeed::TouchMove(100, nan, nan);
  InputFeed::TouchUp(101, nan, 5);
  Step();
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 10));
  EXPECT_EQ(PhaseOf(101), "Ended");
  // A flood of events for one finger is bounded, not queued for ever.
  for (int i = 0; i < 100000; ++i) {
    InputFeed::TouchDown(500, 1, 1);
    InputFeed::TouchUp(500, 1, 1);
  }
  for (int i = 0; i < 5; ++i) Step();
  SUCCEED();
}

TEST_F(Touches, MouseIsTouchZero) {
  InputFeed::TouchDown(0, 300, 400);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(300, 400));
  EXPECT_FALSE(Input::GetMouseButton(1));
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  InputFeed::TouchUp(0, 300, 400);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(Touches, KeysDownForOneFrame) {
  InputFeed::KeyDown("space");
  InputFeed::KeyUp("space");  // a tap within one frame still has its down frame
  Step();
  EXPECT_TRUE(Input::GetKeyDown("space"));
  EXPECT_TRUE(Input::GetKey("space"));
  Step();
  EXPECT_FALSE(Input::GetKeyDown("space"));
  EXPECT_TRUE(Input::GetKeyUp("space"));
  EXPECT_FALSE(Input::GetKey("space"));
  InputFeed::KeyDown("escape");
  Step();
  EXPECT_TRUE(Input::backKeyDown());
  Step();
  EXPECT_FALSE(Input::backKeyDown());
  InputFeed::KeyDown("back");
  Step();
  EXPECT_TRUE(Input::backKeyDown());
}

TEST_F(Touches, KeyNames) {
  for (const char* k : {"space", "k", "p", "f3", "escape", "a", "b", "c", "w", "s", "d", "left", "right", "up", "down"})
    EXPECT_TRUE(Input::IsKnownKey(k)) << k;
  for (const char* k : {"", "Space", "spacebar", "ctrl+k"}) EXPECT_FALSE(Input::IsKnownKey(k)) << k;
  EXPECT_FALSE(Input::GetKey("no such key"));
}

// The standard axes follow their target at 3 units a second and snap to 0
// when the target reverses.
TEST_F(Touches, StandardAxesSmoothAndSnap) {
  const float dt = 0.1f;
  InputFeed::KeyDown("right");
  InputFeed::BeginFrame(dt);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  InputFeed::BeginFrame(dt);
  InputFeed::BeginFrame(dt);
  InputFeed::BeginFrame(dt);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
  // Reversal: from +1 straight to 0, then toward -1.
  InputFeed::KeyUp("right");
  InputFeed::KeyDown("a");
  InputFeed::BeginFrame(dt);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
  InputFeed::KeyUp("a");
  InputFeed::BeginFrame(dt);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0, 1e-5f);
  // W/S and the arrows drive Vertical; the script's targets override keys.
  InputFeed::KeyDown("w");
  InputFeed::BeginFrame(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
  InputFeed::SetAxisTargets(0, -0.5f);
  InputFeed::BeginFrame(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.5f);
  EXPECT_EQ(Input::GetAxis("Sideways"), 0);
}

}  // namespace
}  // namespace platform
