#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace zxui {

// The id that stands for no layer.
inline constexpr int64_t kNoLayerId = -1;

// The structure of a subtree of layers, from which the platform builds its own.
struct RenderLayerSkeletonNode {
  enum Flag : uint32_t {
    kHidden = 1 << 0,
    // The view draws nothing of its own.
    kVirtual = 1 << 1,
    // The platform kept this subtree when it was detached, so no children are listed.
    kAlreadyConstructed = 1 << 2,
    kRequiresComposeView = 1 << 3,
  };

  bool Has(Flag flag) const { return (flags & flag) != 0; }

  int64_t layer_id = kNoLayerId;
  uint32_t flags = 0;
  std::vector<RenderLayerSkeletonNode> children;  // In drawing order.
};

// One change to the structure of the layer tree; std::visit its `params` to apply it.
struct RenderLayerOperation {
  enum class Kind : int32_t { kInsert = 1, kRemove, kMove, kHidden, kDestroy };

  struct Insert {
    int64_t parent_id;
    RenderLayerSkeletonNode subtree;
    int32_t index;  // A negative one appends.
  };
  struct Remove {
    int64_t parent_id;
    int64_t layer_id;
    bool discard;  // Otherwise the subtree is kept, to be inserted again.
  };
  struct Move {
    int64_t parent_id;
    int64_t layer_id;
    int32_t from;
    int32_t to;
  };
  struct Hidden {
    int64_t layer_id;
    bool hidden;
  };
  struct Destroy {
    int64_t layer_id;
  };

  RenderLayerOperation(Insert insert) : params(std::move(insert)) {}
  RenderLayerOperation(Remove remove) : params(remove) {}
  RenderLayerOperation(Move move) : params(move) {}
  RenderLayerOperation(Hidden hidden) : params(hidden) {}
  RenderLayerOperation(Destroy destroy) : params(destroy) {}

  Kind kind() const { return static_cast<Kind>(params.index() + 1); }
  // The parameters if this operation is an `Op`, and null otherwise.
  template <typename Op>
  const Op* As() const {
    return std::get_if<Op>(&params);
  }

  std::variant<Insert, Remove, Move, Hidden, Destroy> params;
};

}  // namespace zxui
