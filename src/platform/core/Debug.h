#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The debug console: every line goes to the terminal and to a buffer that the
// state dump and the trace read.
struct LogEntry {
  bool error = false;
  std::string text;
};

// TEXT with every byte that is not part of valid UTF-8 written as \xNN, so
// whatever reaches the log or a JSON writer is printable and encodable.
std::string EscapeInvalidUtf8(std::string_view text);

namespace Debug {
// Lines are kept and echoed with invalid UTF-8 escaped (see above).
void Log(const std::string& text);
void LogError(const std::string& text);
void LogWarning(const std::string& text);  // console only, logged as "log"

const std::vector<LogEntry>& Entries();
size_t DroppedCount();  // entries beyond the buffer's capacity
void Clear();
void SetEcho(bool echo);  // tests silence the terminal copy
// Echo every line to stderr, so stdout carries only what the program writes
// there on purpose (`--dump -`).
void SetEchoToStderr(bool on);
}  // namespace Debug

}  // namespace platform
