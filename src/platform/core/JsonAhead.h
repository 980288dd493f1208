#pragma once
// A JSON file read and parsed ahead, on another thread (the windowed start's
// worker reads the first scene's file while the window opens): the next
// ReadJsonFile of exactly that path takes its result, waiting while it is
// read, instead of reading the file again. Same document, same error.
#include <filesystem>
#include <functional>

namespace platform {

// Queues the file (on the calling thread) and returns the work that reads
// it. A ReadJsonFile that comes first reads the file itself; the work then
// does nothing.
std::function<void()> ReadJsonFileAhead(const std::filesystem::path& file);
// Drops what was read ahead and not asked for. Only once the work is done.
void ForgetJsonAhead();

}  // namespace platform
