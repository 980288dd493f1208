// Colliders and bodies from scene files, and what bad sizes become.
#include "PhysicsFixture.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneLoader.h"

namespace platform::testing {
namespace {

using FieldTest = PhysicsTest;
using nlohmann::json;

// Builds objects from JSON scene text, then checks what their components received and how bad
// values are reported. Malformed JSON throws in json::parse here, while a bad field value comes
// back in LoadedScene::error with "test.json" as the file it names. The last test skips the loader
// and gives bad sizes straight to the colliders, so it is stepping the world that has to correct
// them and log the errors.
LoadedScene Load(const std::string& text) { return LoadSceneJson(json::parse(text), "test.json", "."); }

TEST_F(FieldTest, SceneFilesSetEveryPhysicsComponent) {
  LoadedScene s = Load(R"({"objects": [
    {"name": "Ball", "layer": "Ball", "components": [
      {"type": "SphereCollider", "fields": {"radius": 0.11, "material": {"bounciness": 0.6, "friction": 0.4}}},
      {"type": "Rigidbody", "fields": {"mass": 0.45, "drag": 0.1, "angularDrag": 0.5, "useGravity": false,
                                       "isKinematic": false, "velocity": [1, 2, 3]}}]},
    {"name": "Player", "components": [
      {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.8, "direction": 1, "center": [0, 0.9, 0]}},
      {"type": "Rigidbody", "fields": {"isKinematic": true}}]},
    {"name": "GoalTrigger", "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2.4, 7.3]}}]},
    {"name": "Goal", "components": [
      {"type": "CompoundCollider", "fields": {"boxes": [
        {"center": [0, 1.2, -3.6], "size": [0.12, 2.4, 0.12]},
        {"center": [0, 2.4, 0], "size": [0.12, 0.12, 7.3], "rotation": [0, 0, 0]}]}}]}
  ]})");
  // Must stop the test on failure: the lines below index s.objects and use the components found
  // without a null check.
  ASSERT_EQ(s.error, "");
  GameObject* ball = s.objects[0].get();
  auto* sphere = ball->GetComponent<SphereCollider>();
  EXPECT_FLOAT_EQ(sphere->radius, 0.11f);
  EXPECT_EQ(sphere->material, (PhysicMaterial{0.6f, 0.4f}));
  auto* rb = ball->GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(rb->mass, 0.45f);
  EXPECT_FALSE(rb->useGravity);
  EXPECT_EQ(rb->velocity(), Vector3(1, 2, 3));
  EXPECT_TRUE(s.objects[1]->GetComponent<Rigidbody>()->isKinematic);
  EXPECT_EQ(s.objects[1]->GetComponent<CapsuleCollider>()->center, Vector3(0, 0.9f, 0));
  EXPECT_TRUE(s.objects[2]->GetComponent<BoxCollider>()->isTrigger);
  ASSERT_EQ(s.objects[3]->GetComponent<CompoundCollider>()->boxes.size(), 2u);
  // The dump writes the same fields back.
  const ComponentType* type = rb->type();
  ASSERT_NE(type, nullptr);
  // Whole numbers are exact in both float and double, so plain double literals compare equal here.
  EXPECT_EQ(type->field("velocity")->write(*rb), json({1.0, 2.0, 3.0}));
  // The float literals matter: json holds numbers as doubles, and 0.6f widened to double is not
  // equal to 0.6.
  EXPECT_EQ(sphere->type()->field("material")->write(*sphere), json({{"bounciness", 0.6f}, {"friction", 0.4f}}));
}

TEST_F(FieldTest, BadMaterialsAndBoxesAreLoadErrorsNamingTheField) {
  struct Case {
    const char* component;
    const char* expect;
  };
  // Each case pairs one component's JSON with text its error must contain, either the component
  // and field or the offending key or setting inside that field.
  const Case cases[] = {
      {R"({"type": "BoxCollider", "fields": {"material": {"bounciness": 2}}})", "BoxCollider.material"},
      {R"({"type": "BoxCollider", "fields": {"material": {"friction": -1}}})", "friction"},
      {R"({"type": "BoxCollider", "fields": {"material": {"bouncy": 1}}})", "bouncy"},
      {R"({"type": "CompoundCollider", "fields": {"boxes": [{"size": [1, 0, 1]}]}})", "CompoundCollider.boxes"},
      {R"({"type": "CompoundCollider", "fields": {"boxes": [{"centre": [1, 0, 1]}]}})", "centre"},
      {R"({"type": "SphereCollider", "fields": {"radius": "big"}})", "SphereCollider.radius"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    // Puts the component into a scene with the single object "Post", so the error can be checked
    // for the file, the object and the field.
    LoadedScene s = Load(std::string(R"({"objects": [{"name": "Post", "components": [)") + c.component + "]}]}");
    EXPECT_NE(s.error.find("test.json"), std::string::npos) << s.error;
    EXPECT_NE(s.error.find("\"Post\""), std::string::npos) << s.error;
    EXPECT_NE(s.error.find(c.expect), std::string::npos) << s.error;
  }
}

TEST_F(FieldTest, ZeroOrNegativeSizesAreClampedWithOneError) {
  // Only the bad axes may change: x of 0 and z of -1 both become 0.01, while y keeps its 2.
  BoxCollider* wall = Box("Wall", {0, 0, 0}, {0, 2, -1});
  auto* sphere = Object("Pebble", {3, 0, 0})->AddComponent<SphereCollider>();
  // NaN fails every ordered comparison, so a plain "radius <= 0" test would let it through.
  sphere->radius = NAN;
  Rigidbody* ball = Ball("Ball", {0, 5, 0});
  // Many steps on purpose: the two errors counted below must come once for each collider, not once
  // for each step.
  Steps(60);
  EXPECT_EQ(wall->size, Vector3(0.01f, 2, 0.01f));
  EXPECT_GT(sphere->radius, 0);
  ASSERT_EQ(Errors().size(), 2u);
  EXPECT_NE(Errors()[0].find("BoxCollider on \"Wall\": size"), std::string::npos) << Errors()[0];
  EXPECT_NE(Errors()[1].find("SphereCollider on \"Pebble\": radius"), std::string::npos) << Errors()[1];
  // The clamped wall still stops the ball.
  EXPECT_GT(ball->position().y, 1);
  // The height check alone would accept infinity and says nothing of x and z.
  EXPECT_TRUE(Finite(ball->position()));
}

}  // namespace
}  // namespace platform::testing
