/*
 * Records a path as a fill type and an ordered list of actions, without working out any geometry.
 * The building methods each wrap their arguments in a PathAction and pass it through
 * AddPathAction, which appends to the context from MutableContext. Paths given as operands are
 * frozen into shared const objects, so actions can be copied without copying the nested paths. A
 * path that was moved from has no context: the readers treat it as empty, and the writers give it
 * a new one.
 */
#include "framework/zxui/foundation/graphics/shape/zx_path.h"

#include "framework/zxui/foundation/graphics/text/zx_span_style.h"

namespace zxui {

struct PathContext {
  Path::FillType fill_type = Path::FillType::kWinding;
  std::vector<PathAction> actions;
};

namespace {

// Path is taken by value, so the caller gives its actions up or passes a Clone. Even
// path.Unite(std::move(path)) makes no cycle: the old actions go into the frozen operand, and path
// starts a new context with one UnitePath action.
std::shared_ptr<const Path> Freeze(Path path) {
  return std::make_shared<const Path>(std::move(path));
}

// Gives each kind of action its variant form.
struct ActionDescriber {
  using A = PathAction;

  static Variant Form(const char* name, VariantMap params) {
    return VariantMap{{"type", name}, {"params", std::move(params)}};
  }

  Variant operator()(const A::MoveTo& a) const { return Form("MoveTo", {{"x", a.x}, {"y", a.y}}); }
  Variant operator()(const A::LineTo& a) const { return Form("LineTo", {{"x", a.x}, {"y", a.y}}); }
  Variant operator()(const A::QuadraticBezierTo& a) const {
    return Form("QuadraticBezierTo", {{"x1", a.x1}, {"y1", a.y1}, {"x2", a.x2}, {"y2", a.y2}});
  }
  Variant operator()(const A::CubicTo& a) const {
    return Form(
        "CubicTo",
        {{"x1", a.x1}, {"y1", a.y1}, {"x2", a.x2}, {"y2", a.y2}, {"x3", a.x3}, {"y3", a.y3}});
  }
  Variant operator()(const A::ArcTo& a) const {
    return Form("ArcTo", {{"rect", a.rect.ToVariant()},
                          {"start_angle_degrees", a.start_angle_degrees},
                          {"sweep_angle_degrees", a.sweep_angle_degrees},
                          {"force_move_to", a.force_move_to}});
  }
  Variant operator()(const A::AddRect& a) const {
    return Form("AddRect", {{"rect", a.rect.ToVariant()}});
  }
  Variant operator()(const A::AddRoundRect& a) const {
    return Form("AddRoundRect", {{"rounded_rect", a.rounded_rect.ToVariant()}});
  }
  Variant operator()(const A::AddOval& a) const {
    return Form("AddOval", {{"rect", a.rect.ToVariant()}});
  }
  Variant operator()(const A::AddArc& a) const {
    return Form("AddArc", {{"rect", a.rect.ToVariant()},
                           {"start_angle_degrees", a.start_angle_degrees},
                           {"sweep_angle_degrees", a.sweep_angle_degrees}});
  }
  Variant operator()(const A::AddPath& a) const {
    // Writes the nested path out in full, so the form grows as deep as the paths are nested. The
    // pointer is set whenever the action comes from Path::AddPath, as Freeze always makes an
    // object.
    return Form("AddPath", {{"path", a.path->ToVariant()}, {"dx", a.offset.x}, {"dy", a.offset.y}});
  }
  Variant operator()(const A::Translate& a) const {
    return Form("Translate", {{"dx", a.offset.x}, {"dy", a.offset.y}});
  }
  Variant operator()(const A::UnitePath& a) const {
    return Form("UnitePath", {{"path", a.path->ToVariant()}});
  }
  Variant operator()(const A::IntersectPath& a) const {
    return Form("IntersectPath", {{"path", a.path->ToVariant()}});
  }
  Variant operator()(const A::SubtractPath& a) const {
    return Form("SubtractPath", {{"path", a.path->ToVariant()}});
  }
  Variant operator()(const A::AddText& a) const {
    return Form("AddText", {{"text", a.text},
                            {"text_style", a.style->ToVariant()},
                            {"dx", a.offset.x},
                            {"dy", a.offset.y}});
  }
  Variant operator()(const A::Close&) const { return Form("Close", {}); }
};

}  // namespace

PathActionType PathAction::type() const {
  return std::visit([](const auto& action) { return action.kType; }, params);
}

// The constructor, the moves and the destructor stand here because unique_ptr needs the complete
// PathContext to delete it.
Path::Path() : context_(std::make_unique<PathContext>()) {}
Path::Path(Path&& other) noexcept = default;
Path& Path::operator=(Path&& other) noexcept = default;
Path::~Path() = default;

Path Path::Clone() const {
  Path copy;
  // Copies the list of actions, while nested paths and text styles stay shared; being const, they
  // cannot change under either copy. The clone of a path that was moved from is a new, empty path.
  if (context_) *copy.context_ = *context_;
  return copy;
}

void Path::SetPathFillType(FillType type) { MutableContext().fill_type = type; }

Path::FillType Path::PathFillType() const {
  return context_ ? context_->fill_type : FillType::kWinding;
}

// The reference is to the live list, not a snapshot: a later append shows through it and may
// invalidate iterators and references to its elements.
const std::vector<PathAction>& Path::GetPathActions() const {
  static const std::vector<PathAction> kNoActions;
  return context_ ? context_->actions : kNoActions;
}

// Only actions count: a path with nothing but a fill type is empty, while one holding just a Close
// or a Translate is not.
bool Path::IsEmpty() const { return GetPathActions().empty(); }

void Path::Reset() {
  SetPathFillType(FillType::kWinding);
  // Clearing keeps the capacity of the vector, so a path that is refilled need not allocate again.
  MutableContext().actions.clear();
}

void Path::MoveTo(double x, double y) { AddPathAction({PathAction::MoveTo{x, y}}); }

void Path::LineTo(double x, double y) { AddPathAction({PathAction::LineTo{x, y}}); }

void Path::QuadraticBezierTo(double x1, double y1, double x2, double y2) {
  AddPathAction({PathAction::QuadraticBezierTo{x1, y1, x2, y2}});
}

void Path::CubicTo(double x1, double y1, double x2, double y2, double x3, double y3) {
  AddPathAction({PathAction::CubicTo{x1, y1, x2, y2, x3, y3}});
}

void Path::ArcTo(const Rect& rect, double start_angle_degrees, double sweep_angle_degrees,
                 bool force_move_to) {
  AddPathAction({PathAction::ArcTo{rect, start_angle_degrees, sweep_angle_degrees, force_move_to}});
}

void Path::Close() { AddPathAction({PathAction::Close{}}); }

void Path::AddRect(const Rect& rect) { AddPathAction({PathAction::AddRect{rect}}); }

void Path::AddRoundRect(const RoundRect& rounded_rect) {
  AddPathAction({PathAction::AddRoundRect{rounded_rect}});
}

void Path::AddOval(const Rect& rect) { AddPathAction({PathAction::AddOval{rect}}); }

void Path::AddArc(const Rect& rect, double start_angle_degrees, double sweep_angle_degrees) {
  AddPathAction({PathAction::AddArc{rect, start_angle_degrees, sweep_angle_degrees}});
}

void Path::AddPath(Path path, const Offset& offset) {
  AddPathAction({PathAction::AddPath{Freeze(std::move(path)), offset}});
}

// Text and style are both copied, so the caller may change or drop its own afterwards.
void Path::AddText(const std::string& text, const SpanStyle& style, const Offset& offset) {
  AddPathAction({PathAction::AddText{text, std::make_shared<const SpanStyle>(style), offset}});
}

// Earlier coordinates stay as recorded. After MoveTo(1, 2) and Translate by (10, 0), the list
// still holds the point (1, 2), followed by a Translate with dx 10, so the order of the actions
// matters to whoever reads them.
void Path::Translate(const Offset& offset) { AddPathAction({PathAction::Translate{offset}}); }

void Path::Unite(Path path) { AddPathAction({PathAction::UnitePath{Freeze(std::move(path))}}); }

void Path::Intersect(Path path) {
  AddPathAction({PathAction::IntersectPath{Freeze(std::move(path))}});
}

void Path::Subtract(Path path) {
  AddPathAction({PathAction::SubtractPath{Freeze(std::move(path))}});
}

Variant Path::ToVariant() const {
  // A path that was moved from gives a map with no keys, whereas a new path gives its fill type
  // and an empty list of actions.
  if (!context_) return VariantMap();
  VariantArray actions;
  for (const PathAction& action : context_->actions) {
    // The visit compiles only if ActionDescriber accepts every kind of action, so a new kind needs
    // an overload there.
    actions.push_back(std::visit(ActionDescriber(), action.params));
  }
  return VariantMap{{"fill_type", context_->fill_type}, {"path_actions", std::move(actions)}};
}

void Path::AddPathAction(PathAction action) {
  MutableContext().actions.push_back(std::move(action));
}

// A path that was moved from starts afresh when it is written again.
PathContext& Path::MutableContext() {
  // Writers must come through here, since context_ may be null; the const readers check for that
  // themselves and create nothing.
  if (!context_) context_ = std::make_unique<PathContext>();
  return *context_;
}

}  // namespace zxui
