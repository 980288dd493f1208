/*
 * Runs a button's configured calls by name and converts them to and from JSON. Click() goes
 * through onClick in order and logs a call that finds no target or method, then carries on with
 * the rest. The codec checks a call's shape when it is read, but whether the target has the method
 * is found out only on the click.
 */
#include "platform/ui/Button.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace platform::ui {

void Button::Click() {
  for (const ButtonCall& call : onClick) {
    GameObject* target = call.target.get();
    std::string where = "Button \"" + gameObject()->name + "\": ";
    if (!target) {
      Debug::LogError(where + "the target of \"" + call.method + "\" is gone");
      continue;
    }
    bool called = false;
    for (auto& c : target->components()) {
      if (!call.component.empty() && c->typeName() != call.component) continue;
      if (c->CallMethod(call.method, call.hasArgument ? &call.argument : nullptr)) {
        called = true;
        break;
      }
      // With a component named, only the first of that type is tried; without one, the search goes
      // on until a component accepts the call.
      if (!call.component.empty()) break;
    }
    if (!called)
      Debug::LogError(where + "no method \"" + call.method + "\" on " +
                      (call.component.empty() ? std::string("any component") : "\"" + call.component + "\"") + " of \"" +
                      target->name + "\"");
  }
}

}  // namespace platform::ui

namespace platform {
using nlohmann::json;

void FieldCodec<ui::ButtonCall>::read(const json& j, ui::ButtonCall& v, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("target") || !j.contains("method"))
    throw FieldError("expected {\"target\", \"method\", \"component\"?, \"argument\"?}, got " + j.dump());
  // Refusing unknown keys turns a misspelt optional one, such as "componet", into an error instead
  // of a silent default.
  for (auto& [key, value] : j.items())
    if (key != "target" && key != "component" && key != "method" && key != "argument")
      throw FieldError("unknown key \"" + key + "\" in a button call");
  FieldCodec<std::string>::read(j["method"], v.method, ctx);
  if (v.method.empty()) throw FieldError("a button call needs a method name");
  // V may hold an earlier call, so the optional fields are reset before reading.
  v.component.clear();
  if (j.contains("component")) FieldCodec<std::string>::read(j["component"], v.component, ctx);
  v.hasArgument = j.contains("argument");
  v.argument.clear();
  if (v.hasArgument) FieldCodec<std::string>::read(j["argument"], v.argument, ctx);
  FieldCodec<Ref<GameObject>>::read(j["target"], v.target, ctx);
}

json FieldCodec<ui::ButtonCall>::write(const ui::ButtonCall& v) {
  json j = {{"target", FieldCodec<Ref<GameObject>>::write(v.target)}, {"method", v.method}};
  if (!v.component.empty()) j["component"] = v.component;
  // hasArgument decides, so an empty argument is still written and stays distinct from none.
  if (v.hasArgument) j["argument"] = v.argument;
  return j;
}

namespace {
const bool kButton = [] {
  RegisterComponent<ui::Button>("Button")
      .field("interactable", &ui::Button::interactable)
      .field("onClick", &ui::Button::onClick)
      .field("pressedColor", &ui::Button::pressedColor)
      .field("disabledColor", &ui::Button::disabledColor)
      .method("Click", &ui::Button::Click);
  return true;
}();
}  // namespace
}  // namespace platform
