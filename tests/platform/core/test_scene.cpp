// Scenes at run time: finding objects, scene changes (unload before load,
// kept objects after the scene's own), deferred and failed loads, tag look-ups.
#include <gmock/gmock.h>

#include "CoreFixture.h"

namespace coretest {
namespace {
using platform::GameObject;
using platform::Ref;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> out;
  for (GameObject* go : objects) out.push_back(go->name);
  return out;
}

class Scenes : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WriteScene("Old", R"({"objects": [
      {"name": "O1", "components": [{"type": "Probe", "fields": {"label": "O1"}}]},
      {"name": "O2", "components": [{"type": "Probe", "fields": {"label": "O2"}}]}]})");
    WriteScene("New", R"({"objects": [
      {"name": "N1", "components": [{"type": "Probe", "fields": {"label": "N1"}}]},
      {"name": "Dup", "tag": "Marker", "components": [{"type": "Probe", "fields": {"label": "N2"}}]}]})");
    rt().buildList = {"Old", "New"};
  }
};

TEST_F(Scenes, FindByNameAndTagInSceneOrderSkippingInactive) {
  GameObject* a = scene().CreateObject("Twin");
  GameObject* b = scene().CreateObject("Twin");
  GameObject* c = scene().CreateObject("Other");
  a->tag = b->tag = c->tag = "Player";
  EXPECT_EQ(platform::Find("Twin"), a);
  EXPECT_EQ(platform::FindWithTag("Player"), a);
  a->SetActive(false);
  EXPECT_EQ(platform::Find("Twin"), b);
  EXPECT_EQ(platform::FindWithTag("Player"), b);
  EXPECT_THAT(Names(platform::FindAllWithTag("Player")), ElementsAre("Twin", "Other"));
  EXPECT_EQ(platform::FindAllWithTag("Player")[0], b);

  // A child of an inactive parent is inactive in the hierarchy: skipped too.
  GameObject* parent = scene().CreateObject("Parent");
  GameObject* child = scene().CreateObject("Hidden", parent->transform());
  child->tag = "Hidden";
  parent->SetActive(false);
  EXPECT_EQ(platform::Find("Hidden"), nullptr);
  EXPECT_EQ(platform::FindWithTag("Hidden"), nullptr);
  EXPECT_EQ(platform::Find("Nobody"), nullptr);
  parent->SetActive(true);
  EXPECT_EQ(platform::Find("Hidden"), child);
}

TEST_F(Scenes, FindObjectOfTypeTakesTheFirstOnAnActiveObject) {
  Probe* first = MakeProbe("First");
  Probe* second = MakeProbe("Second");
  EXPECT_EQ(platform::FindObjectOfType<Probe>(), first);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(platform::FindObjectOfType<Probe>(), second);
  EXPECT_THAT(platform::FindObjectsOfType<Probe>(), ElementsAre(second));
  EXPECT_EQ(platform::FindObjectOfType<Hook>(), nullptr);
}

TEST_F(Scenes, SceneChangeUnloadsTheOldObjectsBeforeTheFirstAwakeOfTheNew) {
  ASSERT_TRUE(rt().LoadSceneNow("Old"));
  Frames(1);
  Journal().clear();
  ASSERT_TRUE(rt().LoadSceneNow("New"));
  EXPECT_THAT(Lifecycle(), ElementsAre("O1.OnDisable", "O1.OnDestroy", "O2.OnDisable", "O2.OnDestroy",  //
                                       "N1.Awake", "N1.OnEnable", "N2.Awake", "N2.OnEnable"));
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "New");
  EXPECT_EQ(platform::SceneManager::ActiveSceneIndex(), 1);
  EXPECT_THAT(Names(scene().objects()), ElementsAre("N1", "Dup"));
}

TEST_F(Scenes, KeptObjectsSurviveAndComeAfterTheScenesOwn) {
  ASSERT_TRUE(rt().LoadSceneNow("Old"));
  Probe* kept = MakeProbe("Dup");
  kept->gameObject()->tag = "Marker";
  Probe* keptChild = MakeProbe("KeptChild", kept->gameObject());
  Ref<Probe> handle = kept;
  platform::DontDestroyOnLoad(keptChild->gameObject());  // keeps its root, and so the child
  Frames(1);
  Journal().clear();
  ASSERT_TRUE(rt().LoadSceneNow("New"));
  EXPECT_TRUE(handle);
  EXPECT_THAT(Matching("Dup."), IsEmpty());
  EXPECT_THAT(Matching("KeptChild."), IsEmpty());
  EXPECT_THAT(Names(scene().objects()), ElementsAre("N1", "Dup", "Dup", "KeptChild"));
  // Found after the scene's own object of the same name and tag.
  EXPECT_NE(platform::Find("Dup"), kept->gameObject());
  EXPECT_EQ(platform::Find("Dup")->GetComponent<Probe>()->label, "N2");
  EXPECT_THAT(platform::FindAllWithTag("Marker"), ElementsAre(platform::Find("Dup"), kept->gameObject()));
  // Objects created after the load still come before the kept ones.
  scene().CreateObject("Later");
  EXPECT_THAT(Names(scene().objects()), ElementsAre("N1", "Dup", "Later", "Dup", "KeptChild"));
  Frames(1);
  EXPECT_EQ(Matching("Dup.Update").size(), 1u);
}

