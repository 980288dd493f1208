#include "platform/ui/DrawList.h"

namespace platform::ui {
namespace {
DrawList& List() {
  static DrawList list;
  return list;
}
std::function<void(const DrawList&)>& Presenter() {
  static std::function<void(const DrawList&)> present;
  return present;
}
bool gRecording = true;
}  // namespace

void SetRecording(bool on) { gRecording = on; }
bool Recording() { return gRecording; }

void DrawCommand::renew() {
  // Field by field: cheaper than a fresh command moved in (keep in step with the defaults).
  kind = DrawKind::Texture;
  rect = {};
  texture.clear();
  uv = {0, 0, 1, 1};
  color = {};
  text.clear();
  fontSize = 16;
  bold = false;
  wrap = false;
  alignment = TextAnchor::UpperLeft;
  clipped = false;
  clip = {};
  rotation = 0;
  source = "";
}

const DrawList& CurrentDrawList() { return List(); }
DrawList& MutableDrawList() { return List(); }
void SetPresenter(std::function<void(const DrawList&)> present) { Presenter() = std::move(present); }
void Present() {
  if (Presenter()) Presenter()(List());
}
}  // namespace platform::ui
