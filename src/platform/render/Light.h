#pragma once
// The scene's lighting: one directional light (its object's forward axis is
// the way the light travels) and the scene-wide ambient light and fog. With
// no Light in the scene a default sun from high over the left shoulder of a
// camera looking along +z lights it.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

class Light : public Component {
 public:
  Color color{1, 0.97f, 0.92f, 1};
  float intensity = 1;
};

class RenderSettings : public Component {
 public:
  Color ambientColor{0.42f, 0.45f, 0.52f, 1};
  bool fog = false;
  Color fogColor{0.49f, 0.67f, 0.86f, 1};
  float fogStart = 60;  // metres from the camera where fog begins
  float fogEnd = 300;   // and where it hides everything
};

// What the renderer uses this frame (from the first Light and RenderSettings found).
struct Lighting {
  Vector3 direction;  // normalised, the way the light travels
  Color color;        // colour x intensity
  Color ambient;
  bool fog;
  Color fogColor;
  float fogStart, fogEnd;
};
Lighting CurrentLighting();

}  // namespace platform
