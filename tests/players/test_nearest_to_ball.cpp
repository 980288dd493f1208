// The human side's election on its own: the nearest listed player, the
// first listed on a tie, and an unlisted asker standing first in line; and
// the yes-or-no form every player asks, which must agree with it whatever
// the asker's note of who beat it last.
#include <limits>
#include <string>
#include <vector>

#include "GameRuntime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "players/ControllableElection.h"

namespace {
using namespace platform;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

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
      {"a tie after the asker: the asker", {{0, 0, 3}, {2, 0, 0}, {0, 0, 2}}, {}, 1, -1, 1},
      {"the first one nowhere: nobody beats it", {{kNaN, 0, 0}, {2, 0, 0}, {1, 0, 0}}, {}, 1, -1, 0},
      {"a later one nowhere is passed over", {{3, 0, 0}, {kNaN, 0, 0}, {1, 0, 0}}, {}, 0, -1, 2},
      {"the asker nowhere, listed first", {{kNaN, 0, 0}, {2, 0, 0}}, {}, 0, -1, 0},
  };
  for (const NearestCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Transform* ball = CreateObject("Ball")->transform();
    std::vector<Transform*> listed;
    std::vector<Ref<Transform>> refs;
    for (const Vector3& at : c.listed) {
      Transform* t = CreateObject("Listed" + std::to_string(listed.size()))->transform();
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
    // Whoever asks whether it is the one, listed or not, hears the same
    // answer, whichever one its note says last beat it (the destroyed one,
    // itself, one past the list), and again with the note the ask left.
    std::vector<Transform*> askers = {outsider};
    for (int i = 0; i < static_cast<int>(listed.size()); ++i)
      if (i != c.gone) askers.push_back(listed[i]);
    for (Transform* a : askers)
      for (size_t note = 0; note <= refs.size(); ++note) {
        const bool expectedAnswer = NearestToBall(a, ball, refs) == a;
        size_t lastNearer = note;
        EXPECT_EQ(IsNearestToBall(a, ball, refs, lastNearer), expectedAnswer) << a->gameObject()->name << " " << note;
        EXPECT_EQ(IsNearestToBall(a, ball, refs, lastNearer), expectedAnswer) << a->gameObject()->name << " " << note;
      }
    TearDown();
  }
}

}  // namespace
