/*
 * Turns a scene's JSON into a list of game objects, or into one error text that names the file,
 * the object and the field. One Loader serves one document and works in passes: it adds the
 * scene's own objects with their components and children, then the overlays, then links parents
 * given by name, and last runs the lookups that fields put off. The order matters, because a
 * parent or a reference may name an object that is added later. Faults are thrown as LoadError
 * from whatever depth finds them, and run() turns them into the text and returns no objects.
 */
#include "platform/core/SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "platform/core/Assets.h"
#include "platform/core/JsonFiles.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {
using nlohmann::json;

// An empty object or field is left out of the final message, so a fault of the document as a whole
// fills in only the message.
struct LoadError {
  std::string object, field, message;
  std::string file = {};  // set when the fault is in an overlay
};

// Checked after an entry is merged with its prefab, so a prefab file is held to the same keys. A
// new key needs a place here and its handling in addObject().
const std::set<std::string> kObjectKeys = {"name",  "id",    "tag",    "active",     "parent",  "position",
                                           "rotation", "scale", "layer", "prefab", "components", "children"};

// Meant for a single run(), which moves the objects out at the end. The lookup stored in ctx_
// captures this, so a copied or moved Loader would still search the first one.
class Loader {
 public:
  Loader(std::string label, std::filesystem::path prefabDir, std::filesystem::path sceneDir)
      : label_(std::move(label)), prefabDir_(std::move(prefabDir)), sceneDir_(std::move(sceneDir)) {
    // While objects are being added this finds only those made so far; a lookup that must see them
    // all has to wait in ctx_.deferred.
    ctx_.findObject = [this](const std::string& ref) { return find(ref); };
    ctx_.assetExists = [](const std::string& kind, const std::string& id) { return Assets::Exists(kind, id); };
  }

