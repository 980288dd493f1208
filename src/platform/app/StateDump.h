#pragma once
#include <nlohmann/json.hpp>

namespace platform {

// The state JSON of `--dump`: scene, clocks, sections other code registers
// (game, ball, gui, listener), class-wide flags, objects, log and store.
nlohmann::json BuildStateDump();
// One `--trace` line: frame, time, scene, the game fields, the ball and the
// log lines since the previous line (`logFrom` is advanced).
nlohmann::json BuildTraceLine(size_t* logFrom);

}  // namespace platform
