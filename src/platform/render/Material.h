#pragma once
// How a surface looks: colour x vertex colour x texture, lit by the scene's
// light unless unlit. Scene files write it as
//   {"color": "#2E7D32", "texture": "grass", "tiling": [20, 14],
//    "alpha": "opaque" | "cutout" | "transparent", "unlit": false, "doubleSided": false}
// with every key optional.
#include <nlohmann/json.hpp>

#include "platform/core/Fields.h"
#include "platform/math/Math.h"

namespace platform {

enum class AlphaMode {
  Opaque,
  Cutout,       // pixels below half alpha are dropped (nets, cut-out art)
  Transparent,  // blended, drawn after the opaque ones, far to near
};
template <>
struct EnumNames<AlphaMode> {
  static inline const std::vector<const char*> names = {"opaque", "cutout", "transparent"};
};

struct Material {
  Color color;
  TextureRef texture;          // empty: none
  Vector2 tiling{1, 1};        // uv scale
  AlphaMode alpha = AlphaMode::Opaque;
  bool unlit = false;
  bool doubleSided = false;    // drawn from behind too (nets, flags)
  bool operator==(const Material&) const = default;
};

template <>
struct FieldCodec<Material> {
  static void read(const nlohmann::json& j, Material& v, LoadContext& ctx);
  static nlohmann::json write(const Material& v);
};

}  // namespace platform
