/*
 * Opens or shares one link and reports the outcome of a share in a timed notice. The share
 * sequence sets the text and its end time, Update clears the text once that time has come, and
 * OnGUI draws only while there is text.
 */
#include "util/ShareAndRate.h"

#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/Share.h"
#include "platform/services/Web.h"
#include "platform/ui/Gui.h"
#include "util/UtilSettings.h"

using namespace platform;

REGISTER_COMPONENT(ShareAndRate) {
  r.field("subject", &ShareAndRate::subject)
      .field("link", &ShareAndRate::link)
      .method("OnAndroidTextSharingClick", &ShareAndRate::OnAndroidTextSharingClick)
      .method("RateUs", &ShareAndRate::RateUs);
}

std::string ShareAndRate::Link() const { return link.empty() ? UtilSettings::StorePageLink() : link; }

void ShareAndRate::OnAndroidTextSharingClick() { StartSequence(ShareAtEndOfFrame()); }

Sequence ShareAndRate::ShareAtEndOfFrame() {
  co_await EndOfFrame();
  bool copied = Share::Text(subject, Link(), kChooserTitle);
  notice_ = copied ? kCopiedNotice : kNotSharedNotice;
  // A second share while a notice is up replaces the text and restarts the 2.5 seconds.
  noticeUntil_ = Time::realtimeSinceStartup() + kNoticeSeconds;
}

void ShareAndRate::RateUs() { Web::OpenURL(Link()); }

void ShareAndRate::Update() {
  if (!notice_.empty() && Time::realtimeSinceStartup() >= noticeUntil_) notice_.clear();
}

// A dark strip low in the middle of the screen, over everything else.
void ShareAndRate::OnGUI() {
  if (notice_.empty()) return;
  // Sizes are for a screen 640 high: at 1280x720 `s` is 1.125, so the strip is 495 by 54 with its
  // top at 596.25.
  const float s = static_cast<float>(Input::screenHeight()) / 640;
  const float W = static_cast<float>(Input::screenWidth()), H = static_cast<float>(Input::screenHeight());
  const Rect strip{W / 2 - 220 * s, H - 110 * s, 440 * s, 48 * s};
  GUI::Box(strip);
  GUIStyle style;
  style.fontSize = static_cast<int>(22 * s);
  style.bold = true;
  GUI::Label(strip, notice_, style);
}
