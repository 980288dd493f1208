/*
 * Makes log text valid UTF-8, echoes it to the terminal and keeps it in a process-wide list. Log
 * and LogError both go through Add, which escapes first, so the terminal and the list show the
 * same text. Warnings bypass Add: they are echoed but not stored.
 */
#include "platform/core/Debug.h"

#include <cstdio>

namespace platform {

std::string EscapeInvalidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    // The length of a well-formed sequence starting here, or 0: no overlong
    // forms, no surrogates, nothing above U+10FFFF.
    size_t n = 0;
    if (c < 0x80) n = 1;
    else if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) n = 3;
    else if (c >= 0xF0 && c <= 0xF4) n = 4;
    // The lead byte only promises a length. E2 82 at the end of the text gives n = 3 with two
    // bytes left, so n drops to 0 and each byte is escaped on its own.
    if (n > 1) {
      if (i + n > text.size()) n = 0;
      for (size_t k = 1; n && k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) n = 0;
      // n is still 3 or 4 only if the bytes exist, so byte(i + 1) is in range. ED A0 80 would be
      // the surrogate U+D800 and fails on d > 0x9F.
      if (n >= 3) {
        unsigned char d = byte(i + 1);
        if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F) || (c == 0xF0 && d < 0x90) || (c == 0xF4 && d > 0x8F))
          n = 0;
      }
    }
    if (n == 0) {
      static const char* kHex = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
      // Skip one byte only, so a valid character right after a bad byte is still found.
      ++i;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

namespace {
// A long match logs a few lines a second; keep the buffer bounded.
constexpr size_t kCapacity = 20000;
std::vector<LogEntry> gEntries;
size_t gDropped = 0;
bool gEcho = true;
bool gEchoToStderr = false;

void Add(bool error, const std::string& raw) {
  const std::string text = EscapeInvalidUtf8(raw);
  if (gEcho) std::fprintf(error || gEchoToStderr ? stderr : stdout, "%s%s\n", error ? "error: " : "", text.c_str());
  // When full, the oldest entries stay and the new one is only counted; it has already been
  // echoed.
  if (gEntries.size() >= kCapacity) {
    ++gDropped;
    return;
  }
  gEntries.push_back({error, text});
}
}  // namespace

namespace Debug {
void Log(const std::string& text) { Add(false, text); }
void LogError(const std::string& text) { Add(true, text); }
void LogWarning(const std::string& text) {
  if (gEcho) std::fprintf(stderr, "warning: %s\n", EscapeInvalidUtf8(text).c_str());
}
// The live list, not a copy: a later Log or Clear changes it and can invalidate iterators.
const std::vector<LogEntry>& Entries() { return gEntries; }
size_t DroppedCount() { return gDropped; }
void Clear() {
  gEntries.clear();
  gDropped = 0;
}
void SetEcho(bool echo) { gEcho = echo; }
void SetEchoToStderr(bool on) { gEchoToStderr = on; }
}  // namespace Debug

}  // namespace platform
