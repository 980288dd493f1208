#include "match/RadarSystem.h"

#include "match/GameManager.h"
#include "match/PauseController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/Textures.h"
#include "platform/ui/Gui.h"

using namespace platform;

REGISTER_COMPONENT(RadarSystem) {
  r.field("inposition", &RadarSystem::inposition)
      .field("Size", &RadarSystem::Size)
      .field("Distance", &RadarSystem::Distance)
      .field("Alpha", &RadarSystem::Alpha)
      .field("Navtexture", &RadarSystem::Navtexture)
      .field("EnemyTag", &RadarSystem::EnemyTag)
      .field("NavCompass", &RadarSystem::NavCompass)
      .field("NavBG", &RadarSystem::NavBG)
      .field("PositionOffset", &RadarSystem::PositionOffset)
      .field("Scale", &RadarSystem::Scale)
      .field("PositionAlignment", &RadarSystem::PositionAlignment)
      .field("MapRotation", &RadarSystem::MapRotation)
      .field("Player", &RadarSystem::Player)
      .field("Show", &RadarSystem::Show)
      .field("ColorMult", &RadarSystem::ColorMult)
      .field("list", &RadarSystem::list);
}

namespace {
float ScreenW() { return static_cast<float>(Input::screenWidth()); }
float ScreenH() { return static_cast<float>(Input::screenHeight()); }
}  // namespace

void RadarSystem::Start() { Size = Size * ScreenH() / 640.0f; }

void RadarSystem::Update() {
  if (!Player) Player = gameObject();
  if (Scale <= 0) Scale = 1;
  const float W = ScreenW(), H = ScreenH();
  const float halfW = static_cast<float>(Input::screenWidth() / 2);  // whole pixels, as the layout has it
  Vector2 at{0, 0};
  switch (PositionAlignment) {
    case Alignment::None:
    case Alignment::LeftTop: at = {0, 0}; break;
    case Alignment::RightTop: at = {W - Size - 75, 0}; break;
    case Alignment::LeftBot: at = {0, H - Size}; break;
    case Alignment::RightBot: at = {W - Size, H - Size}; break;
    case Alignment::MiddleTop: at = {halfW - 0.5f * Size, Size}; break;
    case Alignment::MiddleBot: at = {halfW - 0.5f * Size, H - 0.75f * Size}; break;
  }
  inposition = at + PositionOffset;
}

Vector2 RadarSystem::ConvertToNavPosition(Vector3 pos) const {
  if (!Player) return {0, 0};
  return NavPosition(pos, GameManager::SharedObject().IsFirstHalf);
}

// The second half is seen from the other side: the map turns with the view.
Vector2 RadarSystem::NavPosition(Vector3 pos, bool firstHalf) const {
  const float x = firstHalf ? pos.x : -pos.x, z = firstHalf ? pos.z : -pos.z;
  return {inposition.x + (x + kPitchLength / 2) / kPitchLength * Size,
          inposition.y + (kPitchWidth / 2 - z) / kPitchWidth * kHeightRatio * Size};
}

void RadarSystem::DrawNav(const std::vector<GameObject*>& enemylists, const TextureRef& navtexture) const {
  if (!Player) return;
  // A marker kMarkerSize design units square, centred on the object (whole pixels).
  const int H = Input::screenHeight();
  const float half = static_cast<float>(kMarkerSize * H / 1280), side = static_cast<float>(kMarkerSize * H / 640);
  // Drawing changes neither the half nor the player: asked once for all markers.
  const bool firstHalf = GameManager::SharedObject().IsFirstHalf;
  markers_.clear();
  for (GameObject* go : enemylists) {
    Vector2 p = NavPosition(go->transform()->position(), firstHalf);
    markers_.push_back({p.x - half, p.y - half, side, side});
  }
  GUI::DrawTextures(markers_, navtexture);
}

Vector2 RadarSystem::Pivot() const { return {inposition.x + Size / 2, inposition.y + Size / 2}; }

void RadarSystem::OnGUI() {
  if (!GameManager::SharedObject().IsGameReady || PauseController::isPaused) return;
  if (!NavBG.empty()) GUI::DrawTexture({inposition.x, inposition.y, Size, kHeightRatio * Size}, NavBG);
  if (!Show) return;
  // Whatever is drawn after the radar keeps its own tint and matrix.
  const Color tint = GUI::color;
  const glm::mat3 matrix = GUI::matrix;
  GUI::color = Color{ColorMult.r, ColorMult.g, ColorMult.b, Alpha};
  // The heading turns the markers or the compass: with neither, nothing asks for it.
  const bool turns = MapRotation || !NavCompass.empty();
  const float yaw = turns ? transform()->eulerAngles().y : 0;
  if (MapRotation) GUIUtility::RotateAroundPivot(-yaw, Pivot());
  static const TextureRef kNoMarker;
  for (size_t i = 0; i < EnemyTag.size(); ++i) {
    FindAllWithTag(EnemyTag[i], tagged_);
    DrawNav(tagged_, i < Navtexture.size() ? Navtexture[i] : kNoMarker);  // both sides named: no copy of the id
  }
  // Undoes the markers' turn, or turns the compass when the markers did not.
  if (turns) GUIUtility::RotateAroundPivot(yaw, Pivot());
  if (!NavCompass.empty())
    if (auto tex = Textures::Get(NavCompass)) {
      const Vector2 c = Pivot();
      const float w = static_cast<float>(tex->image.width), h = static_cast<float>(tex->image.height);
      GUI::DrawTexture({c.x - w / 2, c.y - h / 2, w, h}, NavCompass);
    }
  GUI::matrix = matrix;
  GUI::color = tint;
}
