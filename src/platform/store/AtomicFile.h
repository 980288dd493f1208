#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads and crash-safe whole-file writes for the settings store.
// Failures come back as text naming the step, the path and the OS reason.

enum class ReadResult { Ok, Missing, Failed };

ReadResult ReadWholeFile(const std::filesystem::path& path, std::string& contents, std::string& error);

// Writes PATH.tmp beside the target, fsyncs it, renames it over the target and
// fsyncs the directory: after a crash at any point the target holds either the
// old contents or the new ones, never a mix. Creates the directory if missing.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string& error);

}  // namespace platform
