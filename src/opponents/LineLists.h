#pragma once
#include "opponents/OpponentFieldPlayer.h"

// The transforms of every active object with this tag, in scene order.
OpponentFieldPlayer::TransformList TransformsTagged(const char* tag);
