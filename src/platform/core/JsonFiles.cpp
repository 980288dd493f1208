#include "platform/core/JsonFiles.h"

#include <utility>
#include <vector>

#include "platform/store/AtomicFile.h"

namespace platform {
using nlohmann::json;

bool NestedWithin(const json& j, size_t maxDepth) {
  std::vector<std::pair<const json*, size_t>> todo = {{&j, 0}};
  while (!todo.empty()) {
    auto [v, depth] = todo.back();
    todo.pop_back();
    if (!v->is_structured()) continue;
    if (depth + 1 > maxDepth) return false;
    for (const json& child : *v) todo.push_back({&child, depth + 1});
  }
  return true;
}

bool ReadJsonFile(const std::filesystem::path& file, json* doc, std::string* error) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    *error = "is a directory, not a file";
    return false;
  }
  std::string text, problem;
  switch (ReadWholeFile(file, text, problem)) {
    case ReadResult::Missing:
      *error = "no such file";
      return false;
    case ReadResult::Failed:
      *error = "cannot read it (" + problem + ")";
      return false;
    case ReadResult::Ok:
      break;
  }
  *doc = json::parse(text, nullptr, false);
  if (doc->is_discarded()) {
    *error = "not valid JSON";
    return false;
  }
  if (!NestedWithin(*doc)) {
    *doc = nullptr;
    *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  return true;
}

bool IsPlainRelativeName(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  std::filesystem::path p(name);
  if (p.is_absolute() || p.has_root_path()) return false;
  for (const auto& step : p)
    if (step == "..") return false;
  return true;
}

}  // namespace platform
