#pragma once

#include <vector>

#include <QPointF>
#include <QRect>
#include <QRectF>

namespace zxui {

class ZXQtLayer;

// Answers for one layer after another whether what it may cover in the root meets an area, as
// `ScreenRect().intersects(area)` does, but walks each run of ancestors that they share once: the
// items of a list share all of theirs but one.
class ZXQtLayerScreenProbe {
 public:
  explicit ZXQtLayerScreenProbe(const QRect& area) : area_(area) {}

  bool Meets(ZXQtLayer& layer);
  // For after anything that may have changed the tree, such as placing a widget.
  void Forget() { chain_.clear(); }

 private:
  // How a layer maps a rectangle of its sub layers onto the root, while it and its ancestors only
  // clip and move them: the rectangle, cut to `clip`, moves by `offset`.
  struct Mapping {
    const ZXQtLayer* layer = nullptr;
    bool plain = true;  // Otherwise the screen rectangle is found the long way.
    bool shown = true;
    QRectF clip;  // Null where nothing clips.
    QPointF offset;
  };

  // Leaves `chain_` holding the mappings of `parent` and its ancestors, from the root down.
  Mapping MappingOf(const ZXQtLayer* parent, const ZXQtLayer* root);

  const QRect area_;
  // Those of the last layer's ancestors.
  std::vector<Mapping> chain_;
};

}  // namespace zxui
