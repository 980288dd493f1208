/*
 * Holds mesh data in memory and counts its changes. Each mutator bumps the version, by which
 * bounds() knows its cached sphere is stale.
 */
#include "platform/render/Mesh.h"

#include <atomic>

namespace platform {
namespace {
// Atomic, so meshes built on different threads still get different serials.
std::atomic<uint64_t> gNextSerial{1};
}

Mesh::Mesh(MeshData data, std::string name) : data_(std::move(data)), name_(std::move(name)), serial_(gNextSerial++) {}

void Mesh::changed() { ++version_; }

void Mesh::SetVertices(const std::vector<Vector3>& positions) {
  data_.positions = positions;
  changed();
}

void Mesh::SetData(MeshData data) {
  data_ = std::move(data);
  changed();
}

// The bump comes before the caller writes. Don't keep the reference: a write made after bounds()
// or an upload has seen this version goes unnoticed until the next change.
MeshData& Mesh::Edit() {
  changed();
  return data_;
}

void Mesh::RecalculateNormals() {
  const auto& p = data_.positions;
  std::vector<Vector3> n(p.size(), Vector3(0));
  const auto& idx = data_.indices;
  // Indices left over after the last full triangle are ignored, and triangles with an index out of
  // range are skipped.
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    uint32_t a = idx[i], b = idx[i + 1], c = idx[i + 2];
    if (a >= p.size() || b >= p.size() || c >= p.size()) continue;
    // Left unnormalised so larger faces weigh more: edges (2,0,0) and (0,2,0) give (0,0,4) for an
    // area of 2.
    Vector3 face = glm::cross(p[b] - p[a], p[c] - p[a]);  // length is twice the area
    n[a] += face;
    n[b] += face;
    n[c] += face;
  }
  for (size_t i = 0; i < n.size(); ++i) {
    float len = glm::length(n[i]);
    // A vertex on no triangle (or only degenerate ones) keeps the normal it had.
    if (len > 1e-12f) n[i] /= len;
    else n[i] = i < data_.normals.size() ? data_.normals[i] : Vector3(0, 1, 0);
  }
  data_.normals = std::move(n);
  changed();
}

Bounds Mesh::bounds() const {
  // boundsVersion_ starts at 0 and version_ at 1, so the first call computes. The sphere is
  // centred on the bounding box, so it holds every vertex but need not be the smallest that does.
  if (boundsVersion_ != version_) {
    boundsVersion_ = version_;
    const auto& p = data_.positions;
    if (p.empty()) {
      bounds_ = {};
    } else {
      Vector3 lo = p[0], hi = p[0];
      for (auto& v : p) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
      }
      bounds_.center = (lo + hi) * 0.5f;
      float r2 = 0;
      for (auto& v : p) r2 = std::max(r2, glm::dot(v - bounds_.center, v - bounds_.center));
      bounds_.radius = std::sqrt(r2);
    }
  }
  return bounds_;
}

// An empty mesh passes. `why` may be null and is written only on failure.
bool IsValidMesh(const MeshData& m, std::string* why) {
  auto fail = [&](const std::string& w) {
    if (why) *why = w;
    return false;
  };
  size_t n = m.positions.size();
  if (!m.normals.empty() && m.normals.size() != n) return fail("normals and positions differ in count");
  if (!m.uvs.empty() && m.uvs.size() != n) return fail("uvs and positions differ in count");
  if (!m.colors.empty() && m.colors.size() != n) return fail("colors and positions differ in count");
  if (m.indices.size() % 3 != 0) return fail("index count is not a multiple of 3");
  for (uint32_t i : m.indices)
    if (i >= n) return fail("index " + std::to_string(i) + " is past the last vertex");
  return true;
}

}  // namespace platform
