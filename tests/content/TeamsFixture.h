/*
 * Shares one team book among the tests and finds quick teams in it by name. A failed load or an
 * unknown name fails the running test but still returns an empty value.
 */
#pragma once
// The repo's own teams.json, read once for the content tests.
#include <gtest/gtest.h>

#include "content/TeamData.h"

namespace content::testing {

inline const TeamBook& RepoTeams() {
  static const TeamBook book = [] {
    std::string error;
    auto b = LoadTeams(std::string(PITCHSIDE_SOURCE_DIR) + "/assets/teams.json", &error);
    if (!b) ADD_FAILURE() << error;
    return b ? *b : TeamBook{};
  }();
  return book;
}

inline const Team& QuickTeam(const std::string& name) {
  for (const Team& t : RepoTeams().quick)
    if (t.name == name) return t;
  ADD_FAILURE() << "no quick team " << name;
  static Team none;
  return none;
}

}  // namespace content::testing