  LoadedScene run(const json& doc) {
    LoadedScene out;
    try {
      // Before anything copies or prints a value: both recurse per level.
      if (!NestedWithin(doc))
        throw LoadError{"", "", "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
      if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw LoadError{"", "objects", "expected {\"objects\": [...]}"};
      for (auto& [k, v] : doc.items())
        if (k != "objects" && k != "overlays") throw LoadError{"", k, "unknown key"};
      for (const json& entry : doc["objects"]) addObject(entry, nullptr, 0);
      // A copy, since the names found on disk are added to it below.
      json overlays = doc.contains("overlays") ? doc["overlays"] : json::array();
      if (!overlays.is_array()) throw LoadError{"", "overlays", "expected a list of file names"};
      // Listed overlays keep their order and come first. If the scene lists Main.b.json and the
      // folder holds Main.a.json and Main.b.json, the result is b, then a, and b is not applied
      // twice.
      for (const std::string& name : discoverOverlays())
        if (std::find(overlays.begin(), overlays.end(), json(name)) == overlays.end()) overlays.push_back(name);
      applyOverlays(overlays);
      // Links are made in the order they were read, so a path such as "A/B" finds B here only if B
      // is already a child of A by then.
      for (auto& p : parents_) {
        GameObject* parent = find(p.second);
        if (!parent) throw LoadError{p.first->name, "parent", "no object \"" + p.second + "\""};
        p.first->transform()->setParent(parent->transform(), false);
        // Reading the link back turns a parent that did not take into a load error, instead of an
        // object left elsewhere in the tree.
        if (p.first->transform()->parent() != parent->transform())  // itself, or one of its own children
          throw LoadError{p.first->name, "parent", "\"" + p.second + "\" cannot be its parent"};
      }
      // Runs after the parent links, so a lookup by path walks the finished tree.
      for (auto& d : deferred_) {
        try {
          d.resolve();
        } catch (const FieldError& e) {
          // The object and field names were saved when the field was read; by now nothing else
          // tells which field the lookup belongs to.
          throw LoadError{d.object, d.field, e.what()};
        }
      }
      // Reached only when every pass succeeded, so a failed load has handed out nothing; the
      // objects made until then go with the Loader.
      out.objects = std::move(objects_);
    } catch (const LoadError& e) {
      // The parts join up as: scenes/Main.json: object "Ball": field "position": expected [x, y,
      // z], got 3.
      out.error = e.file.empty() ? label_ : e.file;
      if (!e.object.empty()) out.error += ": object \"" + e.object + "\"";
      if (!e.field.empty()) out.error += ": field \"" + e.field + "\"";
      out.error += ": " + e.message;
      out.objects.clear();
    } catch (const json::exception& e) {
      // A shape the checks above missed is still a load error, never a crash.
      out.error = label_ + ": " + e.what();
      out.objects.clear();
    }
    return out;
  }

 private:
  GameObject* find(const std::string& ref) {
    // An id first (ids may hold a slash); then "Parent/Child" walks children;
    // otherwise the first object of that name.
    if (auto id = ids_.find(ref); id != ids_.end()) return id->second;
    // The part before the first slash has none itself, so this recurses once at most. For "A/B/C"
    // the root is A and the loop looks for B, then C. "A/" leaves nothing to walk and gives A
    // itself.
    auto slash = ref.find('/');
    if (slash != std::string::npos) {
      GameObject* root = find(ref.substr(0, slash));
      if (!root) return nullptr;
      std::string rest = ref.substr(slash + 1);
      Transform* t = root->transform();
      while (t && !rest.empty()) {
        auto s = rest.find('/');
        t = t->Find(rest.substr(0, s));
        rest = s == std::string::npos ? "" : rest.substr(s + 1);
      }
      return t ? t->gameObject() : nullptr;
    }
    auto it = ids_.find(ref);
    if (it != ids_.end()) return it->second;
    // Objects are stored in the order they were added, a parent before its children, so the
    // earliest one wins when a name is shared.
    for (auto& g : objects_)
      if (g->name == ref) return g.get();
    return nullptr;
  }

  // Overlays let each subsystem keep its own components for a shared scene
  // layout: {"objects": [...], "attach": [{"object": REF, "components": [...]}]}.
  void applyOverlays(const json& list) {
    if (!list.is_array()) throw LoadError{"", "overlays", "expected a list of file names"};
    for (const json& name : list) {
      if (!name.is_string()) throw LoadError{"", "overlays", "expected a file name, got " + name.dump()};
      // Overlays live beside the scene: a name never reaches outside its folder.
      if (!IsPlainRelativeName(name.get<std::string>()))
        throw LoadError{"", "overlays", name.dump() + " is not a file name inside the scene's folder"};
      auto path = sceneDir_ / name.get<std::string>();
      json doc;
      std::string problem;
      if (!ReadJsonFile(path, &doc, &problem))
        throw LoadError{"", "overlays", "cannot load overlay " + path.string() + ": " + problem};
      try {
        applyOverlay(doc);
      } catch (LoadError& e) {
        // Caught by reference, so the rethrown error carries the overlay's path and run() reports
        // that in place of the scene's label.
        if (e.file.empty()) e.file = path.string();
        throw;
      }
    }
  }

  // An overlay's keys and what each adds, in the order they apply: its own
  // objects first, so its attachments may name them.
  struct OverlayPart {
    const char* key;
    void (Loader::*apply)(const json& value);
  };

  void applyOverlay(const json& doc) {
    // The order of this table decides, not the order in the file: the JSON library sorts keys, and
    // "attach" would come before "objects". The check for unknown keys reads the same table, so a
    // new row is accepted without further change.
    static constexpr OverlayPart kParts[] = {{"objects", &Loader::overlayObjects},
                                             {"attach", &Loader::overlayAttach}};
    if (!doc.is_object()) throw LoadError{"", "", "not a JSON object"};
    for (const auto& item : doc.items()) {
      const std::string& k = item.key();
      if (std::none_of(std::begin(kParts), std::end(kParts), [&k](const OverlayPart& p) { return k == p.key; }))
        throw LoadError{"", k, "unknown key"};
    }
    for (const OverlayPart& part : kParts)
      if (doc.contains(part.key)) (this->*part.apply)(doc[part.key]);
  }

  // These go through addObject() like the scene's own, so they share one set of ids with it: an
  // overlay that repeats a scene's id is an error.
  void overlayObjects(const json& objects) {
    if (!objects.is_array()) throw LoadError{"", "objects", "expected a list"};
    for (const json& entry : objects) addObject(entry, nullptr, 0);
  }

  void overlayAttach(const json& attach) {
    if (!attach.is_array()) throw LoadError{"", "attach", "expected a list"};
    for (const json& a : attach) {
      if (!a.is_object() || !a.contains("object") || !a["object"].is_string())
        throw LoadError{"", "attach", "each entry needs an \"object\""};
      for (auto& [k, v] : a.items())
        if (k != "object" && k != "components") throw LoadError{a["object"], k, "unknown key"};
      std::string ref = a["object"];
      std::vector<GameObject*> targets = findAll(ref);
      // A reference that matches nothing stops the load, so renaming an object in the layout shows
      // up at once in the overlays that attach to it.
      if (targets.empty()) throw LoadError{ref, "object", "no object \"" + ref + "\""};
      if (!a.contains("components") || !a["components"].is_array())
        throw LoadError{ref, "components", "expected a list"};
      // A name shared by several objects (a side's players) attaches to each of them.
      for (GameObject* g : targets)
        for (const json& c : a["components"]) addComponent(g, c);
    }
  }

  // Files named SCENE.PART.json beside the scene are its overlays too, in name
  // order, so a subsystem adds its components without editing the layout.
  std::vector<std::string> discoverOverlays() const {
    std::vector<std::string> found;
    std::string stem = std::filesystem::path(label_).stem().string();
    // With the error code a missing folder gives an empty list, not an exception, which run()
    // would not catch. A label without a folder ends here too, as its directory is empty.
    std::error_code ec;
    if (stem.empty() || !std::filesystem::is_directory(sceneDir_, ec)) return found;
    for (auto& entry : std::filesystem::directory_iterator(sceneDir_, ec)) {
      std::string n = entry.path().filename().string();
      // The 6 is the dot after the stem plus ".json", so PART needs at least one character. For
      // the stem Main the length must pass 10: Main.ui.json has 12 and is taken, while Main.json
      // has 9 and is not.
      if (n.size() > stem.size() + 6 && n.starts_with(stem + ".") && n.ends_with(".json")) found.push_back(n);
    }
    // A directory is listed in no particular order; sorting makes the overlays apply in the same
    // order on every machine.
    std::sort(found.begin(), found.end());
    return found;
  }

  // An id or a path names one object at most; only a plain name can give several. An id wins over
  // a name spelled the same, and then just that object is returned.
  std::vector<GameObject*> findAll(const std::string& ref) {
    if (ids_.count(ref) || ref.find('/') != std::string::npos) {
      GameObject* g = find(ref);
      return g ? std::vector<GameObject*>{g} : std::vector<GameObject*>{};
    }
    std::vector<GameObject*> out;
    for (auto& g : objects_)
      if (g->name == ref) out.push_back(g.get());
    return out;
  }

  json loadPrefab(const std::string& name, const std::string& object) {
    if (!IsPlainRelativeName(name))
      throw LoadError{object, "prefab", json(name).dump() + " is not a prefab name inside the prefabs folder"};
    auto path = prefabDir_ / (name + ".json");
    json p;
    std::string problem;
    std::error_code ec;
    // Checked apart from the read, so a misspelled name is told from a file that exists but cannot
    // be read or parsed.
    if (!std::filesystem::exists(path, ec)) throw LoadError{object, "prefab", "no prefab \"" + name + "\""};
    if (!ReadJsonFile(path, &p, &problem))
      throw LoadError{object, "prefab", "prefab \"" + name + "\" (" + path.string() + "): " + problem};
    if (!p.is_object()) throw LoadError{object, "prefab", "prefab \"" + name + "\" is not a JSON object"};
    return p;
  }

  // Empty when the type is missing or not a string. merge() never matches on an empty type, so
  // such a component is added as it stands and addComponent() rejects it.
  static std::string TypeOf(const json& c) {
    return c.is_object() && c.contains("type") && c["type"].is_string() ? c["type"].get<std::string>() : "";
  }

  // The scene's entry on top of its prefab: keys replace, components with the
  // same type merge their fields, new components are added after.
  json merge(json base, const json& over) {
    for (auto& [k, v] : over.items()) {
      if (k == "prefab") continue;
      // Only components merge. Any other key goes to the plain replacement below, so an entry with
      // its own "children" drops all those of the prefab. A "components" value that is no list
      // also replaces, and addObject() then reports it.
      if (k == "components" && base.contains("components") && v.is_array()) {
        for (const json& c : v) {
          bool merged = false;
          // The first component of the type takes the fields, so two of one type in the entry both
          // land on it. With speed 1 and turn 2 in the prefab and speed 5 in the entry, the result
          // is speed 5 and turn 2.
          for (json& bc : base["components"])
            if (!TypeOf(c).empty() && TypeOf(bc) == TypeOf(c)) {
              for (auto& [fk, fv] : c.items()) {
                if (fk == "fields" && bc.contains("fields") && fv.is_object())
                  for (auto& [n, x] : fv.items()) bc["fields"][n] = x;
                else
                  bc[fk] = fv;
              }
              merged = true;
              break;
            }
          if (!merged) base["components"].push_back(c);
        }
      } else {
        base[k] = v;
      }
    }
    return base;
  }

  static Vector3 vec(const json& j, const std::string& obj, const char* field) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
      throw LoadError{obj, field, "expected [x, y, z], got " + j.dump()};
    // Compared as double before the conversion, since a value beyond the range of float, such as
    // 1e39, has no defined result when converted.
    for (const json& x : j)
      if (!std::isfinite(x.get<double>()) || std::fabs(x.get<double>()) > std::numeric_limits<float>::max())
        throw LoadError{obj, field, "number out of range: " + j.dump()};
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  }

