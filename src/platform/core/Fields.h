/*
 * Converts editor fields between JSON and C++ values, with the FieldCodec specialisation picked by
 * the field's type at compile time. Lists call the codec of their element type, so they can nest.
 * Object and component references are not resolved during the read: they queue a closure in
 * LoadContext::deferred. That queue has to run once the objects exist, while the fields and the
 * context are still at the same addresses.
 */
#pragma once
// How each kind of editor field is read from a scene file and written to the
// dump. A wrong kind throws FieldError; the loader adds file, object and field.
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {

class GameObject;
class Component;
class Transform;

// Carries only a message; the list codec catches it to put the element's index in front.
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a field reader may ask of the scene being loaded. References resolve
// once every object exists.
struct LoadContext {
  std::function<GameObject*(const std::string&)> findObject;
  // Filled by Ref fields. A closure can throw FieldError when it runs, so whoever runs the queue
  // has to expect errors then too, not only during the read.
  std::vector<std::function<void()>> deferred;
  // May be left empty: asset ids are then accepted without a check.
  std::function<bool(const std::string& kind, const std::string& id)> assetExists;
};

// A reference to an asset by id: a texture, a sound, an animation set.
template <class Kind>
struct AssetRef {
  // Empty means no asset: null is read as empty, and empty is written back as null.
  std::string id;
  bool empty() const { return id.empty(); }
  bool operator==(const AssetRef&) const = default;
};
// A tag that makes texture and audio references distinct types, so one cannot be assigned to the
// other. Its name goes into error messages and is the kind passed to assetExists.
struct TextureKind {
  static constexpr const char* name = "texture";
};
struct AudioKind {
  static constexpr const char* name = "audio";
};
using TextureRef = AssetRef<TextureKind>;
using AudioClipRef = AssetRef<AudioKind>;

// Enums name their values for scene files: specialise EnumNames<E>.
template <class E>
struct EnumNames;  // static const std::vector<const char*> names;

// Not defined for the general case, so a field type without a specialisation fails to compile. The
// second parameter lets the enum version below apply by condition.
template <class V, class = void>
struct FieldCodec;

namespace detail {
inline float Num(const nlohmann::json& j) {
  if (!j.is_number()) throw FieldError("expected a number, got " + j.dump());
  // 1e39 and the like would become infinity, and poses NaN.
  double d = j.get<double>();
  // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
  if (!(d >= -3.4028234e38 && d <= 3.4028234e38)) throw FieldError("number out of range: " + j.dump());
  return static_cast<float>(d);
}
// The length must match exactly: [1, 2, 3] for a Vector2 is an error, not cut to two.
inline void NeedArray(const nlohmann::json& j, size_t n, const char* what) {
  if (!j.is_array() || j.size() != n) throw FieldError(std::string("expected ") + what + ", got " + j.dump());
}
GameObject* ResolveObject(LoadContext& ctx, const std::string& ref);
Component* FindComponentOn(GameObject* go, const std::function<Component*(GameObject*)>& pick);
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static void read(const nlohmann::json& j, bool& v, LoadContext&) {
    if (!j.is_boolean()) throw FieldError("expected true or false, got " + j.dump());
    v = j.get<bool>();
  }
  static nlohmann::json write(bool v) { return v; }
};
template <>
struct FieldCodec<int> {
  static void read(const nlohmann::json& j, int& v, LoadContext&) {
    // 2.0 is parsed as floating point, so it is refused even though it has no fraction.
    if (!j.is_number_integer()) throw FieldError("expected a whole number, got " + j.dump());
    // Read wide first, so that 3000000000 reaches the range check intact instead of being narrowed
    // to some other int.
    auto x = j.get<long long>();
    if (x < INT32_MIN || x > INT32_MAX) throw FieldError("number out of range: " + j.dump());
    v = static_cast<int>(x);
  }
  static nlohmann::json write(int v) { return v; }
};
template <>
struct FieldCodec<float> {
  static void read(const nlohmann::json& j, float& v, LoadContext&) { v = detail::Num(j); }
  static nlohmann::json write(float v) { return v; }
};
template <>
struct FieldCodec<std::string> {
  static void read(const nlohmann::json& j, std::string& v, LoadContext&) {
    if (!j.is_string()) throw FieldError("expected a string, got " + j.dump());
    v = j.get<std::string>();
  }
  static nlohmann::json write(const std::string& v) { return v; }
};
template <>
struct FieldCodec<Vector2> {
  static void read(const nlohmann::json& j, Vector2& v, LoadContext&) {
    detail::NeedArray(j, 2, "[x, y]");
    v = {detail::Num(j[0]), detail::Num(j[1])};
  }
  static nlohmann::json write(Vector2 v) { return {v.x, v.y}; }
};
template <>
struct FieldCodec<Vector3> {
  static void read(const nlohmann::json& j, Vector3& v, LoadContext&) {
    detail::NeedArray(j, 3, "[x, y, z]");
    v = {detail::Num(j[0]), detail::Num(j[1]), detail::Num(j[2])};
  }
  static nlohmann::json write(Vector3 v) { return {v.x, v.y, v.z}; }
};
template <>
struct FieldCodec<Color> {
  // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
  static void read(const nlohmann::json& j, Color& v, LoadContext&);
  // Writes four numbers, alpha included, even if the file gave three or a "#RRGGBB" string.
  static nlohmann::json write(Color v) { return {v.r, v.g, v.b, v.a}; }
};
template <>
struct FieldCodec<Rect> {
  static void read(const nlohmann::json& j, Rect& v, LoadContext&) {
    detail::NeedArray(j, 4, "[x, y, width, height]");
    v = {detail::Num(j[0]), detail::Num(j[1]), detail::Num(j[2]), detail::Num(j[3])};
  }
  static nlohmann::json write(Rect v) { return {v.x, v.y, v.width, v.height}; }
};
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void read(const nlohmann::json& j, E& v, LoadContext&) {
    // A name's index is the enum's value, so the names must follow the values from 0 up, without
    // gaps. The number 1 and the string at names[1] then read as the same value.
    const auto& names = EnumNames<E>::names;
    if (j.is_number_integer()) {
      auto i = j.get<long long>();
      if (i < 0 || i >= static_cast<long long>(names.size())) throw FieldError("no such value: " + j.dump());
      v = static_cast<E>(i);
      return;
    }
    if (j.is_string())
      for (size_t i = 0; i < names.size(); ++i)
        if (j.get<std::string>() == names[i]) {
          v = static_cast<E>(i);
          return;
        }
    // Reached by an unknown name and by other kinds, such as 1.0 or true.
    throw FieldError("no such value: " + j.dump());
  }
  static nlohmann::json write(E v) {
    // A value without a name is written as a number, so a dump still shows it. A negative one
    // becomes huge as size_t, fails the bounds test and is cast back, so -1 is written as -1.
    // Reading such a number back is refused.
    auto i = static_cast<size_t>(v);
    const auto& names = EnumNames<E>::names;
    return i < names.size() ? nlohmann::json(names[i]) : nlohmann::json(static_cast<int>(i));
  }
};
template <class K>
struct FieldCodec<AssetRef<K>> {
  static void read(const nlohmann::json& j, AssetRef<K>& v, LoadContext& ctx) {
    if (j.is_null()) {
      v.id.clear();
      return;
    }
    if (!j.is_string()) throw FieldError(std::string("expected a ") + K::name + " id, got " + j.dump());
    v.id = j.get<std::string>();
    // Checked during the read, unlike object references: the assets must be known before fields
    // are loaded.
    if (ctx.assetExists && !ctx.assetExists(K::name, v.id))
      throw FieldError(std::string("unknown ") + K::name + " \"" + v.id + "\"");
  }
  static nlohmann::json write(const AssetRef<K>& v) { return v.id.empty() ? nlohmann::json() : nlohmann::json(v.id); }
};
// A reference to an object (by id or name) or to a component on it.
template <class T>
struct FieldCodec<Ref<T>> {
  static void read(const nlohmann::json& j, Ref<T>& v, LoadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (!j.is_string()) throw FieldError("expected an object name, got " + j.dump());
    std::string name = j.get<std::string>();
    // The closure keeps the addresses of the field and of ctx, so neither may move or die before
    // it runs. The name is copied, since the local one is gone by then.
    Ref<T>* target = &v;
    ctx.deferred.push_back([target, name, &ctx] {
      GameObject* go = detail::ResolveObject(ctx, name);
      if constexpr (std::is_same_v<T, GameObject>) {
        *target = go;
      } else {
        Component* c = detail::FindComponentOn(go, [](GameObject* o) -> Component* {
          return GetAs<T>(o);
        });
        // Raised when the queue runs, so a missing component does not show up as an error of the
        // read itself.
        if (!c) throw FieldError("object \"" + name + "\" has no such component");
        *target = static_cast<T*>(c);
      }
    });
  }
  static nlohmann::json write(const Ref<T>& v);
  template <class U>
  static Component* GetAs(GameObject* o);
};
template <class V>
struct FieldCodec<std::vector<V>> {
  static void read(const nlohmann::json& j, std::vector<V>& v, LoadContext& ctx) {
    if (!j.is_array()) throw FieldError("expected a list, got " + j.dump());
    // Clearing first makes each element a fresh default, so nothing of an earlier value shows
    // through.
    v.clear();
    v.resize(j.size());  // references point into the vector: size it once
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        FieldCodec<V>::read(j[i], v[i], ctx);
      } catch (const FieldError& e) {
        // Prefixes build from the inside out: bad element 1 of inner list 2 reports "[2]: [1]:
        // ...". A reference that fails later, in the deferred queue, gets no index from here.
        throw FieldError("[" + std::to_string(i) + "]: " + e.what());
      }
    }
  }
  static nlohmann::json write(const std::vector<V>& v) {
    // Starts as an array so that an empty list is written as [] and not null.
    nlohmann::json a = nlohmann::json::array();
    for (const auto& x : v) a.push_back(FieldCodec<V>::write(x));
    return a;
  }
};

}  // namespace platform

#include "platform/core/FieldsRef.inl"
