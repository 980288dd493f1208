// The services' null backends: what they log, write and refuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/services/Analytics.h"
#include "platform/services/Backends.h"
#include "platform/services/Screen.h"
#include "platform/services/ScreenCapture.h"
#include "platform/services/Share.h"
#include "platform/services/Web.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Runtime::Get().Reset();
    Services::UseNullBackends();
    Application::SetHeadless(true);
    // The process id and the test name keep tests that run side by side out of each other's
    // directory.
    dir = fs::temp_directory_path() / ("pitchside-services-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    Application::SetDataDir(dir.string());
    // Cleared last, so that lines logged by the set-up itself cannot satisfy a test.
    Debug::Clear();
  }
  void TearDown() override {
    // Tests put lambdas into the current backends that refer to their own local variables; these
    // must be replaced before another test calls them.
    Services::UseNullBackends();
    Application::SetDataDir("");
    fs::remove_all(dir);
  }
  // The error flag has to match exactly: by default only plain lines are searched, and an error
  // line is found only when true is passed.
  static bool Logged(const std::string& part, bool error = false) {
    for (auto& e : Debug::Entries())
      if (e.error == error && e.text.find(part) != std::string::npos) return true;
    return false;
  }
  fs::path dir;
};

TEST_F(ServicesTest, OpenUrlOnlyTakesWebLinks) {
  struct Case {
    const char* url;
    bool ok;
  };
  const Case cases[] = {{"https://example.org/pitchside", true}, {"http://example.org", true}, {"HTTPS://X.ORG", true},
                        {"file:///etc/passwd", false},           {"javascript:alert(1)", false},
                        {"https://", false},                     {"", false},
                        {"https://a.org/ x", false},             {"https://a.org/\n", false}};
  for (const Case& c : cases) EXPECT_EQ(Web::OpenURL(c.url), c.ok) << c.url;
  EXPECT_TRUE(Logged("OpenURL: https://example.org/pitchside"));
  EXPECT_TRUE(Logged("refused \"file:///etc/passwd\"", true));
  // A backend that fails is reported as a failure, not a success.
  Application::SetHeadless(false);
  // With headless mode off, the result must follow what the backend returns.
  Services::Current().openUrl = [](const std::string&) { return false; };
  EXPECT_FALSE(Web::OpenURL("https://example.org"));
  EXPECT_TRUE(Logged("could not open", true));
}

TEST_F(ServicesTest, AnalyticsAppendsOneJsonLinePerEvent) {
  EXPECT_TRUE(Analytics::CustomEvent("level_start", {{"V9_", 3}}));
  EXPECT_TRUE(Analytics::CustomEvent("level_half", {{"V9_", 3}}));
  // A raw line break in the name would split the record over two lines, so it has to be written
  // escaped for the count of 3 to hold.
  EXPECT_TRUE(Analytics::CustomEvent("odd \"name\"\n"));
  // Read while the test is still running, so each event must have reached the file by the time
  // CustomEvent returns.
  std::ifstream in(dir / "analytics.jsonl");
  std::vector<nlohmann::json> lines;
  // Each line is parsed on its own, and parse throws on a line that is not complete JSON.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "level_start");
  EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"V9_", 3}}));
  EXPECT_EQ(lines[1]["name"], "level_half");
  EXPECT_EQ(lines[2]["name"], "odd \"name\"\n");
  EXPECT_TRUE(Logged("Analytics: level_start {\"V9_\":3}"));
  // Without a data dir: the debug line only.
  Application::SetDataDir("");
  // The result says whether the event was stored: it is false here although the debug line is
  // still logged.
  EXPECT_FALSE(Analytics::CustomEvent("level_complete", {{"V9_", 4}}));
  EXPECT_TRUE(Logged("Analytics: level_complete"));
}

TEST_F(ServicesTest, ShareLogsAndCopiesOnTheDesktop) {
  // With the null clipboard the link is only logged, and the result is false.
  EXPECT_FALSE(Share::Text("Game Text", "Actual Link"));
  EXPECT_TRUE(Logged("Share (Share Via): Game Text: Actual Link"));
  std::string clip;
  Services::Current().setClipboard = [&](const std::string& t) {
    clip = t;
    return true;
  };
  EXPECT_TRUE(Share::Text("s", "https://example.org"));
  // Only the link goes to the clipboard; the text before it does not.
  EXPECT_EQ(clip, "https://example.org");
  EXPECT_TRUE(Logged("(copied to the clipboard)"));
}

TEST_F(ServicesTest, ScreenSleepTimeout) {
  bool awake = false;
  // The backend gets a plain on or off: the never-sleep value turns it on and the system setting
  // turns it off.
  Services::Current().keepAwake = [&](bool on) { awake = on; };
  Screen::SetSleepTimeout(Screen::kNeverSleep);
  EXPECT_TRUE(awake);
  EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
  Screen::SetSleepTimeout(Screen::kSystemSetting);
  EXPECT_FALSE(awake);
  // The timeout belongs to the state that a Runtime reset puts back to its default.
  Runtime::Get().Reset();
  EXPECT_EQ(Screen::sleepTimeout(), Screen::kSystemSetting);
}

TEST_F(ServicesTest, CaptureWithoutARendererWritesNothing) {
  fs::path file = dir / "shots" / "Screenshot-0.png";
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot(file.string(), 2));
  EXPECT_FALSE(fs::exists(file));
  // A missing renderer is logged as a plain line, whereas an empty file name below is logged as an
  // error.
  EXPECT_TRUE(Logged("nothing captured for " + file.string()));
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot("", 1));
  EXPECT_TRUE(Logged("no file name", true));
}

}  // namespace
}  // namespace platform
