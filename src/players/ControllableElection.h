#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// Remembers who a side's election chose, with what it was decided from: the
// asking player, the ball and each listed player, each with its transform's
// version. Every player asks several times a frame; the answer is worked out
// again only once one of them has moved or the list has changed.
class ElectionMemo {
 public:
  using List = std::vector<platform::Ref<platform::Transform>>;

  // The remembered answer, when nothing it came from has changed since.
  bool recall(const platform::Transform* self, const platform::Transform* ball, const List& list,
              platform::Transform*& answer) const {
    if (!valid_ || self != self_.t || self->version() != self_.version || ball != ball_.t ||
        ball->version() != ball_.version || list.size() != seen_.size())
      return false;
    for (size_t i = 0; i < list.size(); ++i) {
      const platform::Transform* t = list[i].get();
      if (t != seen_[i].t || (t && t->version() != seen_[i].version)) return false;
    }
    answer = answer_;
    return true;
  }

  void remember(const platform::Transform* self, const platform::Transform* ball, const List& list,
                platform::Transform* answer) {
    self_ = {self, self->version()};
    ball_ = {ball, ball->version()};
    seen_.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      const platform::Transform* t = list[i].get();
      seen_[i] = {t, t ? t->version() : 0};
    }
    answer_ = answer;
    valid_ = true;
  }

 private:
  struct Seen {
    const platform::Transform* t = nullptr;
    unsigned version = 0;
  };
  Seen self_, ball_;
  std::vector<Seen> seen_;
  platform::Transform* answer_ = nullptr;
  bool valid_ = false;
};

// The human side's rule, for the field player and the stamina player alike:
// the player nearest the ball, the first listed on a tie. Every instance
// must name the same player, so only a player missing from the list
// (tagged later) starts as its own candidate.
platform::Transform* NearestToBall(platform::Transform* self, platform::Transform* ball, const ElectionMemo::List& players,
                                   ElectionMemo& memo);

