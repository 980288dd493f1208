/*
 * Sorts draw entries by mesh, then by material within a mesh, and cuts the result into ranges that
 * can each be drawn at once. The sorts are stable, and each later step relies on the order left by
 * the one before.
 */
#include "platform/render/DrawBatches.h"

#include <algorithm>

namespace platform {

void DrawBatches::Group(std::vector<BatchEntry>& entries) {
  batches_.clear();
  std::stable_sort(entries.begin(), entries.end(), [](const BatchEntry& a, const BatchEntry& b) {
    if (a.mesh->serial() != b.mesh->serial()) return a.mesh->serial() < b.mesh->serial();
    return a.distance < b.distance;
  });
  for (size_t a = 0; a < entries.size();) {
    size_t b = a;
    while (b < entries.size() && entries[b].mesh == entries[a].mesh) ++b;
    // A mesh is shown in few materials (one per kit): a short list beats hashing them.
    materials_.clear();
    for (size_t i = a; i < b; ++i) {
      const Material& m = *entries[i].material;
      size_t s = 0;
      // A lone entry skips the search and takes a new slot, whose null marker keeps later entries
      // from joining it.
      if (entries[i].alone) s = materials_.size();
      while (s < materials_.size() && (!materials_[s] || !(*materials_[s] == m))) ++s;
      if (s == materials_.size()) materials_.push_back(entries[i].alone ? nullptr : &m);
      entries[i].slot = static_cast<uint32_t>(s);
    }
    // Stability keeps each slot near to far, so a batch's first member gives its distance: slots
    // 0, 1, 0 at 2, 3, 5 become batches at 2 and 3.
    std::stable_sort(entries.begin() + static_cast<long>(a), entries.begin() + static_cast<long>(b),
                     [](const BatchEntry& x, const BatchEntry& y) { return x.slot < y.slot; });
    for (size_t i = a; i < b;) {
      size_t j = i;
      while (j < b && entries[j].slot == entries[i].slot) ++j;
      batches_.push_back({static_cast<uint32_t>(i), static_cast<uint32_t>(j), entries[i].slot, entries[i].distance});
      i = j;
    }
    a = b;
  }
  // Only the batches move here; their ranges still index the entries as sorted above.
  std::stable_sort(batches_.begin(), batches_.end(),
                   [](const DrawBatch& x, const DrawBatch& y) { return x.distance < y.distance; });
}

}  // namespace platform
