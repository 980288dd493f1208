#pragma once
#include <string>
#include <vector>

#include "content/PitchDims.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {
class GameObject;
}

// Where the map sits on the screen.
enum class Alignment { None = 0, LeftTop = 1, RightTop = 2, LeftBot = 3, RightBot = 4, MiddleTop = 5, MiddleBot = 6 };

namespace platform {
template <>
struct EnumNames<Alignment> {
  static inline const std::vector<const char*> names = {"None",     "LeftTop",   "RightTop", "LeftBot",
                                                        "RightBot", "MiddleTop", "MiddleBot"};
};
}  // namespace platform

// The minimap, drawn in the GUI pass: a picture of the whole pitch with a
// marker on every object of the listed tags (players, the ball) and an
// optional compass. The map is fixed, not centred on anyone; in the second
// half it is mirrored, as the view is.
class RadarSystem : public platform::Component {
 public:
  // The pitch, 110 by 74 units about the centre spot, fills the map: `Size`
  // wide and this much of it high, +z at the top.
  static constexpr float kPitchLength = 2 * content::PitchDims::HalfLength;
  static constexpr float kPitchWidth = 2 * content::PitchDims::RadarHalfWidth;
  static constexpr float kHeightRatio = 0.684f;
  static constexpr int kMarkerSize = 10;  // design units

  platform::Vector2 inposition{0, 0};  // top-left corner on the screen (GUI space), every frame
  float Size = 400;                    // width in design units; in pixels after the first frame
  float Distance = 100;                // not used
  float Alpha = 0.5f;                  // opacity of the markers and compass
  std::vector<platform::TextureRef> Navtexture;  // marker for each entry of EnemyTag
  std::vector<std::string> EnemyTag;
  platform::TextureRef NavCompass;
  platform::TextureRef NavBG;
  platform::Vector2 PositionOffset{0, 0};
  float Scale = 1;  // forced to 1 when not positive; not used otherwise
  Alignment PositionAlignment = Alignment::None;
  bool MapRotation = false;  // turn the markers with this object's heading
  platform::Ref<platform::GameObject> Player;  // the map is drawn only while it exists; own object by default
  bool Show = true;                            // draw the markers and the compass
  platform::Color ColorMult{1, 1, 1, 1};       // tint of markers and compass; alpha comes from Alpha
  std::vector<float> list;                     // not used

  void Start() override;
  void Update() override;
  void OnGUI() override;

  platform::Vector2 ConvertToNavPosition(platform::Vector3 pos) const;
  void DrawNav(const std::vector<platform::GameObject*>& enemylists, const platform::TextureRef& navtexture) const;

 private:
  platform::Vector2 Pivot() const;
  platform::Vector2 NavPosition(platform::Vector3 pos, bool firstHalf) const;
  std::vector<platform::GameObject*> tagged_;  // one tag's markers, reused every frame
  mutable std::vector<platform::Rect> markers_;  // where they go, drawn in one call
};
