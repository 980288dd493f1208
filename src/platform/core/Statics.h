#pragma once
// Class-wide flags and match-state fields that the dump shows and `--set`
// writes, and the dump sections other code owns. Game code registers them at
// start-up; the engine never names them.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

struct Settable {
  std::string name;  // "Class.field"
  std::function<nlohmann::json()> get;
  std::function<bool(const std::string&)> set;  // false: the text is not a value of this kind
  bool classFlag = true;  // shown under "statics"
};

namespace Statics {
void Add(Settable s);
// A class-wide flag stored in a static: shown under "statics", `--set` writes it,
// and Reset() puts its default back.
void AddFlag(const std::string& name, bool* flag);
void AddFlag(const std::string& name, int* flag);
void AddFlag(const std::string& name, float* flag);
void AddFlag(const std::string& name, std::string* flag);
const Settable* Find(const std::string& name);
const std::vector<Settable>& All();
// "Class.field=VALUE"; false with a message naming what was wrong.
bool Apply(const std::string& assignment, std::string* error);
void AddReset(std::function<void()> reset);
void ResetAll();
}  // namespace Statics

namespace DumpSections {
// e.g. "game", "ball": a function that writes the section's JSON.
void Add(const std::string& key, std::function<nlohmann::json()> write);
nlohmann::json Write(const std::string& key);  // null when nobody owns it
bool Has(const std::string& key);
std::vector<std::string> Keys();
}  // namespace DumpSections

}  // namespace platform
