// Kept strings: a value that differs in any byte is written, whatever its
// length; one that is the same leaves the string's room as it was.
#include "platform/ui/KeptList.h"

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

TEST(KeptString, EveryDifferingByteIsSeenAtEveryLength) {
  const std::string base = "ui/radar_pitch/abcdefghij";  // 25 bytes: past the word-sized ones
  for (size_t n = 0; n <= base.size(); ++n) {
    const std::string same = base.substr(0, n);
    std::string kept = same;
    kept.reserve(64);
    const char* room = kept.data();
    Assign(kept, same);
    EXPECT_EQ(kept.data(), room) << n;  // not written again
    for (size_t at = 0; at < n; ++at) {
      std::string other = same;
      other[at] ^= 0x20;
      kept = same;
      Assign(kept, other);
      EXPECT_EQ(kept, other) << "length " << n << ", byte " << at;
    }
  }
}

TEST(KeptString, ALongerOrShorterValueIsWritten) {
  std::string kept = "ui/radar_home";
  Assign(kept, "ui/radar_home_pressed");
  EXPECT_EQ(kept, "ui/radar_home_pressed");
  Assign(kept, "ui/radar");
  EXPECT_EQ(kept, "ui/radar");
  Assign(kept, "");
  EXPECT_EQ(kept, "");
}

}  // namespace
}  // namespace platform::ui
