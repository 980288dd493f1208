// The human side's election on its own: the nearest listed player, the
// first listed on a tie, and an unlisted asker standing first in line.
#include <vector>

#include "GameRuntime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "players/ControllableElection.h"

namespace {
using namespace platform;

class NearestToBallTest : public gametest::GameFixture {};

struct NearestCase {
  const char* name;
  std::vector<Vector3> listed;
  Vector3 self;      // the asker, when not listed
  int asker;         // index into listed, -1: the unlisted asker
  int gone;          // a listed player destroyed before the ask, -1: none
  int expected;      // index into listed, -1: the unlisted asker
};

TEST_F(NearestToBallTest, NamesTheNearest) {
  const NearestCase cases[] = {
      {"the nearest listed one", {{5, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {}, 0, -1, 1},
      {"a tie: the first listed", {{5, 0, 0}, {0, 0, 2}, {2, 0, 0}}, {}, 2, -1, 1},
      {"an unlisted asker nearer", {{5, 0, 0}, {4, 0, 0}}, {1, 0, 0}, -1, -1, -1},
      {"an unlisted asker on a tie comes first", {{5, 0, 0}, {2, 0, 0}}, {0, 0, -2}, -1, -1, -1},
      {"an unlisted asker farther", {{5, 0, 0}, {2, 0, 0}}, {3, 0, 0}, -1, -1, 1},
      {"a destroyed one is passed over", {{5, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {}, 0, 1, 2},
  };
  for (const NearestCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Transform* ball = CreateObject("Ball")->transform();
    std::vector<Transform*> listed;
    std::vector<Ref<Transform>> refs;
    for (const Vector3& at : c.listed) {
      Transform* t = CreateObject("Listed")->transform();
      t->setPosition(at);
      listed.push_back(t);
      refs.emplace_back(t);
    }
    Transform* outsider = CreateObject("Outsider")->transform();
    outsider->setPosition(c.self);
    Transform* asker = c.asker < 0 ? outsider : listed[c.asker];
    if (c.gone >= 0) {
      Destroy(listed[c.gone]->gameObject());
      Frames();
    }
    Transform* expected = c.expected < 0 ? outsider : listed[c.expected];
    EXPECT_EQ(NearestToBall(asker, ball, refs), expected);
    TearDown();
  }
}

}  // namespace
