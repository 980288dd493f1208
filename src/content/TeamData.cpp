/*
 * Turns the team file into a checked TeamBook. LoadTeams parses the text and ParseTeams walks it
 * through ReadList, ReadTeam and ReadLayer, which pass down a path such as quick[3].flag.layers[1]
 * so that the first problem is thrown as a Bad naming its exact place. ParseTeams is where a Bad
 * becomes an error string and nullopt. Teams loads the file on first need and keeps the outcome,
 * but a book set through SetTeamsForTesting takes precedence.
 */
#include "content/TeamData.h"

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "content/Palette.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"

namespace content {
namespace {
using nlohmann::json;

// Carries the JSON path of the problem apart from the message, so ParseTeams can put the file
// label in front and tidy the path.
struct Bad : std::runtime_error {
  std::string where;
  Bad(std::string w, const std::string& m) : std::runtime_error(m), where(std::move(w)) {}
};

class Reader {
 public:
  explicit Reader(std::string where) : where_(std::move(where)) {}

  // Rejects any key not listed, so a misspelt optional key stops the load rather than being
  // silently ignored. It also establishes that j is an object, which the key lookups that follow
  // depend on.
  static void keys(const json& j, const std::string& at, const std::set<std::string>& allowed) {
    if (!j.is_object()) throw Bad(at, "expected an object");
    for (auto& [k, v] : j.items())
      if (!allowed.count(k)) throw Bad(at + "." + k, "unknown key");
  }
  // A const lookup by key must not be made for an absent key, so presence is tested first. The
  // result refers into j and is valid only as long as j is.
  static const json& need(const json& j, const std::string& at, const char* key) {
    if (!j.contains(key)) throw Bad(at + "." + key, "missing");
    return j[key];
  }
  static Color color(const json& j, const std::string& at) {
    if (!j.is_string()) throw Bad(at, "expected \"#RRGGBB\"");
    auto c = ParseHex(j.get<std::string>());
    if (!c) throw Bad(at, "expected \"#RRGGBB\", got " + j.dump());
    return *c;
  }
  static float num(const json& j, const std::string& at, float lo, float hi, bool openLo = false) {
    if (!j.is_number()) throw Bad(at, "expected a number");
    float v = j.get<float>();
    // The upper limit is inclusive; openLo excludes the lower one. A width of 0 with limits 0 and
    // 1 then fails and is reported as out of range (0.000000, 1.000000].
    if (v < lo || v > hi || (openLo && v <= lo))
      throw Bad(at, "out of range " + std::string(openLo ? "(" : "[") + std::to_string(lo) + ", " + std::to_string(hi) + "]");
    return v;
  }
  static float opt(const json& j, const std::string& at, const char* key, float def, float lo, float hi, bool openLo = false) {
    return j.contains(key) ? num(j[key], at + "." + key, lo, hi, openLo) : def;
  }

