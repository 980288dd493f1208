// The engine layer knows no game: no file under src/platform names a game
// class (a registered component or a class a game folder's header defines), a tag
// the scenes use, or a scene. Game code reaches the engine through
// registration, never the other way round.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace coretest {
namespace {
namespace fs = std::filesystem;

const fs::path kSource = PITCHSIDE_SOURCE_DIR;
// Tags the engine itself gives meaning to.
const std::set<std::string> kEngineTags = {"Untagged", "MainCamera"};

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool IsSource(const fs::path& p) {
  const std::string e = p.extension().string();
  return e == ".h" || e == ".cpp" || e == ".inl";
}

std::vector<fs::path> Files(const fs::path& dir, bool (*keep)(const fs::path&)) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && keep(e.path())) out.push_back(e.path());
  return out;
}

std::set<std::string> Matches(const std::string& text, const std::regex& re) {
  std::set<std::string> out;
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) out.insert((*it)[1]);
  return out;
}

const std::regex kClassDef(R"((?:^|\n)(?:class|struct)\s+(\w+)(?:\s+final)?\s*[:{])");
const std::regex kRegistered(R"(REGISTER_COMPONENT\((\w+)\))");

std::set<std::string> GameClasses() {
  std::set<std::string> engine, game;
  for (const fs::path& p : Files(kSource / "src" / "platform", IsSource))
    for (const std::string& n : Matches(Read(p), kClassDef)) engine.insert(n);
  for (const auto& dir : fs::directory_iterator(kSource / "src")) {
    if (!dir.is_directory() || dir.path().filename() == "platform") continue;
    for (const fs::path& p : Files(dir.path(), IsSource)) {
      const std::string text = Read(p);
      for (const std::string& n : Matches(text, kRegistered)) game.insert(n);
      if (p.extension() != ".h") continue;  // a .cpp's own helper types are no one else's to name
      for (const std::string& n : Matches(text, kClassDef))
        if (!engine.count(n)) game.insert(n);  // a game class that shares an engine name is the engine's word
    }
  }
  return game;
}

std::set<std::string> GameTags() {
  std::set<std::string> tags;
  const std::regex tag(R"re("tag"\s*:\s*"([^"]+)")re");
  for (const fs::path& p : Files(kSource / "assets", [](const fs::path& f) { return f.extension() == ".json"; }))
    for (const std::string& t : Matches(Read(p), tag))
      if (!kEngineTags.count(t)) tags.insert(t);
  return tags;
}

std::set<std::string> SceneNames() {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(kSource / "assets" / "scenes")) {
    const std::string stem = e.path().stem().string();
    if (e.path().extension() == ".json" && stem != "build" && stem.find('.') == std::string::npos)
      names.insert(stem);
  }
  return names;
}

// "file:line: what" for each place `text` holds the pattern.
void Find(const fs::path& file, const std::string& text, const std::regex& re, const std::string& what,
          std::vector<std::string>* out) {
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) {
    const long line = 1 + std::count(text.begin(), text.begin() + it->position(), '\n');
    out->push_back(fs::relative(file, kSource).string() + ":" + std::to_string(line) + ": " + what);
  }
}

TEST(EngineSeam, TheGameNamesWereFound) {
  // An empty list would pass the check below for the wrong reason.
  EXPECT_THAT(GameClasses(), ::testing::Contains("GameManager"));
  EXPECT_THAT(GameTags(), ::testing::Contains("Player"));
  EXPECT_THAT(SceneNames(), ::testing::Contains("MatchScene"));
}

TEST(EngineSeam, NoEngineFileNamesAGameClassTagOrScene) {
  std::vector<std::string> found;
  const std::set<std::string> classes = GameClasses(), tags = GameTags(), scenes = SceneNames();
  for (const fs::path& p : Files(kSource / "src" / "platform", IsSource)) {
    const std::string text = Read(p);
    // A class as a word not followed by "(" (an engine function may share a game type's name).
    for (const std::string& c : classes)
      if (text.find(c) != std::string::npos)
        Find(p, text, std::regex("\\b" + c + "\\b(?!\\s*\\()"), "game class " + c, &found);
    for (const std::string& t : tags)
      if (text.find('"' + t + '"') != std::string::npos)
        Find(p, text, std::regex("\"" + t + "\""), "tag \"" + t + "\"", &found);
    for (const std::string& s : scenes)
      if (text.find(s) != std::string::npos) Find(p, text, std::regex("\\b" + s + "\\b"), "scene " + s, &found);
  }
  EXPECT_THAT(found, ::testing::IsEmpty());
}

}  // namespace
}  // namespace coretest
