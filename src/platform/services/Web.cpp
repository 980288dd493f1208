/*
 * Checks that a link is plain http or https, then hands it to the current backend, or only logs it
 * when the program is headless or the backend has no opener.
 */
#include "platform/services/Web.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/services/Backends.h"

namespace platform::Web {

bool IsWebLink(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  size_t scheme = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
  if (!scheme || url.size() <= scheme) return false;
  // Control characters and spaces have no place in a link handed to the system.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

bool OpenURL(const std::string& url) {
  if (!IsWebLink(url)) {
    Debug::LogError("OpenURL: refused \"" + url + "\": only http and https links are opened");
    return false;
  }
  // This returns true though nothing opens: the link was valid and logging is all that happens
  // here.
  if (Application::headless() || !Services::Current().openUrl) {
    Debug::Log("OpenURL: " + url);
    return true;
  }
  if (!Services::Current().openUrl(url)) {
    Debug::LogError("OpenURL: the system could not open " + url);
    return false;
  }
  Debug::Log("OpenURL: " + url);
  return true;
}

}  // namespace platform::Web
