/*
 * Keeps the component types by name and finds them again by that name or by C++ type id, which is
 * mapped to the name first. It also resolves object references and reads colours from JSON,
 * throwing FieldError when the data doesn't fit.
 */
#include "platform/core/Registry.h"

#include <cctype>

#include "platform/core/GameObject.h"

namespace platform {

ComponentRegistry& ComponentRegistry::Get() {
  // Built on first use, so registrations run by static initialisers in any .cpp find it ready,
  // whatever their order.
  static ComponentRegistry registry;
  return registry;
}

ComponentType& ComponentRegistry::add(const std::string& name, std::function<std::unique_ptr<Component>()> make) {
  // A name added twice keeps its entry and address: the factory is replaced, while fields and
  // methods already listed stay.
  auto& slot = types_[name];
  if (!slot) slot = std::make_unique<ComponentType>();
  slot->name = name;
  slot->make = std::move(make);
  return *slot;
}

const ComponentType* ComponentRegistry::find(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::findByTypeId(const std::string& rttiName) const {
  auto it = byTypeId_.find(rttiName);
  return it == byTypeId_.end() ? nullptr : find(it->second);
}

void ComponentRegistry::bindTypeId(const std::string& rttiName, const std::string& name) { byTypeId_[rttiName] = name; }

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [n, t] : types_) out.push_back(n);
  return out;
}

namespace detail {

GameObject* ResolveObject(LoadContext& ctx, const std::string& ref) {
  GameObject* go = ctx.findObject ? ctx.findObject(ref) : nullptr;
  if (!go) throw FieldError("no object \"" + ref + "\"");
  return go;
}

Component* FindComponentOn(GameObject* go, const std::function<Component*(GameObject*)>& pick) { return pick(go); }

}  // namespace detail

static int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

void FieldCodec<Color>::read(const nlohmann::json& j, Color& v, LoadContext&) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float c[4] = {1, 1, 1, 1};
      bool ok = true;
      // Two digits per channel: "#FF8000" runs i = 0 to 2 and gives 1, 128/255 and 0, leaving
      // alpha at 1.
      for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        int hi = Hex(s[1 + i * 2]), lo = Hex(s[2 + i * 2]);
        // A bad digit only clears the flag; v is written after the loop, so it stays untouched
        // when the text is refused.
        if (hi < 0 || lo < 0) ok = false;
        c[i] = (hi * 16 + lo) / 255.0f;
      }
      if (ok) {
        v = {c[0], c[1], c[2], c[3]};
        return;
      }
    }
    throw FieldError("expected a colour \"#RRGGBB\", got " + j.dump());
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) throw FieldError("expected a colour [r, g, b, a], got " + j.dump());
  v = {detail::Num(j[0]), detail::Num(j[1]), detail::Num(j[2]), j.size() == 4 ? detail::Num(j[3]) : 1.0f};
}

}  // namespace platform
