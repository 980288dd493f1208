// Scene files: prefabs, children, references, and load errors that name the
// file, the object and the field while the running scene stays as it was.
#include <gmock/gmock.h>

#include <fstream>

#include "CoreFixture.h"
#include "platform/core/Assets.h"

namespace coretest {
namespace {
using platform::GameObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using SceneFiles = EngineTest;

// One load covers the whole path from file to objects: the prefab is merged with the scene's
// entry, children are built under their parents, references are resolved, and only then do the
// active, enabled components awake. No frame runs, so no Start is expected anywhere.
TEST_F(SceneFiles, PrefabWithChildrenMergedWithTheScenesEntry) {
  WritePrefab("Goal", R"({"name": "Goal", "tag": "Goal", "scale": [2, 2, 2],
    "components": [{"type": "Probe", "fields": {"label": "goal", "count": 3}}],
    "children": [{"name": "Net", "position": [0, 0, 1]}]})");
  // HomeGoal overrides the prefab's name and adds a position and rotation, while tag, scale and
  // the child Net come from the prefab alone. The references take three forms: a path
  // (HomeGoal/Net), a name (HomeGoal) and an id (ball).
  WriteScene("Pitch", R"({"objects": [
    {"prefab": "Goal", "name": "HomeGoal", "position": [0, 0, 50], "rotation": [0, 90, 0],
     "components": [{"type": "Probe", "fields": {"count": 5}}]},
    {"name": "Ball", "id": "ball", "layer": "Ball",
     "components": [{"type": "Probe", "fields": {"label": "ball", "target": "HomeGoal/Net", "buddy": "HomeGoal"}}]},
    {"name": "Team", "children": [
      {"name": "Keeper", "tag": "Player", "active": false, "layer": "Players", "position": [1, 0, 0],
       "components": [{"type": "Probe", "enabled": false, "fields": {"label": "keeper", "target": "ball"}}]}]}]})");
  // The streamed message is evaluated only when the assertion fails, so at(0) is not reached on an
  // empty error list after a good load.
  ASSERT_TRUE(rt().LoadSceneNow("Pitch")) << Errors().at(0);
  std::vector<std::string> names;
  for (GameObject* go : scene().objects()) names.push_back(go->name);
  // Each child follows its parent in file order, including the one that came from the prefab and
  // the inactive Keeper.
  EXPECT_THAT(names, ElementsAre("HomeGoal", "Net", "Ball", "Team", "Keeper"));

  GameObject* goal = platform::Find("HomeGoal");
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->tag, "Goal");
  auto* goalProbe = goal->GetComponent<Probe>();
  ASSERT_NE(goalProbe, nullptr);
  EXPECT_EQ(goalProbe->label, "goal");  // from the prefab
  EXPECT_EQ(goalProbe->count, 5);       // the scene's value over it
  // Components are matched by type: the scene's Probe entry is laid over the prefab's instead of
  // adding a second one.
  EXPECT_EQ(goal->GetComponents<Probe>().size(), 1u);
  GameObject* net = platform::Find("Net");
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(net->transform()->parent(), goal->transform());
  // Worked through: local (0, 0, 1) scaled by 2 is (0, 0, 2), turned by 90 degrees it is (2, 0,
  // 0), and the goal's position (0, 0, 50) makes it (2, 0, 50). The tolerance absorbs the rounding
  // of the rotation.
  platform::Vector3 p = net->transform()->position();  // yawed 90, scaled 2: local +z lands on +x
  EXPECT_NEAR(p.x, 2, 1e-5);
  EXPECT_NEAR(p.y, 0, 1e-5);
  EXPECT_NEAR(p.z, 50, 1e-5);

  auto* ball = platform::Find("Ball")->GetComponent<Probe>();
  // The kind of the field decides what a reference yields: target receives the object itself,
  // buddy the Probe found on the named object.
  EXPECT_EQ(ball->target.get(), net);
  EXPECT_EQ(ball->buddy.get(), goalProbe);
  EXPECT_EQ(platform::Find("Ball")->layer, platform::Layers::Index("Ball"));

  // Inactive: not found, not awake; its reference resolved by id all the same.
  EXPECT_EQ(platform::Find("Keeper"), nullptr);
  // The global Find skips inactive objects, so Keeper is reached through the transform of its
  // active parent, which does return it.
  GameObject* keeper = platform::Find("Team")->transform()->Find("Keeper")->gameObject();
  EXPECT_FALSE(keeper->activeSelf());
  EXPECT_EQ(keeper->tag, "Player");
  EXPECT_EQ(keeper->layer, platform::Layers::Index("Players"));
  auto* keeperProbe = keeper->GetComponent<Probe>();
  EXPECT_FALSE(keeperProbe->enabled());
  // The file says "ball", which is the id; the object's name is "Ball".
  EXPECT_EQ(keeperProbe->target.get(), platform::Find("Ball"));
  // Keeper is missing from the list because its object is inactive, even though its component and
  // fields are already in place.
  EXPECT_THAT(Lifecycle(), ElementsAre("goal.Awake", "goal.OnEnable", "ball.Awake", "ball.OnEnable"));
  keeper->SetActive(true);
  EXPECT_THAT(Matching("keeper."), ElementsAre("keeper.Awake"));  // disabled: no OnEnable
}

