#pragma once

#include <cstdint>
#include <memory>

#include "base/variant.h"
#include "framework/zxui/foundation/graphics/geometry/zx_offset.h"
#include "framework/zxui/foundation/graphics/geometry/zx_size.h"

namespace zxui {

// A rule that places content in a space. Implement it and pass it to Alignment::Of for a rule of
// your own.
class IAlignment {
 public:
  virtual ~IAlignment() = default;

  // Where the top-left corner of content of `size` goes, relative to that of `space`.
  virtual Offset Align(const ZXPSize& size, const ZXPSize& space) const = 0;
};

// Aligns by a bias on each axis: -1 is the start or top, 0 the centre and 1 the end or bottom.
class BaseAlignment : public IAlignment {
 public:
  BaseAlignment(double horizontal_bias, double vertical_bias)
      : horizontal_bias_(horizontal_bias), vertical_bias_(vertical_bias) {}

  Offset Align(const ZXPSize& size, const ZXPSize& space) const override;

 private:
  double horizontal_bias_;
  double vertical_bias_;
};

// Moves content along the horizontal axis only.
class HorizontalAlignment : public BaseAlignment {
 public:
  explicit HorizontalAlignment(double bias) : BaseAlignment(bias, -1) {}
};

// Moves content along the vertical axis only.
class VerticalAlignment : public BaseAlignment {
 public:
  explicit VerticalAlignment(double bias) : BaseAlignment(-1, bias) {}
};

enum class AlignmentType : int32_t {
  kCustom,
  kTop,
  kCenterVertically,
  kBottom,
  kStart,
  kCenterHorizontally,
  kEnd,
  kTopStart,
  kTopCenter,
  kTopEnd,
  kCenterStart,
  kCenter,
  kCenterEnd,
  kBottomStart,
  kBottomCenter,
  kBottomEnd,
};

// What the three kinds of alignment have in common: a type and a shared rule. One without a rule
// leaves content at the top start.
class AlignmentHandle : public IAlignment {
 public:
  AlignmentHandle(AlignmentType type, std::shared_ptr<IAlignment> impl)
      : type_(type), impl_(std::move(impl)) {}

  Offset Align(const ZXPSize& size, const ZXPSize& space) const final;
  AlignmentType type() const { return type_; }

  // {"type", "impl"}. It holds the live rule, so it is valid only inside this process.
  Variant ToVariant() const;

 protected:
  bool SharesRuleWith(const AlignmentHandle& other) const { return impl_ == other.impl_; }

 private:
  AlignmentType type_;
  std::shared_ptr<IAlignment> impl_;
};

// Places content on both axes.
class Alignment : public AlignmentHandle {
 public:
  // Places content on the horizontal axis, as a column does with its children.
  class Horizontal : public AlignmentHandle {
   public:
    using AlignmentHandle::AlignmentHandle;
    static Horizontal Of(std::shared_ptr<IAlignment> impl);
    static Horizontal From(const Variant& variant);
    bool operator==(const Horizontal& other) const { return SharesRuleWith(other); }
  };

  // Places content on the vertical axis, as a row does with its children.
  class Vertical : public AlignmentHandle {
   public:
    using AlignmentHandle::AlignmentHandle;
    static Vertical Of(std::shared_ptr<IAlignment> impl);
    static Vertical From(const Variant& variant);
    bool operator==(const Vertical& other) const { return SharesRuleWith(other); }
  };

  using AlignmentHandle::AlignmentHandle;
  static Alignment Of(std::shared_ptr<IAlignment> impl);
  static Alignment From(const Variant& variant);
  bool operator==(const Alignment& other) const { return SharesRuleWith(other); }

  static Vertical Top();
  static Vertical CenterVertically();
  static Vertical Bottom();

  static Horizontal Start();
  static Horizontal CenterHorizontally();
  static Horizontal End();

  static Alignment TopStart();
  static Alignment TopCenter();
  static Alignment TopEnd();
  static Alignment CenterStart();
  static Alignment Center();
  static Alignment CenterEnd();
  static Alignment BottomStart();
  static Alignment BottomCenter();
  static Alignment BottomEnd();
};

}  // namespace zxui
