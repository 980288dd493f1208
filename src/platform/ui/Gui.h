#pragma once
// The immediate-mode GUI that components call from OnGUI. Rectangles are
// pixels with the origin at the top left (a touch at (x, y) is compared as
// (x, screen height - y)). Every call draws into the frame's draw list and is
// recorded for the dump's "gui" section.
#include <span>
#include <string>
#include <vector>

#include <glm/mat3x3.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Fields.h"
#include "platform/math/Math.h"
#include "platform/ui/DrawList.h"

namespace platform {

// The look of a GUI control: background pictures when released and while
// held, and its text.
struct GUIStyle {
  TextureRef normal;
  TextureRef active;    // while a press on the control is held; normal when empty
  int fontSize = 0;     // pixels; 0: 16 design units scaled to the screen
  Color textColor{1, 1, 1, 1};
  ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter;
  bool wordWrap = false;
  bool bold = false;
  bool operator==(const GUIStyle&) const = default;
};

template <>
struct FieldCodec<GUIStyle> {
  // {"normal": id, "active": id, "fontSize": n, "textColor": colour,
  //  "alignment": "MiddleCenter", "wordWrap": b, "bold": b}, every key optional.
  static void read(const nlohmann::json& j, GUIStyle& v, LoadContext& ctx);
  static nlohmann::json write(const GUIStyle& v);
};

namespace GUI {
// Tint of everything drawn after it is set (alpha included). Reset to white
// before each component's OnGUI.
extern Color color;
// The transform from GUI space to the screen (2D affine, column-major).
// Save it before a rotation and assign it back to undo it; reset to identity
// before each component's OnGUI.
extern glm::mat3 matrix;

// True on the frame a press that began inside the button is released inside it.
bool Button(Rect rect, const std::string& text);
bool Button(Rect rect, const TextureRef& texture, const std::string& text = "");
bool Button(Rect rect, const GUIStyle& style, const std::string& text = "");
bool Button(Rect rect, const std::string& text, const GUIStyle& style);

void DrawTexture(Rect rect, const TextureRef& texture);
// DrawTexture over each rect in turn (a map's markers): the same records and
// commands, with what they share worked out once.
void DrawTextures(std::span<const Rect> rects, const TextureRef& texture);
void Label(Rect rect, const std::string& text);
void Label(Rect rect, const std::string& text, const GUIStyle& style);
void Box(Rect rect, const std::string& text = "");

// Later rects are relative to the group's corner and clipped to it.
void BeginGroup(Rect rect);
void EndGroup();
}  // namespace GUI

namespace GUIUtility {
// Rotates what follows by `degrees` (clockwise on the screen) about a point in
// the current group's space.
void RotateAroundPivot(float degrees, Vector2 pivot);
void ScaleAroundPivot(Vector2 scale, Vector2 pivot);
Vector2 GUIToScreenPoint(Vector2 p);  // through groups and matrix
}  // namespace GUIUtility

// The pass itself, driven by the UI module (and by tests).
namespace GuiPass {
struct Record {
  std::string kind;  // "Button", "DrawTexture", "Label", "Box", "BeginGroup", "EndGroup"
  Rect rect;         // as the caller gave it
  std::string texture;
  std::string text;
  Rect screen;       // pixels on the screen, before rotation
  float rotation = 0;
  bool clipped = false;
  Rect clip;
  Color color;
  bool pressed = false;  // a Button that returned true
  // The literal `kind` was last copied from: the same one again needs no compare.
  const char* kindFrom = nullptr;

  void renew();  // back to the defaults, keeping the room of the strings
};

void Begin();           // this frame's touches; the records start empty
void BeforeEachCall();  // state back to defaults for the next component
void End();             // closes groups left open (logged)
const ui::KeptList<Record>& Records();
nlohmann::json RecordsJson();
// Screen rectangles of last pass's buttons: touches that begin there are the GUI's.
const std::vector<Rect>& ButtonAreas();
void Reset();
}  // namespace GuiPass

}  // namespace platform