 private:
  std::string where_;
};

// A new shape needs an entry both here and in kShapeKeys: ReadLayer looks up the allowed keys with
// at(), whose out_of_range would pass straight through ParseTeams, which catches only Bad.
const std::map<std::string, FlagShape> kShapes = {
    {"hstripes", FlagShape::HStripes}, {"vstripes", FlagShape::VStripes}, {"cross", FlagShape::Cross},
    {"saltire", FlagShape::Saltire},   {"diagonal", FlagShape::Diagonal}, {"disc", FlagShape::Disc},
    {"crescent", FlagShape::Crescent}, {"star", FlagShape::Star},         {"triangle", FlagShape::Triangle},
    {"canton", FlagShape::Canton},     {"rect", FlagShape::Rect},         {"polygon", FlagShape::Polygon}};

// Keys each shape may carry besides "type" and "color(s)".
const std::map<FlagShape, std::set<std::string>> kShapeKeys = {
    {FlagShape::HStripes, {"type", "colors", "ratios"}},
    {FlagShape::VStripes, {"type", "colors", "ratios"}},
    {FlagShape::Cross, {"type", "color", "width", "offset"}},
    {FlagShape::Saltire, {"type", "color", "width"}},
    {FlagShape::Diagonal, {"type", "color", "width", "dir"}},
    {FlagShape::Disc, {"type", "color", "x", "y", "r"}},
    {FlagShape::Crescent, {"type", "color", "x", "y", "r", "ir", "dx"}},
    {FlagShape::Star, {"type", "color", "x", "y", "r", "points", "inner", "rotation"}},
    {FlagShape::Triangle, {"type", "color", "width"}},
    {FlagShape::Canton, {"type", "color", "w", "h"}},
    {FlagShape::Rect, {"type", "color", "x", "y", "w", "h"}},
    {FlagShape::Polygon, {"type", "color", "points"}}};

FlagLayer ReadLayer(const json& j, const std::string& at) {
  // The type has to be known before the other keys can be checked, since the allowed set depends
  // on the shape.
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) throw Bad(at + ".type", "missing");
  auto it = kShapes.find(j["type"].get<std::string>());
  if (it == kShapes.end()) throw Bad(at + ".type", "unknown shape " + j["type"].dump());
  FlagLayer L;
  L.shape = it->second;
  Reader::keys(j, at, kShapeKeys.at(L.shape));
  using R = Reader;
  if (L.shape == FlagShape::HStripes || L.shape == FlagShape::VStripes) {
    const json& cs = R::need(j, at, "colors");
    if (!cs.is_array() || cs.empty() || cs.size() > 16) throw Bad(at + ".colors", "expected 1..16 colours");
    for (size_t i = 0; i < cs.size(); ++i) L.colors.push_back(R::color(cs[i], at + ".colors[" + std::to_string(i) + "]"));
    if (j.contains("ratios")) {
      const json& rs = j["ratios"];
      if (!rs.is_array() || rs.size() != cs.size()) throw Bad(at + ".ratios", "expected one ratio per colour");
      for (size_t i = 0; i < rs.size(); ++i)
        L.ratios.push_back(R::num(rs[i], at + ".ratios[" + std::to_string(i) + "]", 0, 1e6f, true));
    } else {
      // Without ratios each stripe weighs 1, so ratios and colors have the same length either way.
      L.ratios.assign(cs.size(), 1.f);
    }
    return L;
  }
  L.color = R::color(R::need(j, at, "color"), at + ".color");
  switch (L.shape) {
    case FlagShape::Cross:
      L.width = R::num(R::need(j, at, "width"), at + ".width", 0, 1, true);
      L.offset = R::opt(j, at, "offset", 0.5f, 0, 1);
      break;
    case FlagShape::Saltire:
    case FlagShape::Triangle:
      L.width = R::num(R::need(j, at, "width"), at + ".width", 0, 1, true);
      break;
    case FlagShape::Diagonal:
      L.width = R::num(R::need(j, at, "width"), at + ".width", 0, 1, true);
      if (j.contains("dir")) {
        // Comparing the JSON value itself means that a value which isn't a string is refused here
        // too. When dir is absent, up keeps its default of true.
        if (j["dir"] != "up" && j["dir"] != "down") throw Bad(at + ".dir", "expected \"up\" or \"down\"");
        L.up = j["dir"] == "up";
      }
      break;
    case FlagShape::Disc:
    case FlagShape::Crescent:
    case FlagShape::Star:
      L.x = R::num(R::need(j, at, "x"), at + ".x", 0, 1);
      L.y = R::num(R::need(j, at, "y"), at + ".y", 0, 1);
      L.r = R::num(R::need(j, at, "r"), at + ".r", 0, 1, true);
      if (L.shape == FlagShape::Crescent) {
        // r must be read first because it is the upper limit for ir. num accepts the limit itself,
        // so the next check is what refuses an ir equal to r.
        L.ir = R::num(R::need(j, at, "ir"), at + ".ir", 0, L.r, true);
        if (L.ir >= L.r) throw Bad(at + ".ir", "must be below r");
        L.dx = R::num(R::need(j, at, "dx"), at + ".dx", -1, 1);
      }
      if (L.shape == FlagShape::Star) {
        float p = R::opt(j, at, "points", 5, 3, 24);
        // The number is read as a float, so 5.0 passes as 5 while 5.5 is refused.
        if (p != static_cast<int>(p)) throw Bad(at + ".points", "expected a whole number");
        L.points = static_cast<int>(p);
        L.inner = R::opt(j, at, "inner", 0.382f, 0, 1, true);
        if (L.inner >= 1) throw Bad(at + ".inner", "must be below 1");
        L.rotation = R::opt(j, at, "rotation", 0, -360, 360);
      }
      break;
    case FlagShape::Canton:
      // Pinned to 0, 0, because the layer's defaults of 0.5 would otherwise stay.
      L.x = 0;
      L.y = 0;
      L.w = R::num(R::need(j, at, "w"), at + ".w", 0, 1, true);
      L.h = R::num(R::need(j, at, "h"), at + ".h", 0, 1, true);
      break;
    case FlagShape::Rect:
      L.x = R::num(R::need(j, at, "x"), at + ".x", 0, 1);
      L.y = R::num(R::need(j, at, "y"), at + ".y", 0, 1);
      L.w = R::num(R::need(j, at, "w"), at + ".w", 0, 1, true);
      L.h = R::num(R::need(j, at, "h"), at + ".h", 0, 1, true);
      // The slack of 0.0001 lets through sums that pass 1 only by float rounding.
      if (L.x + L.w > 1.0001f || L.y + L.h > 1.0001f) throw Bad(at, "rectangle runs past the flag");
      break;
    case FlagShape::Polygon: {
      const json& ps = R::need(j, at, "points");
      if (!ps.is_array() || ps.size() < 3 || ps.size() > 64) throw Bad(at + ".points", "expected 3..64 points");
      for (size_t i = 0; i < ps.size(); ++i) {
        std::string pa = at + ".points[" + std::to_string(i) + "]";
        if (!ps[i].is_array() || ps[i].size() != 2) throw Bad(pa, "expected [x, y]");
        L.polygon.push_back({R::num(ps[i][0], pa, 0, 1), R::num(ps[i][1], pa, 0, 1)});
      }
      break;
    }
    default:
      break;
  }
  return L;
}

Team ReadTeam(const json& j, const std::string& at) {
  Reader::keys(j, at, {"name", "short", "flag", "kit"});
  Team t;
  const json& name = Reader::need(j, at, "name");
  if (!name.is_string() || name.get<std::string>().empty() || name.get<std::string>().size() > 24)
    throw Bad(at + ".name", "expected 1..24 characters");
  t.name = name;
  const json& code = Reader::need(j, at, "short");
  if (!code.is_string() || code.get<std::string>().size() != 3) throw Bad(at + ".short", "expected three capitals");
  for (char c : code.get<std::string>())
    if (c < 'A' || c > 'Z') throw Bad(at + ".short", "expected three capitals");
  t.code = code;

  const json& flag = Reader::need(j, at, "flag");
  Reader::keys(flag, at + ".flag", {"base", "layers"});
  t.flag.base = Reader::color(Reader::need(flag, at + ".flag", "base"), at + ".flag.base");
  const json& layers = Reader::need(flag, at + ".flag", "layers");
  if (!layers.is_array() || layers.size() > 128) throw Bad(at + ".flag.layers", "expected a list of at most 128 layers");
  for (size_t i = 0; i < layers.size(); ++i)
    t.flag.layers.push_back(ReadLayer(layers[i], at + ".flag.layers[" + std::to_string(i) + "]"));

  const json& kit = Reader::need(j, at, "kit");
  std::string ka = at + ".kit";
  Reader::keys(kit, ka, {"shirt", "shorts", "socks", "keeper", "pattern"});
  t.kit.shirt = Reader::color(Reader::need(kit, ka, "shirt"), ka + ".shirt");
  t.kit.shorts = Reader::color(Reader::need(kit, ka, "shorts"), ka + ".shorts");
  t.kit.socks = Reader::color(Reader::need(kit, ka, "socks"), ka + ".socks");
  t.kit.keeper = Reader::color(Reader::need(kit, ka, "keeper"), ka + ".keeper");
  // The pattern is optional: without it the kit keeps ShirtPattern::None, and with it both type
  // and color are required.
  if (kit.contains("pattern")) {
    const json& p = kit["pattern"];
    Reader::keys(p, ka + ".pattern", {"type", "color"});
    static const std::map<std::string, ShirtPattern> kinds = {
        {"vstripes", ShirtPattern::VStripes}, {"hoops", ShirtPattern::Hoops},
        {"sash", ShirtPattern::Sash},         {"checks", ShirtPattern::Checks}};
    const json& type = Reader::need(p, ka + ".pattern", "type");
    // A type that isn't a string is led to the same unknown-pattern error, since
    // get<std::string>() on it would throw something other than Bad.
    auto it = type.is_string() ? kinds.find(type.get<std::string>()) : kinds.end();
    if (it == kinds.end()) throw Bad(ka + ".pattern.type", "unknown pattern " + type.dump());
    t.kit.pattern = it->second;
    t.kit.patternColor = Reader::color(Reader::need(p, ka + ".pattern", "color"), ka + ".pattern.color");
  }
  return t;
}

std::vector<Team> ReadList(const json& doc, const char* key) {
  if (!doc.contains(key) || !doc[key].is_array()) throw Bad(key, "expected a list of teams");
  std::vector<Team> out;
  // The sets are new on each call, so names and codes must be unique within one list, while the
  // same team can be in both quick and cup.
  std::set<std::string> names, codes;
  for (size_t i = 0; i < doc[key].size(); ++i) {
    std::string at = std::string(key) + "[" + std::to_string(i) + "]";
    out.push_back(ReadTeam(doc[key][i], at));
    if (!names.insert(out.back().name).second) throw Bad(at + ".name", "name used twice");
    if (!codes.insert(out.back().code).second) throw Bad(at + ".short", "code used twice");
  }
  return out;
}

// As a function-local static the book is created on first use, whatever the order in which other
// globals are set up.
std::optional<TeamBook>& Override() {
  static std::optional<TeamBook> book;
  return book;
}

// Gives Teams something to return without a file. Both lists hold the same two teams, so only
// indices 0 and 1 exist while it is in use.
TeamBook Fallback() {
  Team t;
  t.name = "Home";
  t.code = "HOM";
  t.flag.base = Rgb(255, 255, 255);
  t.kit.shirt = Rgb(200, 30, 30);
  t.kit.shorts = Rgb(255, 255, 255);
  t.kit.socks = Rgb(200, 30, 30);
  t.kit.keeper = Rgb(30, 30, 30);
  Team u = t;
  u.name = "Away";
  u.code = "AWY";
  u.kit.shirt = Rgb(30, 60, 200);
  u.kit.socks = Rgb(30, 60, 200);
  u.kit.keeper = Rgb(240, 200, 0);
  return {{t, u}, {t, u}};
}
}  // namespace

