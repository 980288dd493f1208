// The screenshot key: where the files go, how they are numbered, and names
// that would leave their folder.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "UtilFixture.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "util/CaptureScreenshot.h"

namespace {
namespace fs = std::filesystem;

bool LoggedAnError() {
  // Scans the whole log, not just what was added since the last call, so one refusal keeps this
  // true until the log is cleared. That is why the refused rows stand last in the folder table.
  for (const platform::LogEntry& e : platform::Debug::Entries())
    if (e.error) return true;
  return false;
}

class CaptureScreenshotTest : public UtilFixture {
 protected:
  void SetUp() override {
    UtilFixture::SetUp();
    // The process id and the test's name keep test runs in parallel processes out of each other's
    // folders.
    dataDir = fs::temp_directory_path() / ("pitchside-shots-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A killed run can leave files behind under a reused process id, and they would shift the
    // numbering the tests expect.
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    platform::Application::SetDataDir(dataDir.string());
  }
  void TearDown() override {
    // The overload with an error code does not throw, so a failed cleanup cannot skip the base
    // TearDown.
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    UtilFixture::TearDown();
  }
  // The fields are set only after AddComponent, so tests run a frame before they read them back;
  // by then an empty path has become "Screenshots".
  CaptureScreenshot* Make(const std::string& path = "", const std::string& fileName = "Screenshot") {
    auto* c = platform::CreateObject("ScreenshotKey")->AddComponent<CaptureScreenshot>();
    c->path = path;
    c->fileName = fileName;
    return c;
  }
  fs::path dataDir;
};

TEST_F(CaptureScreenshotTest, TheDefaultFolderIsMadeInTheDataDir) {
  CaptureScreenshot* c = Make();
  Frames(1);
  EXPECT_EQ(c->path, "Screenshots");
  EXPECT_EQ(fs::path(c->NextFreeFile()), dataDir / "Screenshots" / "Screenshot-0.png");
  EXPECT_TRUE(fs::is_directory(dataDir / "Screenshots"));
}

struct FolderCase {
  const char* given;
  const char* expected;  // under the data dir
  bool refused;
};

TEST_F(CaptureScreenshotTest, ARelativeFolderStaysInTheDataDir) {
  // "Shots/../../up" looks harmless at its start, but the first ".." only cancels "Shots" and the
  // second climbs out of the data dir. A refused folder falls back to the default one.
  const FolderCase cases[] = {
      {"", "Screenshots", false},
      {"Shots/Today", "Shots/Today", false},
      {"../../elsewhere", "Screenshots", true},
      {"Shots/../../up", "Screenshots", true},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.given);
    // Empties the data dir for each row, so a folder made by the row before cannot satisfy the
    // is_directory check.
    SetUp();
    CaptureScreenshot* shot = Make(c.given);
    Frames(1);
    EXPECT_EQ(shot->path, c.expected);
    EXPECT_EQ(fs::path(shot->NextFreeFile()).parent_path(), dataDir / c.expected);
    EXPECT_TRUE(fs::is_directory(dataDir / c.expected));
    EXPECT_EQ(LoggedAnError(), c.refused);
    TearDown();
  }
}

struct NameCase {
  const char* given;
  const char* base;  // "" when refused
};

TEST_F(CaptureScreenshotTest, AFileNameLosesItsExtensionAndNeverLeavesTheFolder) {
  // Only the last extension goes, so "shot.final.png" keeps "shot.final". Both kinds of slash are
  // refused, and so is a name like ".png" that has nothing left once its extension is gone.
  const NameCase cases[] = {
      {"Screenshot", "Screenshot"},  {"shot.final.png", "shot.final"}, {"goal.png", "goal"},
      {"../evil", ""},               {"..", ""},                       {"sub/shot.png", ""},
      {"sub\\shot", ""},             {".png", ""},                     {"", ""},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.given);
    EXPECT_EQ(ScreenshotBaseName(c.given), c.base);
  }
  // The component turns the empty "refused" result into its default name, so a capture always has
  // a name to use.
  CaptureScreenshot* shot = Make("", "../../outside.png");
  Frames(1);
  EXPECT_EQ(shot->fileName, CaptureScreenshot::kDefaultName);
  EXPECT_EQ(fs::path(shot->NextFreeFile()).parent_path(), dataDir / "Screenshots");
}

TEST_F(CaptureScreenshotTest, TheNextFreeNumberFollowsTheFilesAlreadyThere) {
  CaptureScreenshot* shot = Make();
  Frames(1);
  // Each stream is a temporary that closes at the end of its statement, so both files are on disk
  // before the search starts. With 0 and 1 taken, the search gives 2 and the capture leaves fileNo
  // at 3.
  for (int n : {0, 1}) std::ofstream(dataDir / "Screenshots" / ("Screenshot-" + std::to_string(n) + ".png")) << "x";
  EXPECT_EQ(fs::path(shot->NextFreeFile()), dataDir / "Screenshots" / "Screenshot-2.png");
  shot->Capture();  // headless: nothing is drawn, but the number moves on
  EXPECT_EQ(shot->fileNo, 3);
}

TEST_F(CaptureScreenshotTest, KCapturesOncePerPress) {
  CaptureScreenshot* shot = Make();
  Frames(1);
  platform::InputFeed::KeyDown("k");
  // Three frames with the key held must count as one press, taking fileNo from 0 to 1.
  Frames(3);
  platform::InputFeed::KeyUp("k");
  // This frame lets the release register; without it the next KeyDown would not be a new press.
  Frames(1);
  EXPECT_EQ(shot->fileNo, 1);
  platform::InputFeed::KeyDown("k");
  Frames(1);
  EXPECT_EQ(shot->fileNo, 2);
}

}  // namespace
