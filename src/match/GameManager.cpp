/*
 * Builds the shared match state on first use and exposes its fields by name to the dump and to the
 * settable statics. One table pairs each name with a member pointer; visiting that pointer picks
 * the ToJson or Parse overload for the field's type, so reading, writing and dumping share the
 * same list. Registration happens during static initialisation, while the state itself is looked
 * up when a callback runs.
 */
#include "match/GameManager.h"

#include <variant>

#include "platform/core/Statics.h"
#include "platform/core/TextValues.h"

GameManager* GameManager::sharedObject = nullptr;

GameManager& GameManager::Build() {
  // Built on first use and kept to the end of the process.
  static GameManager instance;
  // Caching the address lets later SharedObject calls skip this function.
  sharedObject = &instance;
  return instance;
}

// Assigns fresh defaults into the existing object instead of replacing it, so pointers that
// components keep to it stay valid. Before the first use there is nothing to reset.
void ResetGameManagerDefaults() {
  if (GameManager::sharedObject) *GameManager::sharedObject = GameManager();
}

namespace {
using nlohmann::json;
using platform::TextureRef;
using platform::Vector3;

using Member = std::variant<int GameManager::*, bool GameManager::*, std::string GameManager::*,
                            TextureRef GameManager::*, Vector3 GameManager::*>;
// A new field type needs an entry in Member and its own ToJson and Parse overloads, or the visits
// below won't compile.
struct Field {
  const char* name;
  Member member;
};

// Every field, in declaration order: the dump's "game" section and `--set GameManager.NAME=VALUE`.
const Field kFields[] = {
    {"GameTime", &GameManager::GameTime},
    {"playerTeamName", &GameManager::playerTeamName},
    {"playerTeamShortName", &GameManager::playerTeamShortName},
    {"opponentTeamName", &GameManager::opponentTeamName},
    {"opponentTeamShortName", &GameManager::opponentTeamShortName},
    {"playerTeamFlag", &GameManager::playerTeamFlag},
    {"opponentTeamFlag", &GameManager::opponentTeamFlag},
    {"playerTeamTexture", &GameManager::playerTeamTexture},
    {"opponentTeamTexture", &GameManager::opponentTeamTexture},
    {"playerTeamGoals", &GameManager::playerTeamGoals},
    {"opponentTeamGoals", &GameManager::opponentTeamGoals},
    {"IsGameReady", &GameManager::IsGameReady},
    {"isTimeActive", &GameManager::isTimeActive},
    {"IsFirstHalf", &GameManager::IsFirstHalf},
    {"OpponentMadeFoul", &GameManager::OpponentMadeFoul},
    {"PlayerMadeFoul", &GameManager::PlayerMadeFoul},
    {"foulPosition", &GameManager::foulPosition},
    {"isQuickMatch", &GameManager::isQuickMatch},
    {"CurrentMatch", &GameManager::CurrentMatch},
};

json ToJson(int v) { return v; }
// Without this overload a bool would convert to int and be written as 0 or 1.
json ToJson(bool v) { return v; }
json ToJson(const std::string& v) { return v; }
// No picture is written as null, not as an empty string.
json ToJson(const TextureRef& v) { return v.empty() ? json() : json(v.id); }
json ToJson(Vector3 v) { return {v.x, v.y, v.z}; }

bool Parse(const std::string& s, int& out) { return platform::ParseInt(s, out); }
bool Parse(const std::string& s, bool& out) { return platform::ParseBool(s, out); }
bool Parse(const std::string& s, std::string& out) {
  out = s;
  return true;
}
bool Parse(const std::string& s, TextureRef& out) {
  out.id = s;  // empty: no picture
  return true;
}
bool Parse(const std::string& s, Vector3& out) { return platform::ParseVector3(s, out); }  // "x,y,z"

json WriteGameSection() {
  GameManager& gm = GameManager::SharedObject();
  json out = json::object();
  for (const Field& f : kFields)
    std::visit([&](auto member) { out[f.name] = ToJson(gm.*member); }, f.member);
  return out;
}

// Must stay below kFields: initialisers within one source file run in order of definition, and
// this one walks the table.
const bool kRegistered = [] {
  for (const Field& f : kFields) {
    Member member = f.member;
    platform::Statics::Add({std::string("GameManager.") + f.name,
                            [member] {
                              return std::visit([](auto m) { return ToJson(GameManager::SharedObject().*m); },
                                                member);
                            },
                            [member](const std::string& text) {
                              return std::visit(
                                  [&](auto m) {
                                    // Parses into a copy, so text that fails to parse returns
                                    // false and leaves the field as it was.
                                    auto value = GameManager::SharedObject().*m;
                                    if (!Parse(text, value)) return false;
                                    GameManager::SharedObject().*m = value;
                                    return true;
                                  },
                                  member);
                            },
                            false});
  }
  platform::DumpSections::Add("game", WriteGameSection);
  platform::Statics::AddReset(ResetGameManagerDefaults);
  return true;
}();
}  // namespace
