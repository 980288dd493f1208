/*
 * Keeps int and string settings in two maps, loads them from a JSON file on construction and
 * writes them back on Flush(). A load either takes the whole file or leaves the store empty and
 * tries to rename the bad file out of the way. The setters keep a key in one map only and set the
 * dirty flag on real changes, which lets Flush() skip needless writes. A global pointer names the
 * current store and follows it through moves; an in-memory fallback stands in when it is null. The
 * destructor does not flush, so the owner must call Flush() first to keep changes.
 */
#include "platform/store/SettingsStore.h"

#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/store/AtomicFile.h"

namespace platform {
namespace {

using nlohmann::json;

SettingsStore* gCurrent = nullptr;

SettingsStore& Fallback() {
  static SettingsStore store;
  return store;
}

struct Values {
  std::map<std::string, int> ints;
  std::map<std::string, std::string> strings;
};

// Keys go into messages JSON-quoted, so odd characters stay readable.
std::string Field(const std::string& section, const std::string& key) {
  return section + "." + json(key).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Returns the problem as text, or an empty string after storing the value. Floats are refused even
// when whole, so 2.0 is an error.
std::string ReadInt(const std::string& key, const json& value, Values& out) {
  if (!value.is_number_integer()) {
    return Field("int", key) + " is " + value.type_name() + ", expected an integer";
  }
  constexpr int64_t kMin = std::numeric_limits<int>::min();
  constexpr int64_t kMax = std::numeric_limits<int>::max();
  // Unsigned values are compared as unsigned: 18446744073709551615 read as int64_t would be -1 and
  // pass the range check.
  bool inRange = value.is_number_unsigned() ? value.get<uint64_t>() <= static_cast<uint64_t>(kMax)
                                            : value.get<int64_t>() >= kMin && value.get<int64_t>() <= kMax;
  if (!inRange) return Field("int", key) + " = " + value.dump() + " is outside the 32-bit integer range";
  out.ints[key] = value.get<int>();
  return {};
}

std::string ReadString(const std::string& key, const json& value, Values& out) {
  if (!value.is_string()) return Field("string", key) + " is " + value.type_name() + ", expected a string";
  out.strings[key] = value.get<std::string>();
  return {};
}

using SectionReader = std::string (*)(const std::string& key, const json& value, Values& out);
struct Section {
  const char* name;
  SectionReader read;
};
constexpr Section kSections[] = {{"int", ReadInt}, {"string", ReadString}};

// Returns what is wrong with TEXT, or "" when it holds valid settings.
std::string ParseSettings(const std::string& text, Values& out) {
  // Stops at the first problem, so OUT may be partly filled when an error is returned and must
  // then be ignored. Either section may be absent, but an empty text is a parse error.
  json doc;
  try {
    doc = json::parse(text);
  } catch (const std::exception& e) {
    // Drop nlohmann's "[json.exception.parse_error.101] " tag.
    std::string what = e.what();
    size_t tagEnd = what.find("] ");
    return tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
  }
  if (!doc.is_object()) return std::string("the top level is ") + doc.type_name() + ", expected an object";
  for (const auto& [name, section] : doc.items()) {
    const Section* known = nullptr;
    for (const Section& s : kSections) {
      if (name == s.name) known = &s;
    }
    if (known == nullptr) return "unknown section " + json(name).dump();
    if (!section.is_object()) {
      return std::string("section \"") + known->name + "\" is " + section.type_name() + ", expected an object";
    }
    for (const auto& [key, value] : section.items()) {
      std::string problem = known->read(key, value, out);
      if (!problem.empty()) return problem;
    }
  }
  // The setters never leave a key in both maps, so a file that does is refused rather than picking
  // one.
  for (const auto& [key, value] : out.ints) {
    if (out.strings.count(key) != 0) return "key " + json(key).dump() + " is in both sections";
  }
  return {};
}


// Where a bad file goes: FILE.bad, or FILE.bad.2, .bad.3, ... when earlier
// ones are there, so a second bad file never replaces the first.
std::filesystem::path FreeBadName(const std::filesystem::path& file) {
  std::filesystem::path bad = file;
  bad += ".bad";
  std::error_code ec;
  // Tries FILE.bad, then FILE.bad.2 up to FILE.bad.999; if exists() itself fails, it returns false
  // and the name counts as free.
  for (int n = 2; std::filesystem::exists(bad, ec) && n < 1000; ++n) {
    bad = file;
    bad += ".bad." + std::to_string(n);
  }
  return bad;
}
}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const std::filesystem::path& dataDir) : file_(dataDir / kFileName) { Load(); }

SettingsStore SettingsStore::Open(const std::filesystem::path& dataDir) { return SettingsStore(dataDir); }

SettingsStore::~SettingsStore() {
  if (gCurrent == this) gCurrent = nullptr;
}

// Clearing the source's file_ turns it into an in-memory store, so it can no longer write the file
// the new store has taken over.
SettingsStore::SettingsStore(SettingsStore&& other) noexcept
    : file_(std::exchange(other.file_, std::nullopt)),
      ints_(std::move(other.ints_)),
      strings_(std::move(other.strings_)),
      dirty_(std::exchange(other.dirty_, false)) {
  other.ints_.clear();
  other.strings_.clear();
  if (gCurrent == &other) gCurrent = this;
}

// Whatever this store held and had not flushed is dropped, not saved.
SettingsStore& SettingsStore::operator=(SettingsStore&& other) noexcept {
  if (this == &other) return *this;
  file_ = std::exchange(other.file_, std::nullopt);
  ints_ = std::move(other.ints_);
  strings_ = std::move(other.strings_);
  dirty_ = std::exchange(other.dirty_, false);
  other.ints_.clear();
  other.strings_.clear();
  if (gCurrent == &other) gCurrent = this;
  return *this;
}

void SettingsStore::Load() {
  const std::filesystem::path& path = *file_;
  // A save cut off by a kill leaves its temporary file behind; the real one
  // is whole either way, so the leftover only takes space.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  std::error_code ec;
  std::filesystem::remove(tmp, ec);

  std::string text;
  std::string problem;
  ReadResult read = ReadResult::Ok;
  // Settings are a few keys; a huge file is not ours and would cost several
  // times its size in memory to parse.
  uintmax_t size = std::filesystem::file_size(path, ec);
  // A missing file sets ec and falls through to the read, which reports it as Missing. A file of
  // exactly 1048576 bytes is still read.
  if (!ec && size > kMaxFileBytes) {
    problem = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
  } else {
    read = ReadWholeFile(path, text, problem);
    if (read == ReadResult::Missing) return;
  }
  // Parsed into a local first, so a bad entry late in the file leaves the store empty rather than
  // half filled.
  Values values;
  if (read == ReadResult::Ok && problem.empty()) {
    problem = ParseSettings(text, values);
    if (problem.empty()) {
      ints_ = std::move(values.ints);
      strings_ = std::move(values.strings);
      return;
    }
  }
  // Keep the bad file for inspection and start over; the next flush writes a
  // fresh one rather than failing on every launch.
  std::filesystem::path bad = FreeBadName(path);
  ec.clear();
  // If the move fails, the bad file stays where it is until a flush replaces it.
  std::filesystem::rename(path, bad, ec);
  std::string outcome = ec ? "; could not move it to " + bad.string() + ": " + ec.message()
                           : "; moved it to " + bad.string();
  const char* kind = read == ReadResult::Ok ? " is corrupt (" : " is unreadable (";
  Debug::LogError("SettingsStore: " + path.string() + kind + problem + ")" + outcome + ", starting with empty settings");
}

int SettingsStore::GetInt(const std::string& key) const {
  auto it = ints_.find(key);
  return it == ints_.end() ? 0 : it->second;
}

void SettingsStore::SetInt(const std::string& key, int value) {
  // try_emplace leaves an existing value alone, so the old one can still be compared. Setting 5
  // over 5 changes nothing, and a store that was clean stays clean.
  auto [it, inserted] = ints_.try_emplace(key, value);
  bool changed = inserted || it->second != value;
  it->second = value;
  changed |= strings_.erase(key) != 0;
  dirty_ |= changed;
}

std::string SettingsStore::GetString(const std::string& key) const {
  auto it = strings_.find(key);
  return it == strings_.end() ? std::string() : it->second;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  auto [it, inserted] = strings_.try_emplace(key, value);
  bool changed = inserted || it->second != value;
  if (!inserted) it->second = value;
  changed |= ints_.erase(key) != 0;
  dirty_ |= changed;
}

bool SettingsStore::HasKey(const std::string& key) const {
  return ints_.count(key) != 0 || strings_.count(key) != 0;
}

json SettingsStore::ToJson() const {
  return json{{"int", json(ints_)}, {"string", json(strings_)}};
}

bool SettingsStore::Flush() {
  if (!dirty_) return true;
  if (!file_) {
    dirty_ = false;
    return true;
  }
  std::string text;
  try {
    // The outer try is needed because an exception thrown inside a catch block is not caught by
    // its sibling handlers; the retry can still throw, for example when memory runs out.
    try {
      text = ToJson().dump(2);
    } catch (const json::type_error&) {
      // Text that is not UTF-8 cannot go into JSON as it is; saving it with
      // replacement characters beats never saving anything again.
      Debug::LogError("SettingsStore: " + file_->string() +
                      ": a key or value is not valid UTF-8; its bad bytes are saved as U+FFFD");
      text = ToJson().dump(2, ' ', false, json::error_handler_t::replace);
    }
  } catch (const std::exception& e) {
    Debug::LogError("SettingsStore: cannot save " + file_->string() + " (" + e.what() + ")");
    return false;
  }
  text += '\n';
  std::string problem;
  // A failed directory sync lands here too, though the file is already replaced; the store stays
  // dirty and the next flush writes it again.
  if (!WriteFileAtomically(*file_, text, problem)) {
    Debug::LogError("SettingsStore: cannot save " + file_->string() + " (" + problem + ")");
    return false;
  }
  dirty_ = false;
  return true;
}

SettingsStore& SettingsStore::Current() { return gCurrent != nullptr ? *gCurrent : Fallback(); }

void SettingsStore::SetCurrent(SettingsStore* store) { gCurrent = store; }

void SettingsStore::ResetCurrent() {
  gCurrent = nullptr;
  // Assigning over the fallback keeps references to it that Current() handed out earlier valid.
  Fallback() = SettingsStore();
}

}  // namespace platform
