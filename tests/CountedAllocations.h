#pragma once
// Counts every operator new of the process: include it in one file of a test
// program of its own (it replaces the global operator new and delete). The
// sanitizers' own bookkeeping does not go through operator new, so the count
// holds in the sanitized build too.
#include <cstdlib>
#include <new>

namespace counted_allocations {
inline long count = 0;
inline bool on = true;  // a test may count only parts of a frame
}  // namespace counted_allocations

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (counted_allocations::on) ++counted_allocations::count;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (counted_allocations::on) ++counted_allocations::count;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
