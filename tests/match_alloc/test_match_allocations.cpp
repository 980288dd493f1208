// The real match, headless with the bot, counted allocation by allocation:
// once play is under way, a frame allocates nothing outside the physics step
// (its contact bookkeeping still does) unless it writes a log line (a tackle,
// a goal kick: real events): the scripts, the sequences, the animation, the
// UI pass (layout, touches, every OnGUI), the bot's look and its taps. The
// animation, the UI pass and the bot are held at zero on their own too, to
// say where a fault is. This program counts every operator new of its
// process, so it is a program of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CountedAllocations.h"
#include "platform/app/App.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace {
using namespace platform;

constexpr long kFrom = 3000, kFrames = 600;  // play under way, as the match benchmark counts

struct Counts {
  long quietFrames = 0;  // outside the physics step, in frames that log nothing
  long physics = 0, animate = 0, bot = 0, gui = 0;
  long framesSeen = 0;
} gCounts;
long gAtLastEnd = -1;       // the count when the last frame ended
long gPhysicsAtLastEnd = 0;  // the physics count then
size_t gLoggedAtLastEnd = 0;

size_t Logged() { return Debug::Entries().size() + Debug::DroppedCount(); }
bool gWrapped = false;

bool InWindow() {
  const long f = Time::frameCount();
  return f >= kFrom && f < kFrom + kFrames;
}

// Counts from the start of `from` to the end of `to` (the same hook or two).
void CountBetween(std::function<void()>& from, std::function<void()>& to, long* into) {
  auto before = std::make_shared<long>(0);
  from = [inner = from, before] {
    *before = counted_allocations::count;
    inner();
  };
  to = [inner = to, into, before] {
    inner();
    if (InWindow()) *into += counted_allocations::count - *before;
  };
}

void EndOfFrame() {
  if (!gWrapped) {  // the app sets its input hook after the modules start
    gWrapped = true;
    FrameHooks& h = Runtime::Get().hooks;
    CountBetween(h.pollInput, h.pollInput, &gCounts.bot);
    CountBetween(h.physicsStep, h.physicsStep, &gCounts.physics);
    CountBetween(h.animate, h.animate, &gCounts.animate);
    CountBetween(h.beginGUI, h.endGUI, &gCounts.gui);  // the layout, every OnGUI, the finished list
  }
  // From the end of the frame before to the end of this one: all of it.
  if (InWindow() && gAtLastEnd >= 0) {
    ++gCounts.framesSeen;
    if (Logged() == gLoggedAtLastEnd)
      gCounts.quietFrames += counted_allocations::count - gAtLastEnd - (gCounts.physics - gPhysicsAtLastEnd);
  }
  gAtLastEnd = counted_allocations::count;
  gPhysicsAtLastEnd = gCounts.physics;
  gLoggedAtLastEnd = Logged();
}

TEST(MatchAllocations, OutsideThePhysicsStepAFrameOfPlayAllocatesNothing) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("pitchside-alloc-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  RegisterAppModule({"alloc-count",
                     [](const Options&, std::string*) {
                       Runtime::Get().hooks.endFrame = EndOfFrame;
                       return true;
                     },
                     nullptr});
  std::vector<std::string> args = {"pitchside", "--headless", "--scene", "MatchScene", "--autoplay", "--seed", "1",
                                   "--set", "GameManager.isQuickMatch=true", "--data-dir", data.string(),
                                   "--frames", std::to_string(kFrom + kFrames + 10)};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ASSERT_EQ(RunApp(static_cast<int>(args.size()), argv.data()), 0);
  std::filesystem::remove_all(data);

  EXPECT_EQ(gCounts.framesSeen, kFrames);
  EXPECT_EQ(gCounts.quietFrames, 0) << "allocations outside the physics step in " << kFrames
                                     << " frames of play, the frames that log a line left out";
  EXPECT_EQ(gCounts.animate, 0) << "allocations of the animation in " << kFrames << " frames of play";
  EXPECT_EQ(gCounts.gui, 0) << "allocations of the UI pass in " << kFrames << " frames of play";
  EXPECT_EQ(gCounts.bot, 0) << "allocations of the input and the bot in " << kFrames << " frames of play";
}

}  // namespace
