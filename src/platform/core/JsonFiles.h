#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// Data files are read whole and checked before anything walks them: copying,
// comparing or printing a JSON value recurses once per level, so a file nested
// a million levels deep would overflow the stack.
constexpr size_t kMaxJsonDepth = 256;

// True when no value in J is nested deeper than MAXDEPTH levels (a scalar is
// depth 0, [1] is 1). Walks with its own stack, whatever the depth.
bool NestedWithin(const nlohmann::json& j, size_t maxDepth = kMaxJsonDepth);

// Reads and parses a JSON file. On failure returns false with `error` saying
// what is wrong (missing, a directory, unreadable, not JSON, nested too deep),
// without the file's name: callers add it with their own context.
bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json* doc, std::string* error);

// A name that stays inside the folder it is looked up in: not empty, not
// absolute, no ".." step and no control character. Data files name other
// data files this way.
bool IsPlainRelativeName(const std::string& name);

}  // namespace platform
