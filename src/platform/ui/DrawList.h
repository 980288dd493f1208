#pragma once
// What the screen-space UI drew this frame, as plain data: the canvas, the
// screen elements, the immediate-mode GUI pass and the virtual joystick each
// append commands in drawing order (later commands are in front). The
// renderer draws the list after the 3D pass; headless runs only keep it.
//
// Coordinates are pixels with the origin at the top left of the screen.
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/ui/KeptList.h"

namespace platform::ui {

enum class DrawKind {
  Texture,  // `texture` (or plain `color` when empty) stretched over `rect`, `uv` picks its part
  Text,     // `text` laid out inside `rect` (see Font.h: LayoutText turns it into glyph quads)
};

// Where text sits in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct DrawCommand {
  DrawKind kind = DrawKind::Texture;
  Rect rect;              // pixels, top-left origin, before rotation
  std::string texture;    // texture asset id, or a built-in one ("@..." see BuiltinTextures.h); empty: a flat colour
  Rect uv{0, 0, 1, 1};    // part of the texture, (0, 0) its top left
  Color color;            // tint (multiplies the texture), alpha included
  std::string text;       // UTF-8, '\n' breaks lines
  int fontSize = 16;      // pixels
  bool bold = false;
  bool wrap = false;      // break lines at the rectangle's width
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool clipped = false;   // when set, nothing outside `clip` shows
  Rect clip;              // pixels, top-left origin
  float rotation = 0;     // degrees, clockwise on the screen, about the centre of `rect`
  const char* source = "";  // "canvas", "screen", "gui", "joystick": who drew it

  // Back to the defaults, keeping the room of the strings (see KeptList).
  void renew();
};

struct DrawList {
  KeptList<DrawCommand> commands;  // add() the next one: the list keeps last frame's room
  int width = 0, height = 0;  // the screen the list was made for
  void clear() { commands.clear(); }
};

// Whether the passes write commands at all (on unless switched off). A
// headless game has no renderer and no screenshot to read them, so its start
// switches them off; layout, touches and the GUI records go on the same.
void SetRecording(bool on);
bool Recording();

// The list of the frame just drawn (complete after the GUI pass).
const DrawList& CurrentDrawList();
DrawList& MutableDrawList();

// The renderer registers how it draws a finished list; it is called once per
// frame, after the GUI pass, with the whole list. Empty (headless): nothing drawn.
void SetPresenter(std::function<void(const DrawList&)> present);
void Present();

}  // namespace platform::ui
