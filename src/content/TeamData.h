#pragma once
// The teams of assets/teams.json (schema in assets/teams.md): names, codes,
// flags as layered shapes and kit colours.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Math.h"

namespace content {

using platform::Color;
using platform::Vector2;

enum class FlagShape { HStripes, VStripes, Cross, Saltire, Diagonal, Disc, Crescent, Star, Triangle, Canton, Rect, Polygon };

struct FlagLayer {
  FlagShape shape = FlagShape::Rect;
  Color color;
  std::vector<Color> colors;   // stripes
  std::vector<float> ratios;   // stripes
  float x = 0.5f, y = 0.5f, w = 1, h = 1;
  float r = 0.1f, ir = 0.05f, dx = 0;
  float width = 0.2f, offset = 0.5f;
  bool up = true;              // diagonal "up" or "down"
  int points = 5;
  float inner = 0.382f, rotation = 0;
  std::vector<Vector2> polygon;
};

struct FlagSpec {
  Color base;
  std::vector<FlagLayer> layers;
};

enum class ShirtPattern { None, VStripes, Hoops, Sash, Checks };

struct Kit {
  Color shirt, shorts, socks, keeper;
  ShirtPattern pattern = ShirtPattern::None;
  Color patternColor;
};

struct Team {
  std::string name;   // display name
  std::string code;   // three letters
  FlagSpec flag;
  Kit kit;
};

struct TeamBook {
  std::vector<Team> quick;  // quick-game index 0..51
  std::vector<Team> cup;    // cup index 0..31
};

// Reads and checks the whole file; on failure returns nullopt and sets
// `error` to "FILE: quick[3].flag.layers[1].r: ..." style text.
std::optional<TeamBook> ParseTeams(const nlohmann::json& doc, const std::string& label, std::string* error);
std::optional<TeamBook> LoadTeams(const std::string& path, std::string* error);

// assets/teams.json beside the running game (the runtime's asset root), read once.
// Falls back to a single plain team when the file is missing or bad, after logging why.
const TeamBook& Teams();
void SetTeamsForTesting(std::optional<TeamBook> book);

}  // namespace content
