#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

// The share and rate buttons. Both use the game's store page: `link` when a
// scene sets it, else the "storePage" setting. Sharing goes through the
// device's share sheet; on the desktop the text is copied to the clipboard
// and a short notice says so.
class ShareAndRate final : public platform::Component {
 public:
  std::string subject = "Game Text";
  std::string link;  // empty: the store-page setting

  static constexpr const char* kChooserTitle = "Share Via";
  static constexpr const char* kCopiedNotice = "Link copied to the clipboard";
  static constexpr const char* kNotSharedNotice = "Sharing is not available here";
  static constexpr float kNoticeSeconds = 2.5f;  // real time, so a paused game shows it too

  // For a button: shares `subject` and the link once this frame is over.
  void OnAndroidTextSharingClick();
  // For a button: opens the store page.
  void RateUs();
  // The link shared and opened.
  std::string Link() const;
  // What the notice shows now; empty when none is up.
  const std::string& notice() const { return notice_; }

  void Update() override;
  void OnGUI() override;

 private:
  platform::Sequence ShareAtEndOfFrame();
  std::string notice_;
  double noticeUntil_ = 0;
};
