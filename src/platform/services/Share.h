#pragma once
#include <string>

namespace platform::Share {
// Offers a text to share. On the desktop it is copied to the clipboard; every
// backend logs "Share (TITLE): SUBJECT: TEXT". False when nothing took it.
bool Text(const std::string& subject, const std::string& text, const std::string& chooserTitle = "Share Via");
}  // namespace platform::Share