  void addObject(const json& raw, GameObject* parent, int depth) {
    if (!raw.is_object()) throw LoadError{"", "objects", "expected an object, got " + raw.dump()};
    // Top objects are at depth 0, so 65 levels pass. The depth check in run() sees only the scene
    // document; this one also ends a prefab whose children name that same prefab, which would
    // otherwise recurse without end.
    if (depth > 64) throw LoadError{raw.value("name", ""), "children", "nested too deep"};
    // The entry as written, or merged onto its prefab: a copy only then (a
    // copy of every entry would copy its children at every level).
    json merged;
    // Points at raw or at merged. Both must last for the whole call, as the entry and the children
    // read from it below refer into them.
    const json* at = &raw;
    // Read before the prefab is loaded, so that a prefab error can name the object. An entry
    // without a name takes the prefab's.
    std::string name = raw.contains("name") && raw["name"].is_string() ? raw["name"].get<std::string>() : "";
    if (raw.contains("prefab")) {
      if (!raw["prefab"].is_string()) throw LoadError{name, "prefab", "expected a prefab name"};
      merged = merge(loadPrefab(raw["prefab"].get<std::string>(), name), raw);
      at = &merged;
      if (name.empty() && merged.contains("name") && merged["name"].is_string()) name = merged["name"];
    }
    const json& entry = *at;
    for (auto& [k, v] : entry.items())
      if (!kObjectKeys.count(k)) throw LoadError{name, k, "unknown key"};
    if (name.empty()) throw LoadError{"", "name", "every object needs a name"};

    auto go = std::make_unique<GameObject>(name);
    GameObject* g = go.get();
    // Stored before the rest is read, so lookups made by its own components can find it. The list
    // may grow while g is in use: only the owning pointers move, not the objects.
    objects_.push_back(std::move(go));
    if (entry.contains("id")) {
      if (!entry["id"].is_string()) throw LoadError{name, "id", "expected a string"};
      // An id written in a prefab comes along with each use, so a second object from that prefab
      // fails here unless its entry gives another id.
      if (ids_.count(entry["id"])) throw LoadError{name, "id", "id used twice"};
      ids_[entry["id"]] = g;
    }
    if (entry.contains("tag")) {
      if (!entry["tag"].is_string()) throw LoadError{name, "tag", "expected a string"};
      g->tag = entry["tag"];
    }
    if (entry.contains("active")) {
      if (!entry["active"].is_boolean()) throw LoadError{name, "active", "expected true or false"};
      g->SetActive(entry["active"].get<bool>());
    }
    if (entry.contains("layer")) {
      // A value that is not a string takes the same path as an unknown name, through -1.
      int idx = entry["layer"].is_string() ? Layers::Index(entry["layer"]) : -1;
      if (idx < 0) throw LoadError{name, "layer", "unknown layer " + entry["layer"].dump()};
      g->layer = idx;
    }
    if (parent) g->transform()->setParent(parent->transform(), false);
    if (entry.contains("parent")) {
      if (!entry["parent"].is_string()) throw LoadError{name, "parent", "expected an object name"};
      if (parent) throw LoadError{name, "parent", "a child listed under \"children\" has its parent already"};
      // Kept as text until run() links it, since the parent may come later in the scene or from an
      // overlay.
      parents_.push_back({g, entry["parent"]});
    }
    Transform* t = g->transform();
    if (entry.contains("position")) t->setLocalPosition(vec(entry["position"], name, "position"));
    if (entry.contains("rotation")) t->setLocalRotation(Euler(vec(entry["rotation"], name, "rotation")));
    if (entry.contains("scale")) t->setLocalScale(vec(entry["scale"], name, "scale"));
    if (entry.contains("components")) {
      if (!entry["components"].is_array()) throw LoadError{name, "components", "expected a list"};
      for (const json& c : entry["components"]) addComponent(g, c);
    }
    if (entry.contains("children")) {
      if (!entry["children"].is_array()) throw LoadError{name, "children", "expected a list"};
      for (const json& c : entry["children"]) addObject(c, g, depth + 1);
    }
  }