TEST_F(SceneFiles, SceneFileNamedByPath) {
  WriteScene("ByPath", R"({"objects": [{"name": "Solo", "tag": "Respawn"}]})");
  // A full path is accepted in place of a scene name. The scene is then named after the file
  // without its extension, and its build index is -1 rather than a place in the build list.
  ASSERT_TRUE(rt().LoadSceneNow((assets_ / "scenes" / "ByPath.json").string()));
  EXPECT_EQ(scene().name, "ByPath");
  EXPECT_EQ(scene().buildIndex, -1);
  ASSERT_NE(platform::FindWithTag("Respawn"), nullptr);
}

// One row of the error table: a scene text that must be refused, and the pieces its single error
// message must contain. The row's name also becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct BadScene {
  const char* what;
  std::string text;  // "@assets" stands for the test's asset folder
  std::vector<const char*> mentions;  // besides the file name
};

// Googletest finds this by argument-dependent lookup and prints the row's name; otherwise it would
// fall back to dumping the struct's bytes.
void PrintTo(const BadScene& b, std::ostream* os) { *os << b.what; }

class SceneErrors : public EngineTest, public ::testing::WithParamInterface<BadScene> {};

// Each row is loaded twice while Good is running: directly, with the error handed back to the
// caller, and by request, with the error logged. Both ways must give the same text and leave
// Good's objects and handlers untouched.
TEST_P(SceneErrors, NameFileObjectAndFieldAndLeaveTheRunningSceneAlone) {
  WritePrefab("Box", R"({"name": "Box", "components": [{"type": "Probe"}]})");
  WriteScene("Good", R"({"objects": [{"name": "Keep", "components": [{"type": "Probe", "fields": {"label": "keep"}}]}]})");
  // Valid files outside the scenes and prefabs folders, which no name may reach.
  std::ofstream(assets_ / "LoosePrefab.json") << R"({"name": "Loose"})";
  // Because the loose files really exist, the rows that point at them fail over the name and not
  // over an absent file. Each temporary stream closes at the end of its statement, so the content
  // is on disk before the load.
  std::ofstream(assets_ / "loose-overlay.json") << R"({"objects": []})";
  std::string text = GetParam().text;
  // Replaces each 7-character "@assets" with the real folder, known only at run time. The search
  // restarts from the beginning every time, so it ends only if the folder's own path does not
  // contain "@assets".
  for (size_t at; (at = text.find("@assets")) != std::string::npos;) text.replace(at, 7, assets_.string());
  WriteScene("Bad", text);
  ASSERT_TRUE(rt().LoadSceneNow("Good"));
  // Lets Keep run its Start before the journal is cleared; otherwise that Start would turn up in
  // the frame further down and break the last empty Lifecycle() check.
  Frames(1);
  Journal().clear();

  std::string error;
  EXPECT_FALSE(rt().LoadSceneNow("Bad", &error));
  EXPECT_THAT(error, HasSubstr("Bad.json"));
  for (const char* m : GetParam().mentions) EXPECT_THAT(error, HasSubstr(m));
  // A name taken from the file may hold a line break, so it has to be escaped before it goes into
  // the message.
  EXPECT_EQ(error.find('\n'), std::string::npos);
  EXPECT_THAT(Errors(), IsEmpty());  // the caller took the error

  // Nothing of the bad file ran, nothing of the good scene stopped.
  EXPECT_EQ(scene().name, "Good");
  // Asserted rather than expected, since the next line indexes the first object.
  ASSERT_EQ(scene().objects().size(), 1u);
  EXPECT_EQ(scene().objects()[0]->name, "Keep");
  EXPECT_THAT(Lifecycle(), IsEmpty());

  // A requested load logs it instead, once.
  platform::SceneManager::LoadScene("Bad");
  // A requested load is carried out after the frame, so one frame is needed before the error can
  // be in the log.
  Frames(1);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0], error);
  EXPECT_EQ(scene().name, "Good");
  EXPECT_THAT(Lifecycle(), IsEmpty());
}

