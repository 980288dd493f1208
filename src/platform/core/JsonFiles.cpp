/*
 * Reads JSON files into documents, on demand or from a result prepared ahead. ReadJsonFileAhead
 * queues a path and returns the work; ReadJsonFile asks the same table first and otherwise reads
 * directly. Both use ReadNow, so checks and error texts match.
 */
#include "platform/core/JsonFiles.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/AheadTable.h"
#include "platform/core/JsonAhead.h"
#include "platform/store/AtomicFile.h"

namespace platform {
using nlohmann::json;

// Uses its own stack, not recursion, so deep input cannot exhaust the call stack. The root
// container is level 1 and scalars add none: [[1]] passes with maxDepth 2 and fails with 1.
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

namespace {
bool ReadNow(const std::filesystem::path& file, json* doc, std::string* error);

struct Read {
  bool ok = false;
  json doc;
  std::string error;
};
AheadTable<Read>& A() {
  static AheadTable<Read> table;
  return table;
}
}  // namespace

std::function<void()> ReadJsonFileAhead(const std::filesystem::path& file) {
  // The key is the path's text, so a/b.json and a/./b.json are different entries.
  A().queue(file.string());
  return [file] {
    if (!A().claim(file.string())) return;
    Read r;
    r.ok = ReadNow(file, &r.doc, &r.error);
    A().finish(file.string(), std::move(r));
  };
}

void ForgetJsonAhead() { A().clear(); }

bool ReadJsonFile(const std::filesystem::path& file, json* doc, std::string* error) {
  std::optional<Read> ahead = A().take(file.string());
  if (!ahead) return ReadNow(file, doc, error);
  *doc = std::move(ahead->doc);
  // On success *error is left untouched, as in ReadNow.
  if (!ahead->ok) *error = std::move(ahead->error);
  return ahead->ok;
}

namespace {
bool ReadNow(const std::filesystem::path& file, json* doc, std::string* error) {
  std::error_code ec;
  // With ec a failed check does not throw; it counts as no directory, and the read below reports
  // the problem.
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
  // Parsing runs with exceptions off, so bad text comes back as a discarded value.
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

}  // namespace

bool IsPlainRelativeName(const std::string& name) {
  if (name.empty()) return false;
  // A name is printed in one-line errors: no line break or other control character.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) return false;
  // Steps are compared whole: "a/../b" is refused, "a..b" passes.
  std::filesystem::path p(name);
  if (p.is_absolute() || p.has_root_path()) return false;
  for (const auto& step : p)
    if (step == "..") return false;
  return true;
}

}  // namespace platform
