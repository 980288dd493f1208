/*
 * Gathers the scene's light, ambient colour and fog into one Lighting value, and registers the
 * fields of the two components it comes from. The first enabled component of each type wins; the
 * defaults stand in when there is none.
 */
#include "platform/render/Light.h"

#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"

namespace platform {

REGISTER_COMPONENT(Light) { r.field("color", &Light::color).field("intensity", &Light::intensity); }
REGISTER_COMPONENT(RenderSettings) {
  r.field("ambientColor", &RenderSettings::ambientColor)
      .field("fog", &RenderSettings::fog)
      .field("fogColor", &RenderSettings::fogColor)
      .field("fogStart", &RenderSettings::fogStart)
      .field("fogEnd", &RenderSettings::fogEnd);
}

Lighting CurrentLighting() {
  Scene& scene = Runtime::Get().scene();
  Lighting l;
  l.direction = Normalized(Euler(50, 30, 0) * Vec3::forward);
  l.color = Light().color;
  RenderSettings defaults;
  for (Light* light : scene.FindObjectsOfType<Light>()) {
    if (!light->enabled()) continue;
    l.direction = Normalized(light->transform()->forward());
    // Intensity scales only the colour channels; alpha stays 1.
    l.color = {light->color.r * light->intensity, light->color.g * light->intensity,
               light->color.b * light->intensity, 1};
    break;
  }
  const RenderSettings* rs = &defaults;
  for (RenderSettings* s : scene.FindObjectsOfType<RenderSettings>())
    if (s->enabled()) {
      rs = s;
      break;
    }
  l.ambient = rs->ambientColor;
  l.fog = rs->fog;
  l.fogColor = rs->fogColor;
  l.fogStart = rs->fogStart;
  // Keeps the fog range from being empty or reversed: a start of 60 with an end of 40 gives 60 and
  // 60.01.
  l.fogEnd = std::max(rs->fogEnd, rs->fogStart + 0.01f);
  return l;
}

}  // namespace platform
