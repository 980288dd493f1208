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
}  // namespace

const DrawList& CurrentDrawList() { return List(); }
DrawList& MutableDrawList() { return List(); }
void SetPresenter(std::function<void(const DrawList&)> present) { Presenter() = std::move(present); }
void Present() {
  if (Presenter()) Presenter()(List());
}
}  // namespace platform::ui
