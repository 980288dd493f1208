#pragma once
// A canvas button: a touch that begins on it presses it, and releasing over
// it clicks. The press, release and click also reach the object's components
// as OnMouseDown, OnMouseUp and OnMouseUpAsButton, and leaving it while held
// as OnPointerExit. A click calls each of `onClick` in order.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace platform::ui {

// A method registered by name on a component of the target object, with an
// optional string argument: {"target": "Menu", "component": "MenuPanel",
// "method": "Open", "argument": "settings"}. Without "component" the first
// component that has the method is called.
struct ButtonCall {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  std::string argument;
  bool hasArgument = false;
};

class Button final : public Component {
 public:
  bool interactable = true;
  std::vector<ButtonCall> onClick;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};   // multiplies the object's Image while held
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool pressed() const { return pressed_; }
  // Runs every call of onClick (what a click does); an unknown target or
  // method is logged, the others still run.
  void Click();

 private:
  friend struct PointerEvents;
  bool pressed_ = false;
};

}  // namespace platform::ui

namespace platform {
template <>
struct FieldCodec<ui::ButtonCall> {
  static void read(const nlohmann::json& j, ui::ButtonCall& v, LoadContext& ctx);
  static nlohmann::json write(const ui::ButtonCall& v);
};
}  // namespace platform
