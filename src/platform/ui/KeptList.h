#pragma once
// A list rebuilt every frame that keeps its elements when cleared: add()
// hands back the next one reset to its defaults but with the room its strings
// had, so a frame that draws about what the last one drew allocates nothing.
// T provides renew(), which does that reset.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SameBytes.h"

namespace platform::ui {

// Sets a kept string, writing only when it changed: the sizes first, so two
// empty strings cost no compare.
[[gnu::always_inline]] inline void Assign(std::string& to, std::string_view from) {
  if (to.size() != from.size() || !SameBytes(to.data(), from.data(), from.size())) to.assign(from);
}

template <class T>
class KeptList {
 public:
  T& add() {
    if (size_ == items_.size()) items_.emplace_back();
    else items_[size_].renew();
    return items_[size_++];
  }
  // The next element as it was left when last used (or a new one), for a
  // caller that sets every field and can skip writing a string that is the same.
  T& reuse() {
    if (size_ == items_.size()) items_.emplace_back();
    return items_[size_++];
  }
  void clear() { size_ = 0; }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + size_; }
  T* begin() { return items_.data(); }
  T* end() { return items_.data() + size_; }
  const T& operator[](size_t i) const { return items_[i]; }
  T& operator[](size_t i) { return items_[i]; }
  const T& at(size_t i) const {
    if (i >= size_) throw std::out_of_range("KeptList::at");
    return items_[i];
  }
  const T& front() const { return items_.front(); }
  const T& back() const { return items_[size_ - 1]; }
  T& back() { return items_[size_ - 1]; }

 private:
  std::vector<T> items_;
  size_t size_ = 0;
};

}  // namespace platform::ui
