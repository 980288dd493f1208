/*
 * Reads and writes a Material as a JSON object, handing each key to the codec of its field's type.
 * Reading changes `v` in place: keys left out keep their value, and keys read before an error stay
 * applied.
 */
#include "platform/render/Material.h"

namespace platform {

void FieldCodec<Material>::read(const nlohmann::json& j, Material& v, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected a material object, got " + j.dump());
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    try {
      if (k == "color") FieldCodec<Color>::read(*it, v.color, ctx);
      else if (k == "texture") FieldCodec<TextureRef>::read(*it, v.texture, ctx);
      else if (k == "tiling") FieldCodec<Vector2>::read(*it, v.tiling, ctx);
      else if (k == "alpha") FieldCodec<AlphaMode>::read(*it, v.alpha, ctx);
      else if (k == "unlit") FieldCodec<bool>::read(*it, v.unlit, ctx);
      else if (k == "doubleSided") FieldCodec<bool>::read(*it, v.doubleSided, ctx);
      else throw FieldError("unknown key");
    } catch (const FieldError& e) {
      // Puts the key in front of the message so nested errors show where they arose. The unknown
      // key error passes through here too: "colour" gives "colour: unknown key".
      throw FieldError(k + ": " + e.what());
    }
  }
}

nlohmann::json FieldCodec<Material>::write(const Material& v) {
  return {{"color", FieldCodec<Color>::write(v.color)},
          {"texture", FieldCodec<TextureRef>::write(v.texture)},
          {"tiling", FieldCodec<Vector2>::write(v.tiling)},
          {"alpha", FieldCodec<AlphaMode>::write(v.alpha)},
          {"unlit", v.unlit},
          {"doubleSided", v.doubleSided}};
}

}  // namespace platform
