#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Math.h"

namespace platform {

// Timed input events and debug actions from `--input FILE`, applied at the
// start of the first frame at or after their real time.
struct ScriptEvent {
  enum class Kind { Touch, Key, Joystick, Axes, Set, Place, Push, Tap, App } kind = Kind::Touch;
  double t = 0;
  std::string phase;  // touch: began/moved/ended/canceled; key: down/up; app: pause/resume
  int id = 0;
  std::string name;   // key name, object name, button action, or "Class.field=VALUE"
  Vector3 v{0};       // touch x, y; axes; place/push vector
  float wait = 0;     // tap: real seconds to wait for the button to show, holding later events
};

class InputScript {
 public:
  // false with a message naming the file and the event index.
  bool load(const std::string& file, std::string* error);
  bool parse(const nlohmann::json& doc, const std::string& label, std::string* error);
  // Applies every event due at `realTime`; a debug action that fails is a logged error.
  void applyDue(double realTime);
  bool empty() const { return next_ >= events_.size(); }
  // A recording's "seed", "screen", "clock" and "steps" (null for a plain list of events).
  const nlohmann::json& header() const { return header_; }

 private:
  // Taps the button; false while it is not on screen.
  static bool Tap(const ScriptEvent& e);

  nlohmann::json header_;
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
  double waitingSince_ = -1;  // real time the tap at the head began to wait
  long long tapFrame_ = -1000;  // frame of the last tap
};

// The debug actions, shared with the command line's --set/--place/--push.
bool ApplyPlace(const std::string& objectName, Vector3 position, std::string* error);
bool ApplyPush(const std::string& objectName, Vector3 velocity, std::string* error);

}  // namespace platform