TEST_F(Scenes, ObjectsGoWithTheirRootAcrossALoad) {
  ASSERT_TRUE(rt().LoadSceneNow("Old"));
  Probe* kept = MakeProbe("Kept");
  platform::DontDestroyOnLoad(kept->gameObject());
  // Made under the kept object after it was kept, or moved there: kept with it.
  Probe* later = MakeProbe("LaterChild", kept->gameObject());
  GameObject* moved = platform::Find("O2");
  moved->transform()->setParent(kept->transform());
  // A kept object moved under one of the scene's goes with the scene.
  Probe* wanderer = MakeProbe("Wanderer");
  platform::DontDestroyOnLoad(wanderer->gameObject());
  wanderer->transform()->setParent(platform::Find("O1")->transform());
  Journal().clear();
  ASSERT_TRUE(rt().LoadSceneNow("New"));
  EXPECT_THAT(Lifecycle(), ElementsAre("O1.OnDisable", "O1.OnDestroy", "Wanderer.OnDisable", "Wanderer.OnDestroy",
                                       "N1.Awake", "N1.OnEnable", "N2.Awake", "N2.OnEnable"));
  EXPECT_EQ(later->transform()->parent(), kept->transform());
  EXPECT_THAT(Names(scene().objects()), ElementsAre("N1", "Dup", "Kept", "O2", "LaterChild"));
}

TEST_F(Scenes, RequestedLoadTakesEffectAfterTheFrame) {
  ASSERT_TRUE(rt().LoadSceneNow("Old"));
  GameObject* o1 = platform::Find("O1");
  auto* hook = o1->AddComponent<Hook>();
  bool newVisibleDuringFrame = true;
  hook->update = [&] {
    if (platform::Time::frameCount() == 1) platform::SceneManager::LoadScene("New");
  };
  hook->lateUpdate = [&] {
    if (platform::Time::frameCount() == 1) newVisibleDuringFrame = platform::Find("N1") != nullptr;
  };
  Frames(1);
  EXPECT_FALSE(newVisibleDuringFrame);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "New");
  // The old scene finished its frame, then went, then the new scene awoke.
  auto j = Journal();
  auto pos = [&](const std::string& e) { return std::find(j.begin(), j.end(), e) - j.begin(); };
  EXPECT_LT(pos("O2.OnGUI"), pos("O1.OnDisable"));
  EXPECT_LT(pos("O2.OnDestroy"), pos("N1.Awake"));
  EXPECT_THAT(Matching("N1.Start"), IsEmpty());
  Frames(1);
  EXPECT_THAT(Matching("N1.Start"), ElementsAre("N1.Start"));
}

TEST_F(Scenes, LoadByBuildIndex) {
  platform::SceneManager::LoadScene(1);
  Frames(1);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "New");
  platform::SceneManager::LoadScene(7);
  Frames(1);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "New");
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0], HasSubstr("7"));
}

TEST_F(Scenes, LoadOfAMissingSceneKeepsTheSceneWithOneError) {
  ASSERT_TRUE(rt().LoadSceneNow("Old"));
  Frames(1);
  Journal().clear();
  platform::SceneManager::LoadScene("Missing");
  Frames(1);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Old");
  EXPECT_THAT(Names(scene().objects()), ElementsAre("O1", "O2"));
  EXPECT_THAT(Lifecycle(), IsEmpty());
  EXPECT_EQ(Matching("O1.Update").size(), 1u);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0], HasSubstr("\"Missing\""));
  Frames(1);
  EXPECT_EQ(Errors().size(), 1u);  // asked once, reported once
}

TEST_F(Scenes, DestroyRequestedInTheFrameOfASceneChangeIsNotRunTwice) {
  ASSERT_TRUE(rt().LoadSceneNow("Old"));
  GameObject* o1 = platform::Find("O1");
  platform::Destroy(o1);
  platform::Destroy(o1->GetComponent<Probe>());
  platform::SceneManager::LoadScene("New");
  Frames(1);
  EXPECT_EQ(Matching("O1.OnDestroy").size(), 1u);
  EXPECT_EQ(Matching("O1.OnDisable").size(), 1u);
  EXPECT_THAT(Names(scene().objects()), ElementsAre("N1", "Dup"));
}