std::optional<TeamBook> ParseTeams(const json& doc, const std::string& label, std::string* error) {
  try {
    Reader::keys(doc, "", {"quick", "cup"});
    // Braced initialisers are evaluated left to right, so a problem in quick is reported before
    // one in cup.
    TeamBook book{ReadList(doc, "quick"), ReadList(doc, "cup")};
    return book;
  } catch (const Bad& b) {
    std::string where = b.where;
    // The top-level path is empty, so an unknown key there arrives as ".extra" and is shown as
    // "extra". If the document isn't an object, the path stays empty and is left out of the
    // message.
    if (!where.empty() && where[0] == '.') where.erase(0, 1);
    if (error) *error = label + ": " + (where.empty() ? "" : where + ": ") + b.what();
    return std::nullopt;
  }
}

std::optional<TeamBook> LoadTeams(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    if (error) *error = path + ": cannot open the file";
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error gives back a discarded value to test for instead of
  // throwing.
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    if (error) *error = path + ": not valid JSON";
    return std::nullopt;
  }
  return ParseTeams(doc, path, error);
}

const TeamBook& Teams() {
  if (Override()) return *Override();
  // Runs once: whatever comes out, the fallback included, is kept for the rest of the run, and a
  // later change to assetRoot or to the file has no effect.
  static const TeamBook book = [] {
    std::string error;
    auto loaded = LoadTeams(platform::Runtime::Get().assetRoot + "/teams.json", &error);
    if (loaded) return *loaded;
    platform::Debug::LogError(error + "; using plain kits");
    return Fallback();
  }();
  return book;
}

// Passing nullopt brings back the loaded book. References to teams of an earlier override must not
// be used after this call.
void SetTeamsForTesting(std::optional<TeamBook> book) { Override() = std::move(book); }

}  // namespace content
