// The real match, headless with the bot, counted allocation by allocation:
// once play is under way, the UI pass (layout, touches, every OnGUI) and the
// bot's look at the screen allocate nothing a frame. This program counts every
// operator new of its process, so it is a program of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/app/App.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace {
long gAllocations = 0;
bool gCounting = false;
}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (gCounting) ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (gCounting) ++gAllocations;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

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
    gCounting = InWindow();
    *before = gAllocations;
    inner();
  };
  to = [inner = to, into, before] {
    inner();
    if (gCounting) *into += gAllocations - *before;
    gCounting = false;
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
