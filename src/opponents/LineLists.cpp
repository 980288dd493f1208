/*
 * Turns the runtime's tag search into the transform lists the computer players keep.
 */
#include "opponents/LineLists.h"

#include "platform/core/Runtime.h"

OpponentFieldPlayer::TransformList TransformsTagged(const char* tag) {
  OpponentFieldPlayer::TransformList out;
  for (platform::GameObject* go : platform::FindAllWithTag(tag)) out.emplace_back(go->transform());
  return out;
}
