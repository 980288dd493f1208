#include "match/MatchStats.h"

#include "goalkeepers/GoalkeeperSave.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using platform::Transform;

namespace match_stats {
using shot_stats::Index;

namespace {
// The field players' tags by side; keepers are told by their save behaviour.
constexpr const char* kHumanTags[] = {"Player"};
constexpr const char* kComputerTags[] = {"ComputerPlayer", "AIDefender", "AIMidfiielder", "AIStriker"};

struct Pass {
  bool live = false;
  Side by = Side::Human;
  const Transform* passer = nullptr;  // compared, never followed
};

Counts counts;
Pass pass;
std::optional<Side> holder;  // the side on the ball, or the last one that had it

template <size_t N>
bool Tagged(const platform::GameObject& go, const char* const (&tags)[N]) {
  for (const char* tag : tags)
    if (go.tag == tag) return true;
  return false;
}
}  // namespace

Counts& Current() { return counts; }

void Reset() {
  counts = Counts{};
  pass = Pass{};
  holder.reset();
}

std::optional<Side> SideOf(const Transform& who) {
  const Transform* root = &who;
  while (root->parent()) root = root->parent();
  const platform::GameObject& go = *root->gameObject();
  if (Tagged(go, kHumanTags)) return Side::Human;
  if (Tagged(go, kComputerTags)) return Side::Computer;
  if (const auto* keeper = go.GetComponent<GoalkeeperSave>())
    return keeper->rules().end == End::Human ? Side::Human : Side::Computer;
  return std::nullopt;
}

void PassReleased(const Transform& passer) {
  const std::optional<Side> side = SideOf(passer);
  if (!side) return;
  // Pass sequences that overlap kick the same ball again and again: until
  // someone has it, further passes by the same side are the same pass.
  if (!(pass.live && pass.by == *side)) ++counts.passes[Index(*side)];
  pass = {true, *side, &passer};
  holder = side;
}

void OwnerChanged(const Transform* owner) {
  if (!owner) return;
  const std::optional<Side> side = SideOf(*owner);
  if (pass.live) {
    // The passer taking his own pass back completes nothing.
    if (side == pass.by && owner != pass.passer) ++counts.passesCompleted[Index(pass.by)];
    pass = Pass{};
  }
  if (side) holder = side;
}

void PassOver() { pass = Pass{}; }

void PlayRan(float dt) {
  if (holder) counts.possession[Index(*holder)] += dt;
}

}  // namespace match_stats