  void addComponent(GameObject* g, const json& c) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      throw LoadError{g->name, "components", "each component needs a \"type\""};
    std::string typeName = c["type"];
    const ComponentType* type = ComponentRegistry::Get().find(typeName);
    if (!type) throw LoadError{g->name, typeName, "unknown component \"" + typeName + "\""};
    for (auto& [k, v] : c.items())
      if (k != "type" && k != "enabled" && k != "fields") throw LoadError{g->name, typeName + "." + k, "unknown key"};
    // Attached before its fields are read, because each field is written straight into the
    // component. Fields the JSON does not mention keep what make() gave them.
    Component* comp = g->attach(type->make(), type);
    if (c.contains("enabled")) {
      if (!c["enabled"].is_boolean()) throw LoadError{g->name, typeName + ".enabled", "expected true or false"};
      comp->setEnabled(c["enabled"].get<bool>());
    }
    if (!c.contains("fields")) return;
    if (!c["fields"].is_object()) throw LoadError{g->name, typeName + ".fields", "expected an object"};
    for (auto& [fname, value] : c["fields"].items()) {
      const FieldInfo* f = type->field(fname);
      std::string where = typeName + "." + fname;
      if (!f) throw LoadError{g->name, where, "unknown field"};
      // Marks where this field's lookups begin, as one read may put off several.
      size_t before = ctx_.deferred.size();
      try {
        f->read(*comp, value, ctx_);
      } catch (const FieldError& e) {
        throw LoadError{g->name, where, e.what()};
      }
      // Moves the new lookups out together with the names a later error needs. If the count was 0
      // and the read added two, entries 0 and 1 are moved and the list shrinks back to 0.
      for (size_t i = before; i < ctx_.deferred.size(); ++i) deferred_.push_back({g->name, where, std::move(ctx_.deferred[i])});
      ctx_.deferred.resize(before);
    }
  }

  struct Deferred {
    std::string object, field;
    std::function<void()> resolve;
  };
  // Names the scene in errors, and its stem also picks the overlay files that belong to it.
  std::string label_;
  std::filesystem::path prefabDir_;
  std::filesystem::path sceneDir_;
  LoadContext ctx_;
  // Owns the objects until run() hands them over; ids_ and parents_ only point at them.
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::map<std::string, GameObject*> ids_;
  std::vector<std::pair<GameObject*, std::string>> parents_;
  std::vector<Deferred> deferred_;
};
}  // namespace

// The label is also used as a path: its folder is where overlays are looked for, so a label that
// names a real folder makes the files there count.
LoadedScene LoadSceneJson(const json& doc, const std::string& label, const std::filesystem::path& prefabDir) {
  return Loader(label, prefabDir, std::filesystem::path(label).parent_path()).run(doc);
}

LoadedScene LoadSceneFile(const std::filesystem::path& file, const std::filesystem::path& prefabDir) {
  json doc;
  std::string problem;
  // A file that cannot be read returns here with no objects, before any Loader is made.
  if (!ReadJsonFile(file, &doc, &problem)) return {{}, file.string() + ": cannot load the scene file: " + problem};
  return LoadSceneJson(doc, file.string(), prefabDir);
}

}  // namespace platform
