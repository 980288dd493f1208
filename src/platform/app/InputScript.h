#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Math.h"

namespace platform {

// Timed input events and debug actions from `--input FILE`, applied at the
// start of the first frame at or after their real time.
struct ScriptEvent {
  enum class Kind { Touch, Key, Joystick, Axes, Set, Place, Push, Tap } kind = Kind::Touch;
  float t = 0;
  std::string phase;  // touch: began/moved/ended/canceled; key: down/up
  int id = 0;
  std::string name;   // key name, object name, button action, or "Class.field=VALUE"
  Vector3 v{0};       // touch x, y; axes; place/push vector
};

class InputScript {
 public:
  // false with a message naming the file and the event index.
  bool load(const std::string& file, std::string* error);
  bool parse(const nlohmann::json& doc, const std::string& label, std::string* error);
  // Applies every event due at `realTime`; a debug action that fails is a logged error.
  void applyDue(float realTime);
  bool empty() const { return next_ >= events_.size(); }

 private:
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
};

// The debug actions, shared with the command line's --set/--place/--push.
bool ApplyPlace(const std::string& objectName, Vector3 position, std::string* error);
bool ApplyPush(const std::string& objectName, Vector3 velocity, std::string* error);

}  // namespace platform
