#pragma once
// The generated content files kept in the repo: the clip files and the match
// scene. tools/artgen writes them; a test checks the checked-in copies match.
#include <string>

#include <nlohmann/json.hpp>

namespace content {

// Every clip as DIR/<name>.json.
bool WriteClipFiles(const std::string& dir, std::string* error);
// The match scene's layout as JSON (see MatchSceneLayout.h).
bool WriteMatchScene(const std::string& file, std::string* error);
// The same text the writers produce, for comparison.
std::string ClipFileText(const std::string& clipName);
std::string MatchSceneText();

}  // namespace content
