// The real match, headless with the bot, counted allocation by allocation:
// once play is under way, the UI pass (layout, touches, every OnGUI) and the
// bot's look at the screen allocate nothing a frame. This program counts every
// operator new of its process, so it is a program of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CountedAllocations.h"
#include "platform/app/App.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace {
using namespace platform;

constexpr long kFrom = 3000, kFrames = 600;  // play under way, as the match benchmark counts

struct Counts {
  long bot = 0, gui = 0;
  long framesSeen = 0;
} gCounts;
bool gWrapped = false;

bool InWindow() {
  const long f = Time::frameCount();
  return f >= kFrom && f < kFrom + kFrames;
}

// Counts from the start of `from` to the end of `to` (the same hook or two).
void CountBetween(std::function<void()>& from, std::function<void()>& to, long* into) {
  auto before = std::make_shared<long>(0);
  from = [inner = from, before] {
    counted_allocations::on = InWindow();
    *before = counted_allocations::count;
    inner();
  };
  to = [inner = to, into, before] {
    inner();
    if (counted_allocations::on) *into += counted_allocations::count - *before;
    counted_allocations::on = false;
  };
}

void EndOfFrame() {
  if (!gWrapped) {  // the app sets its input hook after the modules start
    gWrapped = true;
    FrameHooks& h = Runtime::Get().hooks;
    CountBetween(h.pollInput, h.pollInput, &gCounts.bot);
    CountBetween(h.beginGUI, h.endGUI, &gCounts.gui);  // the layout, every OnGUI, the finished list
  }
  if (InWindow()) ++gCounts.framesSeen;
}

TEST(MatchAllocations, TheUiPassAndTheBotAllocateNothingInAFrameOfPlay) {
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
  EXPECT_EQ(gCounts.gui, 0) << "allocations of the UI pass in " << kFrames << " frames of play";
  EXPECT_EQ(gCounts.bot, 0) << "allocations of the input and the bot in " << kFrames << " frames of play";
}

}  // namespace
