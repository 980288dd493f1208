#pragma once
// The component registry: each class registers its name, a factory, its
// editor fields (read from scene files and written to the dump) and the
// methods that may be called by name (delayed calls, UI buttons).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace platform {

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
  std::function<nlohmann::json(const Component&)> write;
};

struct MethodInfo {
  std::function<void(Component&)> call;
  std::function<void(Component&, const std::string&)> callWithString;  // may be empty
};

struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> make;
  std::vector<FieldInfo> fields;
  std::map<std::string, MethodInfo> methods;
  uint8_t hooks = kAllHooks;  // which per-frame handlers the class overrides
  const FieldInfo* field(const std::string& n) const {
    for (auto& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Get();
  ComponentType& add(const std::string& name, std::function<std::unique_ptr<Component>()> make);
  const ComponentType* find(const std::string& name) const;
  // The registered type of a C++ class, by its typeid name; null when unregistered.
  const ComponentType* findByTypeId(const std::string& rttiName) const;
  void bindTypeId(const std::string& rttiName, const std::string& name);
  std::vector<std::string> names() const;

 private:
  std::map<std::string, std::unique_ptr<ComponentType>> types_;
  std::map<std::string, std::string> byTypeId_;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& t) : type_(t) {}

  template <class V>
  TypeBuilder& field(const char* name, V T::*member) {
    type_.fields.push_back(FieldInfo{
        name,
        [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
          FieldCodec<V>::read(j, static_cast<T&>(c).*member, ctx);
        },
        [member](const Component& c) { return FieldCodec<V>::write(static_cast<const T&>(c).*member); }});
    return *this;
  }
  TypeBuilder& method(const char* name, void (T::*m)()) {
    type_.methods[name].call = [m](Component& c) { (static_cast<T&>(c).*m)(); };
    return *this;
  }
  TypeBuilder& method(const char* name, void (T::*m)(std::string)) {
    auto& info = type_.methods[name];
    info.callWithString = [m](Component& c, const std::string& s) { (static_cast<T&>(c).*m)(s); };
    if (!info.call) info.call = [m](Component& c) { (static_cast<T&>(c).*m)(std::string()); };
    return *this;
  }

 private:
  ComponentType& type_;
};

// Registers T under `name`; returns a builder for its fields and methods.
template <class T>
TypeBuilder<T> RegisterComponent(const std::string& name) {
  auto& reg = ComponentRegistry::Get();
  ComponentType& t = reg.add(name, [] { return std::unique_ptr<Component>(new T()); });
  t.hooks = HooksOf<T>();
  reg.bindTypeId(typeid(T).name(), name);
  return TypeBuilder<T>(t);
}

// Runs registration code once, at static-initialisation time, in any .cpp:
//   REGISTER_COMPONENT(Spinner) { r.field("speed", &Spinner::speed); }
#define PITCHSIDE_CONCAT2(a, b) a##b
#define PITCHSIDE_CONCAT(a, b) PITCHSIDE_CONCAT2(a, b)
#define REGISTER_COMPONENT(T)                                                          \
  static void PITCHSIDE_CONCAT(register_fields_, T)(::platform::TypeBuilder<T> & r);   \
  static const bool PITCHSIDE_CONCAT(registered_, T) = [] {                            \
    auto builder = ::platform::RegisterComponent<T>(#T);                               \
    PITCHSIDE_CONCAT(register_fields_, T)(builder);                                    \
    return true;                                                                       \
  }();                                                                                 \
  static void PITCHSIDE_CONCAT(register_fields_, T)([[maybe_unused]] ::platform::TypeBuilder<T> & r)

}  // namespace platform
