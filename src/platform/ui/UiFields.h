#pragma once
// How the UI's own value kinds appear in scene files.
#include "platform/core/Fields.h"
#include "platform/ui/DrawList.h"

namespace platform {

template <>
struct EnumNames<ui::TextAnchor> {
  static inline const std::vector<const char*> names = {"UpperLeft",  "UpperCenter", "UpperRight",
                                                        "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                        "LowerLeft",  "LowerCenter", "LowerRight"};
};

}  // namespace platform
