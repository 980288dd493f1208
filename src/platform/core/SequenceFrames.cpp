#include "platform/core/SequenceFrames.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FRAME_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define FRAME_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define FRAME_POISON(p, n) ((void)(p), (void)(n))
#define FRAME_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace platform {
namespace {

// Frames are kept in size classes of 64 bytes; bigger ones than the last
// class are rare and go straight to the heap.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;

struct FreeFrame {
  FreeFrame* next;
};
FreeFrame* gFree[kClasses] = {};

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

}  // namespace

void* TakeSequenceFrame(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  if (FreeFrame* f = gFree[c]) {
    FRAME_UNPOISON(f, c * kGranule);
    gFree[c] = f->next;
    return f;
  }
  return ::operator new(c * kGranule);
}

void GiveBackSequenceFrame(void* frame, std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  auto* f = static_cast<FreeFrame*>(frame);
  f->next = gFree[c];
  gFree[c] = f;
  // A use of a finished sequence's frame still shows in the sanitized build;
  // the link stays readable.
  FRAME_POISON(reinterpret_cast<char*>(f) + sizeof(FreeFrame), c * kGranule - sizeof(FreeFrame));
}

}  // namespace platform
