#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace platform::Analytics {
// Records a custom event with its parameters (a JSON object of names to
// values): one JSON line {"name", "params", "frame", "realtime"} appended to
// analytics.jsonl in the data dir, and a debug line "Analytics: NAME {...}".
// False (with the debug line still written) when the file cannot be written.
bool CustomEvent(const std::string& name, const nlohmann::json& params = nlohmann::json::object());
std::string FilePath();  // where the events go; empty without a data dir
}  // namespace platform::Analytics
