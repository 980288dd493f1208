/*
 * Reads the game manager's two foul flags as one throw-in state.
 */
#include "throwins/HandOver.h"

#include "match/GameManager.h"

namespace throwins {

bool FoulPending() {
  const GameManager& gm = GameManager::SharedObject();
  return gm.OpponentMadeFoul || gm.PlayerMadeFoul;
}

}  // namespace throwins