// The rows go from the file as a whole to objects, components, fields and names. In ParentCycle
// the error names B, whose link closes the loop begun by A. 1e39 is a valid double but above the
// largest float, about 3.4e38. In the raw strings \n stays two characters that the JSON parser
// turns into a real line break, while the expected "\\n" is the escaped form in the message. The
// closing lambda names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneErrors,
    ::testing::Values(
        BadScene{"MalformedJson", R"({"objects": [{"name": "Ball",)", {"JSON"}},
        BadScene{"NotAnObjectList", R"({"objects": {"name": "Ball"}})", {"objects"}},
        BadScene{"UnknownTopLevelKey", R"({"objects": [], "lights": []})", {"\"lights\"", "unknown key"}},
        BadScene{"UnknownComponent", R"({"objects": [{"name": "Ball", "components": [{"type": "Jetpack"}]}]})",
                 {"object \"Ball\"", "\"Jetpack\""}},
        BadScene{"UnknownField",
                 R"({"objects": [{"name": "Ball", "components": [{"type": "Probe", "fields": {"speed": 3}}]}]})",
                 {"object \"Ball\"", "field \"Probe.speed\"", "unknown field"}},
        BadScene{"WrongKind",
                 R"({"objects": [{"name": "Ball", "components": [{"type": "Probe", "fields": {"count": "three"}}]}]})",
                 {"object \"Ball\"", "field \"Probe.count\"", "\"three\""}},
        BadScene{"WrongKindFloatForInt",
                 R"({"objects": [{"name": "Ball", "components": [{"type": "Probe", "fields": {"count": 2.5}}]}]})",
                 {"object \"Ball\"", "field \"Probe.count\"", "2.5"}},
        BadScene{"MissingReference",
                 R"({"objects": [{"name": "Ball", "components": [{"type": "Probe", "fields": {"target": "Nobody"}}]}]})",
                 {"object \"Ball\"", "field \"Probe.target\"", "\"Nobody\""}},
        BadScene{"ReferenceWithoutTheComponent",
                 R"({"objects": [{"name": "Plain"},
                     {"name": "Ball", "components": [{"type": "Probe", "fields": {"buddy": "Plain"}}]}]})",
                 {"object \"Ball\"", "field \"Probe.buddy\"", "\"Plain\""}},
        BadScene{"UnknownObjectKey", R"({"objects": [{"name": "Ball", "colour": "red"}]})",
                 {"object \"Ball\"", "field \"colour\"", "unknown key"}},
        BadScene{"UnknownComponentKey",
                 R"({"objects": [{"name": "Ball", "components": [{"type": "Probe", "speed": 3}]}]})",
                 {"object \"Ball\"", "\"Probe.speed\"", "unknown key"}},
        BadScene{"BadLayer", R"({"objects": [{"name": "Ball", "layer": "Lava"}]})",
                 {"object \"Ball\"", "field \"layer\"", "Lava"}},
        BadScene{"BadVector", R"({"objects": [{"name": "Ball", "position": [1, 2]}]})",
                 {"object \"Ball\"", "field \"position\""}},
        BadScene{"MissingParent", R"({"objects": [{"name": "Ball", "parent": "Ghost"}]})",
                 {"object \"Ball\"", "field \"parent\"", "\"Ghost\""}},
        BadScene{"ParentIsItself", R"({"objects": [{"name": "Ball", "parent": "Ball"}]})",
                 {"object \"Ball\"", "field \"parent\""}},
        BadScene{"ParentCycle",
                 R"({"objects": [{"name": "A", "parent": "B"}, {"name": "B", "parent": "A"}]})",
                 {"object \"B\"", "field \"parent\"", "\"A\""}},
        BadScene{"NamelessObject", R"({"objects": [{"tag": "Player"}]})", {"field \"name\""}},
        BadScene{"MissingPrefab", R"({"objects": [{"name": "Ball", "prefab": "Nope"}]})",
                 {"object \"Ball\"", "field \"prefab\"", "\"Nope\""}},
        BadScene{"ComponentTypeNotTextOverAPrefab",
                 R"({"objects": [{"name": "Crate", "prefab": "Box", "components": [{"type": 5}]}]})",
                 {"object \"Crate\"", "\"type\""}},
        BadScene{"ObjectNameNotText", R"({"objects": [{"name": 12}]})", {"field \"name\""}},
        // Numbers past float range would become infinity, and poses NaN.
        BadScene{"PositionPastFloatRange", R"({"objects": [{"name": "Ball", "position": [1e39, 0, 0]}]})",
                 {"object \"Ball\"", "field \"position\"", "out of range"}},
        BadScene{"FieldPastFloatRange",
                 R"({"objects": [{"name": "Ball", "components": [{"type": "Probe", "fields": {"weight": -1e39}}]}]})",
                 {"object \"Ball\"", "field \"Probe.weight\"", "out of range"}},
        // Copying or printing a value recurses per level: a deep one anywhere is refused first.
        BadScene{"DeeplyNestedFieldValue",
                 R"({"objects": [{"name": "Ball", "components": [{"type": "Probe", "fields": {"label": )" +
                     std::string(100000, '[') + std::string(100000, ']') + "}}]}]}",
                 {"nested deeper than"}},
        BadScene{"DeeplyNestedUnknownKey",
                 R"({"objects": [{"name": "Ball", "extra": )" + std::string(100000, '[') + std::string(100000, ']') + "}]}",
                 {"nested deeper than"}},
        // Names stay inside their folder, like asset ids.
        BadScene{"PrefabOutsideItsFolder", R"({"objects": [{"name": "Ball", "prefab": "../LoosePrefab"}]})",
                 {"object \"Ball\"", "field \"prefab\"", "../LoosePrefab"}},
        BadScene{"PrefabByAbsolutePath", R"({"objects": [{"name": "Ball", "prefab": "@assets/LoosePrefab"}]})",
                 {"object \"Ball\"", "field \"prefab\""}},
        BadScene{"OverlayOutsideItsFolder", R"({"objects": [], "overlays": ["../loose-overlay.json"]})",
                 {"field \"overlays\"", "../loose-overlay.json"}},
        BadScene{"OverlayByAbsolutePath", R"({"objects": [], "overlays": ["@assets/loose-overlay.json"]})",
                 {"field \"overlays\""}},
        BadScene{"OverlayNamedNothing", R"({"objects": [], "overlays": [""]})", {"field \"overlays\""}},
        // The error stays one line, naming the file escaped.
        BadScene{"OverlayNameWithALineBreak", R"({"objects": [], "overlays": ["side\njson"]})",
                 {"field \"overlays\"", "side\\njson"}},
        BadScene{"PrefabNameWithALineBreak", R"({"objects": [{"name": "Ball", "prefab": "Box\n"}]})",
                 {"object \"Ball\"", "field \"prefab\"", "Box\\n"}},
        BadScene{"OverlayThatIsAFolder", R"({"objects": [], "overlays": ["."]})",
                 {"field \"overlays\"", "directory"}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace coretest
