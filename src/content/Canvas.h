#pragma once
// A small vector painter over an Image: filled shapes with smooth
// (supersampled) edges and text through the UI font. UI art and ad boards
// are drawn with it.
#include <string>
#include <vector>

#include "platform/render/MeshData.h"

namespace content {

using platform::Color;
using platform::Image;
using platform::Vector2;

class Canvas {
 public:
  Canvas(int width, int height, Color fill = {0, 0, 0, 0});
  Image& image() { return img_; }
  Image take() { return std::move(img_); }
  int width() const { return img_.width; }
  int height() const { return img_.height; }

  // Source-over blend of one pixel.
  void blend(int x, int y, Color c, float coverage = 1);
  Color at(int x, int y) const;

  void fillRect(float x, float y, float w, float h, Color c);
  void fillRoundRect(float x, float y, float w, float h, float radius, Color c);
  void strokeRoundRect(float x, float y, float w, float h, float radius, float line, Color c);
  void fillCircle(float cx, float cy, float r, Color c);
  void fillRing(float cx, float cy, float inner, float outer, Color c);
  void fillPolygon(const std::vector<Vector2>& pts, Color c);
  // A thick segment with round ends.
  void line(Vector2 a, Vector2 b, float width, Color c);
  // A vertical gradient inside a rounded rectangle.
  void gradientRoundRect(float x, float y, float w, float h, float radius, Color top, Color bottom);

  // Text centred on (cx, cy), `px` high; false when no font could be read.
  bool text(const std::string& s, float cx, float cy, float px, Color c, bool bold = true);

 private:
  // Supersamples `inside` over the box. `bound` gives, for a point, a lower
  // bound on how far the shape's edge is along either axis (positive
  // outside): pixels clear of the edge skip the samples.
  template <class Inside, class Bound>
  void cover(float x0, float y0, float x1, float y1, Color c, Inside inside, Bound bound);
  Image img_;
};

// The UI font (DejaVu Sans), read from the asset folder or the system's.
const std::vector<unsigned char>* UiFont(bool bold);

}  // namespace content
