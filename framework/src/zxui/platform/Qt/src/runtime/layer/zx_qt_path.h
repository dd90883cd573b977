#pragma once

#include <QPainterPath>

namespace zxui {

class Path;
struct OutlineData;
struct RoundRect;

// The toolkit's geometry as Qt paths.
class ZXQtPath {
 public:
  // Text in the path takes its size from the current density scope.
  static QPainterPath BuildPath(const Path& path);
  static QPainterPath BuildPath(const OutlineData& outline);
  // Each radius is limited to half the shorter side.
  static QPainterPath BuildRoundedRectPath(const RoundRect& rounded_rect);
};

}  // namespace zxui
