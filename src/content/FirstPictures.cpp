/*
 * Makes pictures on a worker before they are drawn and hands them over through one shared table.
 * Queue enters the ids and returns the work, which claims, paints and finishes each picture; Take
 * fetches a result by id, and Forget empties the table.
 */
#include "content/FirstPictures.h"

#include "content/MenuArt.h"
#include "content/UiArt.h"
#include "platform/core/AheadTable.h"

namespace content {

std::vector<std::string> FirstPictureIds(const std::string& scene, const MatchSides& sides) {
  // As the first frame asks for them; the menu's background alone is most
  // of the splash's start.
  if (scene == "Splash") return {MenuIds::Background, MenuIds::Title, MenuIds::Ball};
  if (scene == "MatchScene")
    return {FlagTextureId(sides.cup, sides.home),
            FlagTextureId(sides.cup, sides.away),
            TextureIds::Boards,
            UiIds::Scoreboard,
            UiIds::ButtonFace,
            UiIds::KickOff,
            UiIds::JoystickBase,
            UiIds::JoystickKnob};
  return {};
}

namespace Prepaint {
namespace {
platform::AheadTable<platform::Image>& T() {
  static platform::AheadTable<platform::Image> table;
  return table;
}

bool Usable(const platform::Image& img) {
  // A 2 x 2 picture must hold exactly 16 bytes; the casts come before the product so it is not
  // worked out in int.
  return img.width > 0 && img.height > 0 &&
         img.rgba.size() == static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4;
}
}  // namespace

std::function<void(std::stop_token)> Queue(const std::vector<std::string>& ids, Catalogue catalogue) {
  if (ids.empty()) return nullptr;
  for (const std::string& id : ids) T().queue(id);
  return [ids, catalogue = std::move(catalogue)](std::stop_token stop) {
    std::vector<TextureAsset> pictures;
    const std::vector<TextureAsset> all = catalogue();
    // Looping over the ids outside keeps their order; an id the catalogue lacks adds no picture.
    for (const std::string& id : ids)
      for (const TextureAsset& p : all)
        if (p.id == id) pictures.push_back(p);
    for (const TextureAsset& p : pictures) {
      if (stop.stop_requested()) return;
      if (!T().claim(p.id)) continue;
      std::optional<platform::Image> img;
      try {
        img = p.build();
        if (!Usable(*img)) img.reset();
      } catch (...) {
        img.reset();
      }
      // A failed picture is finished too, with nothing in it, so a Take waiting on this id is
      // released and its caller paints instead.
      T().finish(p.id, std::move(img));
    }
  };
}

std::optional<platform::Image> Take(const std::string& id) { return T().take(id); }

void Forget() { T().clear(); }
}  // namespace Prepaint

}  // namespace content
