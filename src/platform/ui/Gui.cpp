/*
 * Runs the immediate-mode GUI: each call places its rectangle, appends draw commands and leaves a
 * record of what was asked. A frame goes Begin, then BeforeEachCall ahead of each OnGUI, then End.
 * Rectangles are relative to the innermost group, become absolute by its offset, and reach the
 * screen through GUI::matrix. Buttons test the touches that Begin collected by taking them back
 * through the inverse matrix. Groups, touches and records live in PassState, while the colour and
 * the matrix are plain globals that are reset beside it.
 */
#include "platform/ui/Gui.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/core/EngineContext.h"
#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/ui/UiFields.h"

namespace platform {
using nlohmann::json;

namespace GUI {
// Tint and transform for the calls that follow; BeforeEachCall puts both back, so one OnGUI cannot
// affect the next.
Color color;
glm::mat3 matrix{1.0f};
}  // namespace GUI

namespace {

// Both fields already include the enclosing groups, so only the innermost group needs to be looked
// at.
struct Group {
  Vector2 offset;  // absolute corner, before the matrix
  bool clipped = false;
  Rect clip;       // absolute, before the matrix
};

// A touch as the GUI follows it: where it began and whether a button took it.
struct Press {
  int id = 0;
  Vector2 began{0}, now{0};
  TouchPhase phase = TouchPhase::Began;
  // Carried from frame to frame by Begin until the touch goes away.
  bool claimed = false;
  // Lets one release click a single button, the first one called, when several overlap.
  bool fired = false;
};

constexpr size_t kMaxRecords = 4096;  // a runaway OnGUI loop must not eat the memory

struct PassState {
  std::vector<Group> groups;
  std::vector<Press> presses;
  std::vector<Press> nextPresses;  // scratch of Begin, kept for its room
  ui::KeptList<GuiPass::Record> records;
  // `areas` fills during a pass; `lastAreas` holds the finished set that ButtonAreas shows until
  // the next End.
  std::vector<Rect> areas, lastAreas;
  // The two flags limit each mistake to one log line until Reset, as an OnGUI repeats it every
  // frame.
  bool warnedOpenGroup = false;
  bool warnedEndGroup = false;
};
[[gnu::always_inline]] inline PassState& P() { return EngineContext::Get().state<PassState>(); }

Vector2 Offset(const PassState& s) { return s.groups.empty() ? Vector2(0) : s.groups.back().offset; }
const Group* Current(const PassState& s) { return s.groups.empty() ? nullptr : &s.groups.back(); }
Vector2 Offset() { return Offset(P()); }
const Group* Current() { return Current(P()); }

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not meet give size 0, not a negative one: 0..10 and 20..30 give x 20, width
  // 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Vector2 Apply(const glm::mat3& m, Vector2 p) {
  // The third component of 1 lets the matrix's last column act as a translation.
  glm::vec3 r = m * glm::vec3(p, 1);
  return {r.x, r.y};
}

// Bit for bit: a matrix turned and turned back is close to it, not the same.
bool IsIdentity(const glm::mat3& m) {
  static const glm::mat3 kIdentity(1.0f);
  // A matrix that misses by rounding only costs time, as Place then does the full arithmetic.
  return std::memcmp(&m, &kIdentity, sizeof m) == 0;
}

// `screen` is the rectangle before turning; `rotation` turns it about its centre, in degrees.
// `clip` is upright and in screen pixels.
struct Placed {
  Rect screen;
  float rotation = 0;
  bool clipped = false;
  Rect clip;
};

// Where a rect of the current group lands on the screen. Every call of the
// pass goes through it and Note: inlined, a marker costs no calls. `upright`:
// the matrix is the identity (asked once by a caller placing many rects).
[[gnu::always_inline]] inline Placed Place(const PassState& s, Rect r, bool upright) {
  const glm::mat3& m = GUI::matrix;
  Vector2 o = Offset(s);
  // The centre is what gets mapped, because the renderer turns a rectangle about its centre:
  // position and rotation can then be given separately.
  const Vector2 centre{o.x + r.x + r.width / 2, o.y + r.y + r.height / 2};
  Placed p;
  // A centre that is not finite takes the matrix path, where infinity times zero gives NaN; the
  // shortcut would give a different result.
  if (upright && std::isfinite(centre.x) && std::isfinite(centre.y)) {
    // Most calls: the same numbers the matrix gives (adding its zeros turns -0 into +0), without it.
    Vector2 c{centre.x + 0.0f, centre.y + 0.0f};
    p.screen = {c.x - r.width / 2, c.y - r.height / 2, r.width, r.height};
  } else {
    Vector2 c = Apply(m, centre);
    // The lengths of the first two columns are the scales along x and y. With a scale of 2 about
    // the origin, the rect 10, 10, 20, 20 has its centre moved from 20 to 40 and lands at 20, 20,
    // 40, 40.
    float sx = glm::length(glm::vec2(m[0])), sy = glm::length(glm::vec2(m[1]));
    p.screen = {c.x - r.width * sx / 2, c.y - r.height * sy / 2, r.width * sx, r.height * sy};
    p.rotation = std::atan2(m[0][1], m[0][0]) * kRad2Deg;
    // Removes the tiny angle left by turning and turning back, so the element counts as upright.
    if (std::fabs(p.rotation) < 1e-4f) p.rotation = 0;
  }
  if (const Group* g = Current(s); g && g->clipped) {
    // The renderer clips to an upright rectangle: a turned group clips to its bounds.
    Vector2 corners[4] = {{g->clip.x, g->clip.y},
                          {g->clip.x + g->clip.width, g->clip.y},
                          {g->clip.x, g->clip.y + g->clip.height},
                          {g->clip.x + g->clip.width, g->clip.y + g->clip.height}};
    Vector2 lo(1e30f), hi(-1e30f);
    for (auto& k : corners) {
      // The group's clip is already absolute, so the matrix is applied without adding the offset
      // again.
      Vector2 at = Apply(m, k);
      lo = glm::min(lo, at);
      hi = glm::max(hi, at);
    }
    p.clipped = true;
    p.clip = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  return p;
}
[[gnu::always_inline]] inline Placed Place(const PassState& s, Rect r) { return Place(s, r, IsIdentity(GUI::matrix)); }

// Is a GUI-space point of the screen inside this rect of the current group (and its clip)?
bool Hits(Rect r, Vector2 screenPoint) {
  glm::mat3 inv = glm::inverse(GUI::matrix);
  // A matrix that cannot be inverted, such as one scaled to zero, squashes everything flat, so
  // nothing can be hit.
  if (!std::isfinite(inv[0][0])) return false;
  // The point goes back into the space before the matrix, so a turned button is touched on its
  // turned shape, and the group clips by its true outline instead of the bounds used for drawing.
  Vector2 q = Apply(inv, screenPoint);
  Vector2 o = Offset();
  Rect abs{o.x + r.x, o.y + r.y, r.width, r.height};
  if (!abs.Contains(q)) return false;
  const Group* g = Current();
  return !g || !g->clipped || g->clip.Contains(q);
}

Color Tint(Color c) {
  const Color& t = GUI::color;
  return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

// 16 pixels on a 640 high screen, 18 at 720, 27 at 1080, and at least 1 on a tiny or empty one.
int DefaultFontSize() { return std::max(1, static_cast<int>(std::lround(16.0f * Input::screenHeight() / 640.0f))); }

ui::DrawCommand& Command(const Placed& p, ui::DrawKind kind) {
  ui::DrawCommand& c = ui::MutableDrawList().commands.add();
  c.kind = kind;
  c.rect = p.screen;
  c.rotation = p.rotation;
  c.clipped = p.clipped;
  c.clip = p.clip;
  c.source = "gui";
  return c;
}

[[gnu::always_inline]] inline void DrawQuad(const Placed& p, const std::string& texture, Color color) {
  // Only the drawing is skipped; callers still write their record and test touches.
  if (!ui::Recording()) return;
  ui::DrawCommand& c = Command(p, ui::DrawKind::Texture);
  c.texture = texture;
  c.color = Tint(color);
}

void DrawText(const Placed& p, const std::string& text, int fontSize, Color color, ui::TextAnchor align, bool wrap,
              bool bold) {
  if (text.empty() || !ui::Recording()) return;
  ui::DrawCommand& c = Command(p, ui::DrawKind::Text);
  c.text = text;
  // A size of 0 asks for the default, which follows the screen height; a given size is taken as
  // pixels.
  c.fontSize = fontSize > 0 ? fontSize : DefaultFontSize();
  c.color = Tint(color);
  c.alignment = align;
  c.wrap = wrap;
  c.bold = bold;
}

// A record past the limit is written here and dropped.
GuiPass::Record gOverflow;

// `kind` is a literal: its address tells it from the kind the record held.
[[gnu::always_inline]] inline GuiPass::Record& Note(PassState& s, const char* kind, Rect rect, const Placed& p, std::string_view texture,
                      std::string_view text) {
  auto& recs = s.records;
  // The overflow record is blanked and handed out so that a caller can still write to the result,
  // as AnyButton does with `pressed`.
  if (recs.size() >= kMaxRecords) return gOverflow = {};
  // The slot still holds an earlier record, so a field added to Record must be set below, or an
  // old value shows through.
  GuiPass::Record& r = recs.reuse();  // every field set here: a frame like the last writes no string
  // The same address means the same literal and so the same text; equal text at another address
  // merely costs one more assignment.
  if (r.kindFrom != kind) {
    ui::Assign(r.kind, kind);
    r.kindFrom = kind;
  }
  r.rect = rect;
  ui::Assign(r.texture, texture);
  ui::Assign(r.text, text);
  r.screen = p.screen;
  r.rotation = p.rotation;
  r.clipped = p.clipped;
  r.clip = p.clip;
  r.color = GUI::color;
  r.pressed = false;
  return r;
}

const Color kBoxColor{0.1f, 0.1f, 0.1f, 0.6f};
const Color kBoxHeld{0.3f, 0.3f, 0.3f, 0.7f};

// Button logic shared by every look: claims a press that begins inside,
// reports whether one is held inside, fires on release inside.
bool ButtonLogic(Rect rect, bool* held) {
  *held = false;
  bool fire = false;
  for (Press& t : P().presses) {
    // A press can be claimed only in the frame it begins. One that starts on empty space stays
    // unclaimed, and sliding it onto a button does nothing.
    if (t.phase == TouchPhase::Began && !t.claimed && Hits(rect, t.began)) t.claimed = true;
    // Nothing remembers which button claimed the press; it is recognised by the starting point,
    // tested against the rectangle as it is now. A button that has moved off that point no longer
    // responds to the press.
    if (!t.claimed || !Hits(rect, t.began)) continue;
    bool inside = Hits(rect, t.now);
    if ((t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) && inside)
      *held = true;
    // Sliding off and releasing gives no click, while sliding off, coming back and releasing does.
    // At most one click is reported per call, even if two fingers lift together.
    if (t.phase == TouchPhase::Ended && inside && !t.fired && !fire) {
      t.fired = true;
      fire = true;
    }
  }
  return fire;
}

// The shared body of the Button overloads. `styled` holds back the plain dark box, so a style
// without a texture shows only its text. The touch logic runs first because the look depends on
// `held`.
bool AnyButton(Rect rect, const std::string& texture, const std::string& activeTexture, bool styled, const GUIStyle& style,
               const std::string& text) {
  bool held = false;
  bool fired = ButtonLogic(rect, &held);
  PassState& s = P();
  Placed p = Place(s, rect);
  // Noted even with recording off, so ButtonAreas works without a renderer.
  s.areas.push_back(p.screen);
  // In the frame of the release nothing is held any more, so the normal texture is already back.
  const std::string& tex = held && !activeTexture.empty() ? activeTexture : texture;
  if (!tex.empty()) DrawQuad(p, tex, {1, 1, 1, 1});
  else if (!styled) DrawQuad(p, "", held ? kBoxHeld : kBoxColor);
  DrawText(p, text, style.fontSize, style.textColor, style.alignment, style.wordWrap, style.bold);
  Note(s, "Button", rect, p, tex, text).pressed = fired;
  return fired;
}

}  // namespace

void FieldCodec<GUIStyle>::read(const json& j, GUIStyle& v, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected a style {\"normal\", \"active\", \"fontSize\", ...}, got " + j.dump());
  // Filled apart from `v`, so an error in any key leaves the caller's style as it was; keys that
  // are absent get the defaults, not the old values of `v`.
  GUIStyle s;
  for (auto& [key, value] : j.items()) {
    try {
      if (key == "normal") FieldCodec<TextureRef>::read(value, s.normal, ctx);
      else if (key == "active") FieldCodec<TextureRef>::read(value, s.active, ctx);
      else if (key == "fontSize") FieldCodec<int>::read(value, s.fontSize, ctx);
      else if (key == "textColor") FieldCodec<Color>::read(value, s.textColor, ctx);
      else if (key == "alignment") FieldCodec<ui::TextAnchor>::read(value, s.alignment, ctx);
      else if (key == "wordWrap") FieldCodec<bool>::read(value, s.wordWrap, ctx);
      else if (key == "bold") FieldCodec<bool>::read(value, s.bold, ctx);
      else throw FieldError("unknown style key");
    } catch (const FieldError& e) {
      // Puts the key in front of the message, so an error inside a nested value says where it
      // happened.
      throw FieldError("\"" + key + "\": " + e.what());
    }
  }
  // Zero is allowed and means the default size.
  if (s.fontSize < 0) throw FieldError("\"fontSize\": must not be negative");
  v = s;
}

json FieldCodec<GUIStyle>::write(const GUIStyle& v) {
  return {{"normal", FieldCodec<TextureRef>::write(v.normal)},
          {"active", FieldCodec<TextureRef>::write(v.active)},
          {"fontSize", v.fontSize},
          {"textColor", FieldCodec<Color>::write(v.textColor)},
          {"alignment", FieldCodec<ui::TextAnchor>::write(v.alignment)},
          {"wordWrap", v.wordWrap},
          {"bold", v.bold}};
}

namespace GUI {

bool Button(Rect rect, const std::string& text) { return AnyButton(rect, "", "", false, GUIStyle{}, text); }
bool Button(Rect rect, const TextureRef& texture, const std::string& text) {
  return AnyButton(rect, texture.id, "", false, GUIStyle{}, text);
}
bool Button(Rect rect, const GUIStyle& style, const std::string& text) {
  return AnyButton(rect, style.normal.id, style.active.id, true, style, text);
}
// The same button with the arguments in the other order; the style still decides the look.
bool Button(Rect rect, const std::string& text, const GUIStyle& style) { return Button(rect, style, text); }

void DrawTexture(Rect rect, const TextureRef& texture) {
  PassState& s = P();
  Placed p = Place(s, rect);
  // An empty texture draws nothing here, where DrawQuad would fill the rect with flat colour, but
  // the call is still recorded.
  if (!texture.empty()) DrawQuad(p, texture.id, {1, 1, 1, 1});
  Note(s, "DrawTexture", rect, p, texture.id, "");
}

void DrawTextures(std::span<const Rect> rects, const TextureRef& texture) {
  PassState& s = P();
  // Asked once for the whole batch, which otherwise draws and records as the same number of
  // DrawTexture calls would.
  const bool upright = IsIdentity(GUI::matrix);  // nothing below moves it
  const bool drawn = !texture.empty();
  for (const Rect& rect : rects) {
    Placed p = Place(s, rect, upright);
    if (drawn) DrawQuad(p, texture.id, {1, 1, 1, 1});
    Note(s, "DrawTexture", rect, p, texture.id, "");
  }
}

void Label(Rect rect, const std::string& text) {
  PassState& s = P();
  Placed p = Place(s, rect);
  DrawText(p, text, 0, {1, 1, 1, 1}, ui::TextAnchor::UpperLeft, true, false);
  Note(s, "Label", rect, p, "", text);
}

void Label(Rect rect, const std::string& text, const GUIStyle& style) {
  PassState& s = P();
  Placed p = Place(s, rect);
  // The background goes first, because later commands are drawn in front.
  if (!style.normal.empty()) DrawQuad(p, style.normal.id, {1, 1, 1, 1});
  DrawText(p, text, style.fontSize, style.textColor, style.alignment, style.wordWrap, style.bold);
  Note(s, "Label", rect, p, style.normal.id, text);
}

void Box(Rect rect, const std::string& text) {
  PassState& s = P();
  Placed p = Place(s, rect);
  DrawQuad(p, "", kBoxColor);
  DrawText(p, text, 0, {1, 1, 1, 1}, ui::TextAnchor::UpperCenter, true, false);
  Note(s, "Box", rect, p, "", text);
}

void BeginGroup(Rect rect) {
  PassState& s = P();
  Placed p = Place(s, rect);
  // Recorded before the group is pushed, so the rect is placed relative to the enclosing group.
  Note(s, "BeginGroup", rect, p, "", "");
  Vector2 o = Offset();
  Group g;
  // With the outer group at 100, 50, a rect at 10, 10 puts the new corner at 110, 60.
  g.offset = {o.x + rect.x, o.y + rect.y};
  g.clipped = true;
  Rect abs{g.offset.x, g.offset.y, rect.width, rect.height};
  const Group* parent = Current();
  // A nested group can only narrow the visible part; it cannot show what its parent cuts off.
  g.clip = parent && parent->clipped ? Intersect(parent->clip, abs) : abs;
  P().groups.push_back(g);
}

void EndGroup() {
  PassState& s = P();
  if (s.groups.empty()) {
    if (!s.warnedEndGroup) Debug::LogError("GUI: EndGroup without a BeginGroup");
    s.warnedEndGroup = true;
    return;
  }
  s.groups.pop_back();
  // Recorded after the pop, with an empty rect, to mark where the group ended in the sequence.
  Note(s, "EndGroup", {}, Placed{}, "", "");
}

}  // namespace GUI

namespace GUIUtility {
void RotateAroundPivot(float degrees, Vector2 pivot) {
  // One bad number would turn the matrix into NaN for the rest of this OnGUI, so such a call is
  // ignored.
  if (!std::isfinite(degrees) || !std::isfinite(pivot.x) || !std::isfinite(pivot.y)) return;
  // The pivot is given relative to the group, but the matrix works on absolute points, hence the
  // offset.
  Vector2 o = Offset() + pivot;
  float a = degrees * kDeg2Rad, c = std::cos(a), s = std::sin(a);
  glm::mat3 t(1.0f), r(1.0f), back(1.0f);
  t[2] = glm::vec3(o, 1);
  back[2] = glm::vec3(-o, 1);
  r[0] = glm::vec3(c, s, 0);  // y points down, so a positive angle turns clockwise
  r[1] = glm::vec3(-s, c, 0);
  // Read from right to left: the matrix so far, pivot to the origin, turn, pivot back. The new
  // turn therefore comes after earlier ones, about a fixed point of the screen. Turning 90 degrees
  // about 0, 0 takes 1, 0 to 0, 1, which is downwards.
  GUI::matrix = t * r * back * GUI::matrix;
}

void ScaleAroundPivot(Vector2 scale, Vector2 pivot) {
  if (!std::isfinite(scale.x) || !std::isfinite(scale.y) || !std::isfinite(pivot.x) || !std::isfinite(pivot.y)) return;
  Vector2 o = Offset() + pivot;
  glm::mat3 t(1.0f), sc(1.0f), back(1.0f);
  t[2] = glm::vec3(o, 1);
  back[2] = glm::vec3(-o, 1);
  sc[0][0] = scale.x;
  sc[1][1] = scale.y;
  // Same order as in the rotation: a scale of 2 about 100, 100 moves the point 110, 100 to 120,
  // 100.
  GUI::matrix = t * sc * back * GUI::matrix;
}

Vector2 GUIToScreenPoint(Vector2 p) { return Apply(GUI::matrix, Offset() + p); }
}  // namespace GUIUtility

namespace GuiPass {

// Must run before the frame's first GUI call, as it empties the records and refreshes the touches
// the buttons test.
void Begin() {
  PassState& s = P();
  s.records.clear();
  s.areas.clear();
  s.groups.clear();
  GUI::color = Color{};
  GUI::matrix = glm::mat3(1.0f);
  // Follow this frame's touches in GUI space (origin top left).
  float h = static_cast<float>(Input::screenHeight());
  std::vector<Press>& next = s.nextPresses;
  next.clear();
  for (const Touch& t : Input::touches()) {
    // Input counts y from the bottom: on a 640 high screen, y 600 becomes 40 here.
    Vector2 at{t.position.x, h - t.position.y};
    Press p;
    // A continuing touch takes over its starting point and flags by finger id. A new one starts
    // blank even if the id was used before, and a touch met midway stays unclaimed, so it clicks
    // nothing.
    for (const Press& old : s.presses)
      if (old.id == t.fingerId && t.phase != TouchPhase::Began) p = old;
    if (t.phase == TouchPhase::Began) p = Press{t.fingerId, at, at, t.phase, false, false};
    p.id = t.fingerId;
    p.now = at;
    p.phase = t.phase;
    next.push_back(p);
  }
  // Touches that are no longer reported drop out here, since the new list holds only the current
  // ones.
  std::swap(s.presses, next);
}

void BeforeEachCall() {
  PassState& s = P();
  if (!s.groups.empty()) {
    if (!s.warnedOpenGroup) Debug::LogError("GUI: BeginGroup without an EndGroup in an OnGUI");
    s.warnedOpenGroup = true;
    // Groups left open are closed here, or the next component's rectangles would be shifted and
    // clipped by them.
    s.groups.clear();
  }
  GUI::color = Color{};
  GUI::matrix = glm::mat3(1.0f);
}

void End() {
  // Also catches a group left open by the last OnGUI, which no further call would notice.
  BeforeEachCall();
  std::swap(P().lastAreas, P().areas);  // both keep their room
  P().areas.clear();
}

const ui::KeptList<Record>& Records() { return P().records; }

void Record::renew() {
  kind.clear();
  // Cleared together with `kind`; a leftover address would make Note believe the text is still in
  // place.
  kindFrom = nullptr;
  rect = {};
  texture.clear();
  text.clear();
  screen = {};
  rotation = 0;
  clipped = false;
  clip = {};
  color = {};
  pressed = false;
}

json RecordsJson() {
  json out = json::array();
  auto rect = [](Rect r) { return json{r.x, r.y, r.width, r.height}; };
  for (const Record& r : P().records) {
    json j = {{"kind", r.kind},
              {"rect", rect(r.rect)},
              {"texture", r.texture.empty() ? json() : json(r.texture)},
              {"text", r.text}};
    // Optional keys appear only when they say something: `screen` when the rect was moved, turned
    // or scaled, the rest when they differ from the defaults.
    if (r.screen != r.rect && r.kind != "EndGroup") j["screen"] = rect(r.screen);
    if (r.rotation != 0) j["rotation"] = r.rotation;
    if (r.clipped) j["clip"] = rect(r.clip);
    if (r.color != Color{}) j["color"] = {r.color.r, r.color.g, r.color.b, r.color.a};
    if (r.pressed) j["pressed"] = true;
    out.push_back(std::move(j));
  }
  return out;
}

const std::vector<Rect>& ButtonAreas() { return P().lastAreas; }

void Reset() {
  P() = PassState{};
  // The colour and the matrix live outside PassState, so replacing the state does not reset them.
  GUI::color = Color{};
  GUI::matrix = glm::mat3(1.0f);
}

}  // namespace GuiPass
}  // namespace platform
