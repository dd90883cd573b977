#pragma once

#include <cstdint>
#include <functional>

#include "base/small_vector.h"
#include "framework/zxui/foundation/graphics/geometry/zx_rect.h"

namespace zxui {

class Canvas;
class LayoutCoordinates;

// All that draws into one layer, outermost first. The child layers come after the last node.
class DrawChain {
 public:
  class DrawNode {
   public:
    // The area to draw in, and the coordinates that it is given in.
    struct DrawBounds {
      const LayoutCoordinates* coordinates = nullptr;
      Rect rect;
    };
    using Next = std::function<void(const DrawBounds&)>;

    virtual ~DrawNode() = default;

    // `next` draws the rest of the chain: draw before calling it to be behind, and after to be in
    // front. Not calling it leaves the rest out.
    virtual void Draw(Canvas& canvas, const DrawBounds& bounds, const Next& next) = 0;
    // Whether all that the node draws itself, where it was placed last, lies within `bounds`, the
    // rectangle of its layer in the layer's own coordinates.
    virtual bool DrawsWithin(const Rect& /*bounds*/) const { return false; }

    // Where what the node draws can lie, as it last drew, until its element's value changes:
    // anywhere; only over the area of the chain's content node, which comes last; or, for that
    // node, only within an area that it keeps, its own or as far past it as its view draws.
    enum class Reach : uint8_t { kAnywhere, kOverContent, kContent };
    virtual Reach DrawReach() const { return Reach::kAnywhere; }
    // For a node of reach kContent: whether the area that it keeps, where it was placed last, lies
    // within `bounds`, which then answers DrawsWithin().
    virtual bool AreaLiesWithin(const Rect& /*bounds*/) const { return false; }
    // Gives what the node recorded into its layer its current colour in place, where it can take
    // one; false where it could not, and the layer must be recorded again.
    virtual bool RecolorRecording() { return true; }
  };

  // The node is not owned, and must live as long as the chain is drawn.
  void Add(DrawNode* node) { nodes_.push_back(node); }
  bool IsEmpty() const { return nodes_.empty(); }

  // What the chain records past its last node.
  using End = std::function<void(Canvas&)>;

  // Runs the chain over the size of `coordinates`. An empty chain records nothing. The end of the
  // chain marks the place of the child layers.
  void Draw(Canvas& canvas, const LayoutCoordinates& coordinates) const;
  // The same with the origin of `coordinates` at `origin` of the canvas, and another end; an empty
  // one records nothing there.
  void Draw(Canvas& canvas, const LayoutCoordinates& coordinates, Offset origin,
            const End& end) const;
  // Whether all that the nodes record lies within `bounds`, the rectangle of the layer in its own
  // coordinates, known without recording it.
  bool DrawsWithin(const Rect& bounds) const;
  // Whether every node but the last reaches only over the area of the last, the content, which
  // draws only within it: DrawsWithin() then follows the content's area alone, through
  // ContentLiesWithin(), until an element's value changes.
  bool FollowsContent() const;
  // Only for a chain that FollowsContent().
  bool ContentLiesWithin(const Rect& bounds) const {
    return nodes_[nodes_.size() - 1]->AreaLiesWithin(bounds);
  }
  // Gives what every node recorded its current colour in place; false where one could not.
  bool RecolorRecording() {
    for (DrawNode* node : nodes_) {
      if (!node->RecolorRecording()) return false;
    }
    return true;
  }

 private:
  void DrawFrom(size_t index, Canvas& canvas, const DrawNode::DrawBounds& bounds,
                const End& end) const;

  base::SmallVector<DrawNode*, 2> nodes_;
};

}  // namespace zxui