// Tag look-ups asked many times a frame: each answer must follow the scene
// as it is now, whatever happened since the same tag was last asked for.
class SceneTags : public EngineTest {
 public:  // what the table's changes call
  using EngineTest::Frames;
  using EngineTest::scene;
  GameObject* Make(const std::string& name, const std::string& tag) {
    GameObject* go = scene().CreateObject(name);
    go->tag = tag;
    return go;
  }

 protected:
  std::vector<std::string> Tagged(const std::string& tag) {
    std::vector<GameObject*> out;
    scene().FindAllWithTag(tag, out);
    return Names(out);
  }
};

// What happens between two asks for the same tag, after both objects were seen under "Side".
struct Change {
  const char* what;
  std::function<void(SceneTags&, GameObject* a, GameObject* b)> apply;
  std::vector<std::string> side;  // FindAllWithTag("Side") afterwards
  std::vector<std::string> other;  // FindAllWithTag("Other") afterwards
};

TEST_F(SceneTags, AnAnswerFollowsTheSceneBetweenTwoAsks) {
  const std::vector<Change> changes = {
      {"nothing", [](SceneTags&, GameObject*, GameObject*) {}, {"A", "B"}, {}},
      {"switched off", [](SceneTags&, GameObject* a, GameObject*) { a->SetActive(false); }, {"B"}, {}},
      {"switched off and on", [](SceneTags&, GameObject* a, GameObject*) {
         a->SetActive(false);
         a->SetActive(true);
       }, {"A", "B"}, {}},
      {"parent switched off", [](SceneTags& t, GameObject*, GameObject* b) {
         GameObject* parent = t.scene().CreateObject("Parent");
         b->transform()->setParent(parent->transform(), false);
         parent->SetActive(false);
       }, {"A"}, {}},
      {"untagged", [](SceneTags&, GameObject* a, GameObject*) { a->tag = "Untagged"; }, {"B"}, {}},
      {"destroyed", [](SceneTags& t, GameObject* a, GameObject*) {
         t.scene().Destroy(a);
         t.Frames(1);
       }, {"B"}, {}},
      {"a new one of the tag", [](SceneTags& t, GameObject*, GameObject*) { t.Make("C", "Side"); }, {"A", "B", "C"}, {}},
      // "Other" was asked for while nobody had it: the new object must still be found.
      {"the first of a tag asked for before", [](SceneTags& t, GameObject*, GameObject*) { t.Make("D", "Other"); },
       {"A", "B"}, {"D"}},
  };
  WriteScene("Empty", R"({"objects": []})");
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(rt().LoadSceneNow("Empty"));  // a fresh scene each case
    GameObject* a = Make("A", "Side");
    GameObject* b = Make("B", "Side");
    ASSERT_THAT(Tagged("Side"), ::testing::ElementsAreArray({"A", "B"}));
    ASSERT_THAT(Tagged("Other"), ::testing::ElementsAreArray(std::vector<std::string>{}));
    c.apply(*this, a, b);
    EXPECT_THAT(Tagged("Side"), ::testing::ElementsAreArray(c.side));
    EXPECT_THAT(Tagged("Other"), ::testing::ElementsAreArray(c.other));
    EXPECT_EQ(platform::FindWithTag("Side"), c.side.empty() ? nullptr : platform::Find(c.side.front()));
  }
}

// More tags than the look-up keeps, asked round and round, from strings
// that come and go: every answer is still the tag's own.
TEST_F(SceneTags, ManyTagsAskedInTurnEachFindTheirOwn) {
  constexpr int kTags = 40;
  for (int i = 0; i < kTags; ++i) Make("O" + std::to_string(i), "Tag" + std::to_string(i));
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < kTags; ++i) {
      const std::string tag = "Tag" + std::to_string(i);  // a new string each ask
      ASSERT_THAT(Tagged(tag), ::testing::ElementsAreArray({"O" + std::to_string(i)})) << "round " << round;
    }
  // Tags alike but for their length or their last letter.
  Make("Long", "Tag1Tag1Tag1Tag1Tag1");
  EXPECT_THAT(Tagged("Tag1"), ::testing::ElementsAreArray({"O1"}));
  EXPECT_THAT(Tagged("Tag1Tag1Tag1Tag1Tag1"), ::testing::ElementsAreArray({"Long"}));
  EXPECT_THAT(Tagged("Tag1Tag1Tag1Tag1Tag2"), ::testing::ElementsAreArray(std::vector<std::string>{}));
  EXPECT_THAT(Tagged(""), ::testing::ElementsAreArray(std::vector<std::string>{}));
}

}  // namespace
}  // namespace coretest
