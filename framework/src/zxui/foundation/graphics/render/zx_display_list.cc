/*
 * Turns recorded operations into variants. ToVariant() visits the operation's variant with a
 * describer that has one overload per kind, and these go through Form() to share one layout: a
 * name under "op_type" and a map under "op_params". As std::visit needs an overload for each
 * alternative, a new kind of operation does not compile until it is described here.
 */
#include "framework/zxui/foundation/graphics/render/zx_display_list.h"

#include "framework/zxui/foundation/graphics/shape/zx_path.h"

namespace zxui {
namespace {

// Gives each kind of operation its variant form.
struct OpDescriber {
  using Op = DisplayListOp;

  // For operations without a paint, such as transforms and native views.
  static Variant Form(const char* name, VariantMap params) {
    return VariantMap{{"op_type", name}, {"op_params", std::move(params)}};
  }
  // Adds the paint to the operation's own parameters under "paint", then goes on to the plain
  // form. `params` is taken by value, so it can be extended and moved on without a copy.
  static Variant Form(const char* name, const Paint& paint, VariantMap params) {
    params["paint"] = paint.ToVariant();
    return Form(name, std::move(params));
  }

  Variant operator()(const Op::DrawRect& op) const {
    return Form("DrawRect", op.paint, {{"rect", op.rect.ToVariant()}});
  }
  Variant operator()(const Op::DrawLine& op) const {
    return Form("DrawLine", op.paint, {{"p0", op.p0.ToVariant()}, {"p1", op.p1.ToVariant()}});
  }
  Variant operator()(const Op::DrawCircle& op) const {
    return Form("DrawCircle", op.paint, {{"x", op.x}, {"y", op.y}, {"r", op.r}});
  }
  Variant operator()(const Op::DrawOval& op) const {
    return Form("DrawOval", op.paint, {{"rect", op.rect.ToVariant()}});
  }
  Variant operator()(const Op::DrawArc& op) const {
    return Form("DrawArc", op.paint,
                {{"rect", op.rect.ToVariant()},
                 {"start_angle", op.start_angle},
                 {"sweep_angle", op.sweep_angle},
                 {"use_center", op.use_center}});
  }
  Variant operator()(const Op::DrawRoundedRect& op) const {
    return Form("DrawRoundedRect", op.paint, {{"rounded_rect", op.rounded_rect.ToVariant()}});
  }
  // The path is dereferenced without a check, so an operation must never hold a null one.
  Variant operator()(const Op::DrawPath& op) const {
    return Form("DrawPath", op.paint,
                {{"rect", op.rect.ToVariant()}, {"path", op.path->ToVariant()}});
  }
  Variant operator()(const Op::DrawView& op) const {
    return Form("DrawView", {{"rect", op.rect.ToVariant()}, {"view", op.view}});
  }
  Variant operator()(const Op::DrawText& op) const {
    return Form("DrawText", op.paint, {{"offset", op.offset.ToVariant()}, {"text", op.text}});
  }
  Variant operator()(const Op::Save& op) const {
    return Form("Save", {{"save_count", op.save_count}});
  }
  // Uses the same key as Save, which lets a reader match a restore with the save whose number it
  // names.
  Variant operator()(const Op::RestoreToCount& op) const {
    return Form("RestoreToCount", {{"save_count", op.save_count}});
  }
  Variant operator()(const Op::Clip& op) const {
    return Form("Clip", {{"outline", op.outline.ToVariant()}});
  }
  Variant operator()(const Op::Rotate& op) const {
    return Form("Rotate", {{"degrees", op.degrees}, {"px", op.px}, {"py", op.py}});
  }
  Variant operator()(const Op::Scale& op) const {
    return Form("Scale", {{"sx", op.sx}, {"sy", op.sy}, {"px", op.px}, {"py", op.py}});
  }
  Variant operator()(const Op::Translate& op) const {
    return Form("Translate", {{"dx", op.dx}, {"dy", op.dy}});
  }
  Variant operator()(const Op::Opacity& op) const {
    return Form("Opacity", {{"opacity", op.opacity}});
  }
  // The sole form without "op_params": it only marks the place of the children, so readers must
  // not expect that key here.
  Variant operator()(const Op::DrawChildren&) const {
    return VariantMap{{"op_type", "DrawChildren"}};
  }
};

}  // namespace

DisplayListOpType DisplayListOp::type() const {
  // Each kind carries its type as the constant `kType`, so the answer follows from the alternative
  // held and no separate tag can disagree with it.
  return std::visit([](const auto& op) { return op.kType; }, params);
}

// The describer has no state, so a temporary one for each call is enough.
Variant DisplayListOp::ToVariant() const { return std::visit(OpDescriber(), params); }

}  // namespace zxui
