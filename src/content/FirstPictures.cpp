#include "content/FirstPictures.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#include "content/MenuArt.h"
#include "content/UiArt.h"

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
enum class State { Queued, Painting, Painted, Left };  // Left: the worker skips it, Take gives nothing

struct Entry {
  State state = State::Queued;
  platform::Image image;
};

// Outside the engine's context: the worker must not make slots in it.
struct Table {
  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Entry> entries;
};
Table& T() {
  static Table table;
  return table;
}

bool Usable(const platform::Image& img) {
  return img.width > 0 && img.height > 0 &&
         img.rgba.size() == static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4;
}
}  // namespace

std::function<void(std::stop_token)> Queue(const std::vector<std::string>& ids, Catalogue catalogue) {
  if (ids.empty()) return nullptr;
  {
    std::lock_guard lock(T().mutex);
    for (const std::string& id : ids) T().entries[id] = Entry{};
  }
  return [ids, catalogue = std::move(catalogue)](std::stop_token stop) {
    Table& t = T();
    std::vector<TextureAsset> pictures;
    const std::vector<TextureAsset> all = catalogue();
    for (const std::string& id : ids)
      for (const TextureAsset& p : all)
        if (p.id == id) pictures.push_back(p);
    for (const TextureAsset& p : pictures) {
      if (stop.stop_requested()) return;
      {
        std::lock_guard lock(t.mutex);
        auto it = t.entries.find(p.id);
        if (it == t.entries.end() || it->second.state != State::Queued) continue;
        it->second.state = State::Painting;
      }
      platform::Image img;
      bool ok = false;
      try {
        img = p.build();
        ok = Usable(img);
      } catch (...) {
      }
      {
        std::lock_guard lock(t.mutex);
        Entry& e = t.entries[p.id];
        e.state = ok ? State::Painted : State::Left;
        if (ok) e.image = std::move(img);
      }
      t.changed.notify_all();
    }
  };
}

std::optional<platform::Image> Take(const std::string& id) {
  Table& t = T();
  std::unique_lock lock(t.mutex);
  auto it = t.entries.find(id);
  if (it == t.entries.end()) return std::nullopt;
  t.changed.wait(lock, [&] { return it->second.state != State::Painting; });
  if (it->second.state != State::Painted) {
    it->second.state = State::Left;
    return std::nullopt;
  }
  std::optional<platform::Image> out(std::move(it->second.image));
  it->second = Entry{State::Left, {}};
  return out;
}

void Forget() {
  std::lock_guard lock(T().mutex);
  T().entries.clear();
}
}  // namespace Prepaint

}  // namespace content
