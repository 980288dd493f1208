/*
 * Copies the text to the clipboard through the current backend, then logs the attempt whether or
 * not it worked; the subject and title appear only in the log.
 */
#include "platform/services/Share.h"

#include "platform/core/Debug.h"
#include "platform/services/Backends.h"

namespace platform::Share {
bool Text(const std::string& subject, const std::string& text, const std::string& chooserTitle) {
  bool copied = Services::Current().setClipboard && Services::Current().setClipboard(text);
  Debug::Log("Share (" + chooserTitle + "): " + subject + ": " + text + (copied ? " (copied to the clipboard)" : ""));
  return copied;
}
}  // namespace platform::Share
