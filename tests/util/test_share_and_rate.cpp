// The share and rate buttons and the store-page setting they share.
#include <string>

#include "UtilFixture.h"
#include "platform/core/Debug.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/services/Backends.h"
#include "platform/ui/Gui.h"
#include "util/ShareAndRate.h"
#include "util/UtilSettings.h"

namespace {

// Matches a part of any entry in the log, whatever its position, so it tells that something was
// logged but not when or how often.
bool Logged(const std::string& text) {
  for (const platform::LogEntry& e : platform::Debug::Entries())
    if (e.text.find(text) != std::string::npos) return true;
  return false;
}

class ShareAndRateTest : public UtilFixture {
 protected:
  void SetUp() override {
    UtilFixture::SetUp();
    platform::Services::UseNullBackends();
    sharer = platform::CreateObject("Share")->AddComponent<ShareAndRate>();
  }
  void TearDown() override {
    // A test may have installed a clipboard function that refers to its own local string, which is
    // gone once the test body returns, so the backends are set back before the base TearDown runs.
    platform::Services::UseNullBackends();
    UtilFixture::TearDown();
  }
  ShareAndRate* sharer = nullptr;
};

struct LinkCase {
  const char* stored;
  const char* sceneLink;
  const char* used;
};

TEST_F(ShareAndRateTest, TheLinkIsTheStorePageSettingWhenItIsAWebLink) {
  // The scene's link wins over the stored one, as the last row shows with both set. A stored value
  // that is empty, plain text or of another scheme such as "javascript:" gives way to the default
  // page.
  const LinkCase cases[] = {
      {"", "", UtilSettings::kDefaultStorePage},
      {"https://store.example/pitchside", "", "https://store.example/pitchside"},
      {"Actual Link", "", UtilSettings::kDefaultStorePage},
      {"javascript:alert(1)", "", UtilSettings::kDefaultStorePage},
      {"https://store.example/pitchside", "https://scene.example/page", "https://scene.example/page"},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.stored);
    // One component serves all rows, so Link() has to read the setting on each call and not keep
    // its first answer.
    UtilSettings::storePage.Set(c.stored);
    sharer->link = c.sceneLink;
    EXPECT_EQ(sharer->Link(), c.used);
  }
}

TEST_F(ShareAndRateTest, RateUsOpensTheStorePage) {
  UtilSettings::storePage.Set("https://store.example/pitchside");
  sharer->RateUs();
  EXPECT_TRUE(Logged("OpenURL: https://store.example/pitchside"));
}

// On the desktop the text goes to the clipboard once the frame is over,
// and a notice says so for a while, in real time.
TEST_F(ShareAndRateTest, SharingCopiesAtTheEndOfTheFrameAndSaysSo) {
  std::string clipboard;
  platform::Services::Current().setClipboard = [&](const std::string& text) {
    clipboard = text;
    return true;
  };
  UtilSettings::storePage.Set("https://store.example/pitchside");
  // Called through the registry by its name, so renaming the registered method breaks this test
  // even if the C++ call still compiles.
  platform::ComponentRegistry::Get().find("ShareAndRate")->methods.at("OnAndroidTextSharingClick").call(*sharer);
  EXPECT_EQ(clipboard, "");  // not before the frame ends
  Frames(1);
  EXPECT_EQ(clipboard, "https://store.example/pitchside");
  EXPECT_TRUE(Logged("Share (Share Via): Game Text: https://store.example/pitchside"));
  EXPECT_EQ(sharer->notice(), ShareAndRate::kCopiedNotice);
  // The copy came at the end of the previous frame, so it takes one more frame for the notice to
  // be drawn and recorded.
  Frames(1);
  bool drawn = false;
  for (const auto& r : platform::GuiPass::Records()) drawn |= r.text == ShareAndRate::kCopiedNotice;
  EXPECT_TRUE(drawn);
  platform::Time::setTimeScale(0);
  // The cast cuts off any fraction, so a quotient of 149.9 would give 149 frames; the 2 added
  // covers that loss and leaves one to spare. With the time scale at 0, a notice timed in scaled
  // time would never go away.
  Frames(static_cast<int>(ShareAndRate::kNoticeSeconds / kDt) + 2);
  EXPECT_EQ(sharer->notice(), "");
}

TEST_F(ShareAndRateTest, WithNothingToTakeTheTextTheNoticeSaysSo) {
  // The null backends from SetUp take no text, so the click has to end in the other notice and not
  // claim a copy.
  sharer->OnAndroidTextSharingClick();
  Frames(1);
  EXPECT_EQ(sharer->notice(), ShareAndRate::kNotSharedNotice);
}

}  // namespace
