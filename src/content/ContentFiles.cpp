/*
 * Turns the clip sets and the match scene into JSON text and writes them to disk. Clip names are
 * looked up set by set, ClipToJson converts each clip, and Pretty lays out the result. The writers
 * and the text functions share one path, so a file and its comparison text come from the same
 * code.
 */
#include "content/ContentFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "content/Clips.h"
#include "content/MatchSceneLayout.h"

namespace content {
namespace {
using json = nlohmann::ordered_json;

bool Scalar(const json& j) { return !j.is_object() && !j.is_array(); }

// Indented JSON with short lists (a key, a vector) kept on one line, so the
// files read like a table.
void Pretty(const json& j, int indent, std::string& out) {
  std::string pad(indent, ' '), inner(indent + 2, ' ');
  if (j.is_object()) {
    if (j.empty()) {
      out += "{}";
      return;
    }
    out += "{\n";
    size_t i = 0;
    for (auto it = j.begin(); it != j.end(); ++it, ++i) {
      out += inner + json(it.key()).dump() + ": ";
      Pretty(it.value(), indent + 2, out);
      out += i + 1 < j.size() ? ",\n" : "\n";
    }
    out += pad + "}";
  } else if (j.is_array()) {
    bool flat = std::all_of(j.begin(), j.end(), Scalar);
    // A list of short lists, such as a track's keys, gets one line per inner list. An empty list
    // counts as flat and prints as [].
    bool rows = !flat && std::all_of(j.begin(), j.end(), [](const json& e) {
      return e.is_array() && std::all_of(e.begin(), e.end(), Scalar);
    });
    if (j.empty() || flat) {
      out += j.dump(-1, ' ', false);
      return;
    }
    out += "[\n";
    for (size_t i = 0; i < j.size(); ++i) {
      out += inner;
      if (rows) out += j[i].dump();
      else Pretty(j[i], indent + 2, out);
      out += i + 1 < j.size() ? ",\n" : "\n";
    }
    out += pad + "]";
  } else {
    out += j.dump();
  }
}

std::string Text(const json& j) {
  std::string s;
  Pretty(j, 0, s);
  return s + "\n";
}

bool Write(const std::filesystem::path& file, const std::string& text, std::string* error) {
  std::ofstream out(file);
  if (!out || !(out << text)) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}
}  // namespace

std::string ClipFileText(const std::string& setName) {
  json doc;
  doc["clips"] = json::array();
  // An unknown set name throws from at, and a listed name needs a built clip, since the pointer is
  // used directly.
  for (const std::string& name : ClipSetNames().at(setName)) doc["clips"].push_back(ClipToJson(*FindClip(name)));
  return Text(doc);
}

bool WriteClipFiles(const std::string& dir, std::string* error) {
  std::error_code ec;
  // A failure here is not reported by itself; the first file that cannot be opened sets the error.
  std::filesystem::create_directories(dir, ec);
  for (const auto& [set, clips] : ClipSetNames())
    if (!Write(std::filesystem::path(dir) / ClipFileName(set), ClipFileText(set), error)) return false;
  return true;
}

std::string MatchSceneText() { return Text(BuildMatchScene()); }

bool WriteMatchScene(const std::string& file, std::string* error) { return Write(file, MatchSceneText(), error); }

}  // namespace content
