// Tag look-ups asked many times a frame: each answer must follow the scene
// as it is now, whatever happened since the same tag was last asked for.
#include <gmock/gmock.h>

#include "CoreFixture.h"

namespace coretest {
namespace {
using platform::GameObject;
using ::testing::ElementsAreArray;

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> out;
  for (GameObject* go : objects) out.push_back(go->name);
  return out;
}

class SceneTags : public EngineTest {
 protected:
  GameObject* Make(const std::string& name, const std::string& tag) {
    GameObject* go = scene().CreateObject(name);
    go->tag = tag;
    return go;
  }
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
    ASSERT_THAT(Tagged("Side"), ElementsAreArray({"A", "B"}));
    ASSERT_THAT(Tagged("Other"), ElementsAreArray(std::vector<std::string>{}));
    c.apply(*this, a, b);
    EXPECT_THAT(Tagged("Side"), ElementsAreArray(c.side));
    EXPECT_THAT(Tagged("Other"), ElementsAreArray(c.other));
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
      ASSERT_THAT(Tagged(tag), ElementsAreArray({"O" + std::to_string(i)})) << "round " << round;
    }
  // Tags alike but for their length or their last letter.
  Make("Long", "Tag1Tag1Tag1Tag1Tag1");
  EXPECT_THAT(Tagged("Tag1"), ElementsAreArray({"O1"}));
  EXPECT_THAT(Tagged("Tag1Tag1Tag1Tag1Tag1"), ElementsAreArray({"Long"}));
  EXPECT_THAT(Tagged("Tag1Tag1Tag1Tag1Tag2"), ElementsAreArray(std::vector<std::string>{}));
  EXPECT_THAT(Tagged(""), ElementsAreArray(std::vector<std::string>{}));
}

}  // namespace
}  // namespace coretest
