#pragma once
// The two teams the scene-based pickers chose (cup team indices 0..31 in
// both modes) as the rest of the game reads them.
#include <string>

namespace FlowTeams {

// 31 below 0, 0 from 32 on: any stored or picked value indexes the cup's arrays.
int Clamp(int team);
// First three characters in upper case.
std::string ShortName(const std::string& name);
// The quick-match list's index of cup team `cupTeam` (the same nation); 0 if it has none.
int QuickIndexOf(int cupTeam);
// GameManager's flag and shirt pictures for both sides.
void ShowTeams(int playerTeam, int opponentTeam);
// At kick-off: the match's two teams in Guimanager.team1/team2, in the list
// the match reads them from (the cup's in a cup, the quick list in a quick
// match), with their names, short names, flags and shirts in GameManager.
void WriteMatchTeams();

}  // namespace FlowTeams
