/*
 * Keeps three registries: settable values found by name, reset functions, and writers of dump
 * sections. Registering a flag adds an entry to the first and a reset to the second, both holding
 * the flag's address, so the flag must outlive them. Apply changes a value through its entry's
 * setter, which refuses text that does not parse.
 */
#include "platform/core/Statics.h"

#include "platform/core/TextValues.h"

#include <map>

namespace platform {
namespace {
// Built on first use, so a registration made during another file's static initialisation finds it
// ready.
std::vector<Settable>& Table() {
  static std::vector<Settable> table;
  return table;
}
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
std::map<std::string, std::function<nlohmann::json()>>& Sections() {
  static std::map<std::string, std::function<nlohmann::json()>> sections;
  return sections;
}

}  // namespace

namespace Statics {
void Add(Settable s) {
  for (auto& e : Table())
    if (e.name == s.name) {
      // Replaced in place, so a name stays unique and keeps its position.
      e = std::move(s);
      return;
    }
  Table().push_back(std::move(s));
}

template <class T, class Parse>
static void AddTyped(const std::string& name, T* flag, Parse parse) {
  // The default is whatever the flag holds at registration, so register it before anything changes
  // it.
  T initial = *flag;
  Add({name, [flag] { return nlohmann::json(*flag); },
       [flag, parse](const std::string& text) {
         T v{};
         if (!parse(text, v)) return false;
         *flag = v;
         return true;
       },
       true});
  AddReset([flag, initial] { *flag = initial; });
}

void AddFlag(const std::string& name, bool* flag) { AddTyped(name, flag, ParseBool); }
void AddFlag(const std::string& name, int* flag) { AddTyped(name, flag, ParseInt); }
void AddFlag(const std::string& name, float* flag) { AddTyped(name, flag, ParseFloat); }
void AddFlag(const std::string& name, std::string* flag) {
  AddTyped(name, flag, [](const std::string& s, std::string& out) {
    out = s;
    return true;
  });
}

// The pointer goes into the table's vector: a later Add of a new name may move the entries and
// invalidate it.
const Settable* Find(const std::string& name) {
  for (auto& e : Table())
    if (e.name == name) return &e;
  return nullptr;
}
const std::vector<Settable>& All() { return Table(); }

bool Apply(const std::string& assignment, std::string* error) {
  auto eq = assignment.find('=');
  if (eq == std::string::npos) {
    if (error) *error = "expected Class.field=VALUE, got \"" + assignment + "\"";
    return false;
  }
  // Split at the first '=', so "A.b=x=y" gives A.b the value "x=y", and "A.b=" passes on an empty
  // value.
  std::string name = assignment.substr(0, eq), value = assignment.substr(eq + 1);
  const Settable* s = Find(name);
  if (!s) {
    if (error) *error = "no field or flag named \"" + name + "\"";
    return false;
  }
  if (!s->set(value)) {
    if (error) *error = "\"" + value + "\" is not a value for " + name;
    return false;
  }
  return true;
}

void AddReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
void ResetAll() {
  for (auto& r : Resets()) r();
}
}  // namespace Statics

namespace DumpSections {
void Add(const std::string& key, std::function<nlohmann::json()> write) { Sections()[key] = std::move(write); }
nlohmann::json Write(const std::string& key) {
  auto it = Sections().find(key);
  return it == Sections().end() ? nlohmann::json() : it->second();
}
bool Has(const std::string& key) { return Sections().count(key) > 0; }
std::vector<std::string> Keys() {
  std::vector<std::string> out;
  // The map keeps its keys sorted, so the list does not depend on registration order.
  for (auto& [k, v] : Sections()) out.push_back(k);
  return out;
}
}  // namespace DumpSections

}  // namespace platform
