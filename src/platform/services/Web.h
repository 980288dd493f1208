#pragma once
#include <string>

namespace platform::Web {
// Opens a web page in the device's browser. Only http and https links are
// opened (they come from settings, which a player can edit); anything else is
// refused with a logged error. Headless: the link is only logged.
bool OpenURL(const std::string& url);
bool IsWebLink(const std::string& url);
}  // namespace platform::Web
