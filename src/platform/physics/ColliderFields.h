/*
 * Converts physics materials and compound box shapes between JSON and their structs through
 * FieldCodec specialisations. Both readers fill a default-constructed local by way of
 * detail::ReadKeys, which checks the keys and hands each value to a callback. The target is
 * assigned once every key has passed, so a fault leaves it as it was. Faults travel as FieldError.
 */
#pragma once
// How a collider's material and compound boxes read from scene files:
//   "material": {"bounciness": 0.3, "friction": 0.5}
//   "boxes": [{"center": [0, 1.2, 0], "size": [0.12, 2.4, 0.12], "rotation": [0, 0, 0]}]
#include <cmath>

#include "platform/core/Fields.h"
#include "platform/physics/Collider.h"

namespace platform {

namespace detail {
template <class F>
void ReadKeys(const nlohmann::json& j, const char* what, std::initializer_list<const char*> keys, F&& read) {
  if (!j.is_object()) throw FieldError(std::string("expected ") + what + ", got " + j.dump());
  for (auto& [k, v] : j.items()) {
    bool known = false;
    for (const char* key : keys) known = known || k == key;
    if (!known) throw FieldError("unknown key \"" + k + "\"");
    try {
      read(k, v);
    } catch (const FieldError& e) {
      // Prefixes the key on the way out, so a bounciness of 2 is reported as "bounciness: must be
      // from 0 to 1, got 2".
      throw FieldError(k + ": " + e.what());
    }
  }
}
}  // namespace detail

template <>
struct FieldCodec<PhysicMaterial> {
  static void read(const nlohmann::json& j, PhysicMaterial& m, LoadContext&) {
    // A key left out takes the struct's default, not the value m held before: {"friction": 0.2}
    // gives bounciness 0.
    PhysicMaterial out;
    detail::ReadKeys(j, "{\"bounciness\", \"friction\"}", {"bounciness", "friction"},
                     [&](const std::string& k, const nlohmann::json& v) {
                       float x = detail::Num(v);
                       if (k == "bounciness") {
                         // The negated test also rejects NaN, for which both comparisons are
                         // false.
                         if (!(x >= 0 && x <= 1)) throw FieldError("must be from 0 to 1, got " + v.dump());
                         out.bounciness = x;
                       } else {
                         if (!(x >= 0 && std::isfinite(x))) throw FieldError("must be 0 or more, got " + v.dump());
                         out.friction = x;
                       }
                     });
    m = out;
  }
  static nlohmann::json write(const PhysicMaterial& m) {
    return {{"bounciness", m.bounciness}, {"friction", m.friction}};
  }
};

template <>
struct FieldCodec<BoxShape> {
  static void read(const nlohmann::json& j, BoxShape& b, LoadContext& ctx) {
    BoxShape out;
    detail::ReadKeys(j, "{\"center\", \"size\", \"rotation\"}", {"center", "size", "rotation"},
                     [&](const std::string& k, const nlohmann::json& v) {
                       // ReadKeys has already refused other keys, so the last branch can only be
                       // "rotation".
                       Vector3& dst = k == "center" ? out.center : k == "size" ? out.size : out.rotation;
                       FieldCodec<Vector3>::read(v, dst, ctx);
                       if (k == "size" && !(out.size.x > 0 && out.size.y > 0 && out.size.z > 0))
                         throw FieldError("every side must be positive, got " + v.dump());
                     });
    b = out;
  }
  static nlohmann::json write(const BoxShape& b) {
    return {{"center", FieldCodec<Vector3>::write(b.center)},
            {"size", FieldCodec<Vector3>::write(b.size)},
            {"rotation", FieldCodec<Vector3>::write(b.rotation)}};
  }
};

}  // namespace platform
