// Measuring, placing, drawing and describing all skip what they believe unchanged. Whatever the
// changes, the result must be that of a tree built in its final state.

#include <algorithm>
#include <deque>
#include <sstream>

#include "framework/zxui/foundation/layout/zx_layout_node.h"
#include "framework/zxui/foundation/modifier/zx_semantics_node.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/foundation/view/zx_semantics_owner.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "support/dice.h"
#include "support/headless/headless_test.h"

namespace kelmar::test {
namespace {

using namespace zxui;

// The last ones change the density while a view is given no room at all.
constexpr int kSeeds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 170, 413, 607};
// Each step edits and then compares, so a seed yields at most 60 comparisons; the first failure
// ends the run.
constexpr int kSteps = 60;

// The state from which a view can be built at any time.
struct Plan {
  // AddTo draws between the first and the last of these, so kBlock must stay first and kColumn
  // last.
  enum Kind { kBlock, kBox, kRow, kColumn };
  // NewPlan casts a number below kDressCount to this type, so the values must have no gaps and the
  // count must stay last.
  enum Dress {
    kSize,
    kPadding,
    kShift,
    kBorder,
    kWeight,
    kFill,
    kOpacity,
    kFit,
    kLabel,
    kDressCount
  };

  std::string tag;
  Kind kind = kBlock;
  std::vector<Dress> dress;
  // Both the edited view and the fresh one are bound to these values: setting one changes the live
  // view in place, while the fresh tree simply starts from it.
  ZXMutableValue<Dp> length{Dp(20)};
  ZXMutableValue<Dp> shift{Dp(0)};
  ZXMutableValue<double> alpha{1.0};
  ZXMutableValue<std::string> label{std::string("label")};
  // A plain number, so an edit must also call Resize on the live view; containers never read it.
  double block_size = 10;
  bool hidden = false;
  bool keeps_size = false;

  Plan* parent = nullptr;
  std::vector<Plan*> children;
  // Build leaves it alone, so building a fresh tree from the same plan does not redirect it.
  View* view = nullptr;  // In the edited tree.
};

Modifier Dressed(Modifier chain, const Plan& plan, Plan::Dress dress) {
  switch (dress) {
    case Plan::kSize:
      return std::move(chain).Size(plan.length.AsValue());
    case Plan::kPadding:
      return std::move(chain).PaddingStart(plan.length.AsValue());
    case Plan::kShift:
      return std::move(chain).TranslateY(plan.shift.AsValue());
    case Plan::kBorder:
      return std::move(chain).Border(Color::Blue(), Dp(2));
    case Plan::kWeight:
      // The weight shares alpha with the opacity, so one edit can change both the layout and the
      // drawing of a view.
      return std::move(chain).Then(Chain(ZXRowWeight(plan.alpha.AsValue())));
    case Plan::kFill:
      return std::move(chain).Background(Color::Red());
    case Plan::kOpacity:
      return std::move(chain).Opacity(plan.alpha.AsValue());
    case Plan::kFit:
      return std::move(chain).WidthNegotiation(SizeNegotiationMode::kMax);
    default:
      return std::move(chain).ContentDescription(plan.label.AsValue());
  }
}

// Applies the dress in list order; one modifier may come twice. A block ignores the content, so it
// must never be given children, and AddTo and AttachOneTo refuse it as a parent.
View& MakeView(const Plan& plan, const std::function<void()>& content) {
  Modifier chain;
  for (Plan::Dress dress : plan.dress) chain = Dressed(std::move(chain), plan, dress);
  ModifierObject modifier = std::move(chain);
  modifier.Then(Tagged(plan.tag));
  switch (plan.kind) {
    case Plan::kBox:
      return ZXBox(Alignment::Center(), BoxModifier().Then(std::move(modifier)), content);
    case Plan::kRow:
      return ZXRow(RowModifier().Then(std::move(modifier)), content);
    case Plan::kColumn:
      return ZXColumn(ColumnModifier().Then(std::move(modifier)), content);
    default:
      return Block(plan.tag, plan.block_size, plan.block_size, std::move(modifier));
  }
}

View& Build(const Plan& plan) {
  View& view = MakeView(plan, [&plan] {
    for (const Plan* child : plan.children) Build(*child);
  });
  view.MarkMaintainSize(plan.keeps_size);
  view.MarkHidden(plan.hidden);
  return view;
}

void Describe(std::ostream& out, const char* what, const Rect& rect) {
  out << what << ' ' << testing::PrintToString(rect) << '\n';
}

// A view that takes no room has no bounds to speak of.
void DescribeSemantics(std::ostream& out, const MergedSemanticsNode& node) {
  const bool gone = node.layout_node->traits().Check(LayoutNodeTraits::kGoneAggregated);
  out << node.layout_node->tag_name() << ' ' << node.properties.GetString("content_description");
  Describe(out, "", gone ? Rect() : node.bounds);
  for (const auto& child : node.children) DescribeSemantics(out, *child);
}

// Settles first, so both trees are compared at rest. Rectangles are moved by the origin of their
// layer: one at (0, 0) in a layer at (5, 7) prints at (5, 7), so its place on the page counts.
std::string Describe(ViewRoot& root, FakeNativeRoot& platform) {
  platform.Settle();
  std::ostringstream out;
  for (const DrawnOp& drawn : platform.layers.Paint()) {
    if (const auto* op = drawn.op.As<DisplayListOp::DrawRect>()) {
      out << drawn.alpha;
      Describe(out, " painted", op->rect.Translate(drawn.origin));
    }
  }
  DescribeSemantics(out, *root.owner()->GetSemanticsOwner()->GetMergedRoot());
  return out.str();
}

class IncrementalUpdateTest : public HeadlessTest, public testing::WithParamInterface<int> {
 protected:
  void TearDown() override {
    // Frees only the tops of detached trees: a plan with a parent goes with its ancestor, and the
    // page belongs to the root.
    for (Plan* plan : std::vector(living_)) {
      if (!plan->parent && plan != &plans_.front()) ZXFree(plan->view);
    }
    HeadlessTest::TearDown();
  }

  Plan& NewPlan(Plan::Kind kind) {
    Plan& plan = plans_.emplace_back();
    plan.tag = "v" + std::to_string(plans_.size());
    plan.kind = kind;
    for (int count = dice_.Below(4); count > 0; --count) {
      plan.dress.push_back(static_cast<Plan::Dress>(dice_.Below(Plan::kDressCount)));
    }
    living_.push_back(&plan);
    return plan;
  }

  void Edit() {
    Plan& plan = *dice_.Pick(living_);
    // Cases 12, 13 and 14 have no label and fall to the default, so three draws in fifteen try to
    // add a view. The journal notes an edit even if it does nothing, such as adding to a block.
    const int edit = dice_.Below(15);
    journal_ += " " + std::to_string(edit) + ":" + plan.tag;
    switch (edit) {
      case 0:
        return plan.length.Set(dice_.Pick({Dp(6), Dp(20), Dp(50), Dp(120)}));
      case 1:
        return plan.shift.Set(Dp(dice_.Below(9)));
      case 2:
        plan.label.Set(std::to_string(dice_.Below(9)));
        return plan.alpha.Set(dice_.Pick({0.25, 0.5, 1.0}));
      case 3:
        plan.block_size = dice_.Pick({4, 10, 30});
        if (plan.kind != Plan::kBlock) return;
        return static_cast<BlockView*>(plan.view)->Resize({plan.block_size, plan.block_size});
      case 4:
      case 5:
        // A hidden view is shown without asking the dice; a visible one is hidden only if they
        // agree. Assigning inside the call keeps the plan and the view in step.
        return plan.view->MarkHidden(plan.hidden = !plan.hidden && dice_.OneIn(2));
      case 6:
        return plan.view->MarkMaintainSize(plan.keeps_size = !plan.keeps_size);
      case 7:
        return Move(plan);
      case 8:
        return Remove(plan);
      case 9:
      case 10:
        return AttachOneTo(plan);
      case 11:
        if (dice_.OneIn(2)) return SetDensity(dice_.Between(1, 2));
        return SetConstraints(
            dice_.Pick({Constraints(0, 800, 0, 600), Constraints(90, 90, 70, 70)}));
      default:
        return AddTo(plan);
    }
  }

  void AddTo(Plan& parent) {
    if (parent.kind == Plan::kBlock) return;
    Plan& child = NewPlan(static_cast<Plan::Kind>(dice_.Between(Plan::kBlock, Plan::kColumn)));
    // The builder puts a new view at the end of the current scope's view, so the plan is linked at
    // the end as well.
    Link(child, parent, parent.children.size());
    const Scope<View> scope(parent.view);
    child.view = &Build(child);
  }

  void Move(Plan& plan) {
    Plan* parent = plan.parent;
    if (!parent) return;
    // Drawn while the plan still counts among the children: of three, the index is 0 to 2, and
    // with two left after Unlink, 2 is the end. MoveTo thus gets the final position.
    const int index = dice_.Below(parent->children.size());
    Unlink(plan);
    Link(plan, *parent, index);
    plan.view->MoveTo(index);
  }

  void Remove(Plan& plan) {
    if (&plan == &plans_.front()) return;
    Unlink(plan);
    // A view that is only detached stays in living_, so later edits can change it, build under it
    // or attach it again.
    if (!dice_.OneIn(4)) return void(plan.view->Detach(/*discard=*/dice_.OneIn(3)));
    // The whole subtree is freed with its top, so its plans leave the list, or a later edit would
    // reach a freed view. The plans themselves stay in plans_.
    std::erase_if(living_, [&](const Plan* other) { return Holds(plan, other); });
    ZXFree(plan.view);
  }

  void AttachOneTo(Plan& parent) {
    // Skips the page, which has no parent either. Holds rules out the tree that contains the new
    // parent, since a view attached below itself would close a circle.
    const auto loose = std::find_if(living_.begin() + 1, living_.end(), [&](const Plan* plan) {
      return !plan->parent && !Holds(*plan, &parent);
    });
    if (loose == living_.end() || parent.kind == Plan::kBlock) return;
    const int index = dice_.Between(0, static_cast<int>(parent.children.size()));
    Link(**loose, parent, index);
    (*loose)->view->Attach(parent.view, index);
  }

  // A plan holds itself, and a null plan is held by none.
  static bool Holds(const Plan& ancestor, const Plan* plan) {
    while (plan && plan != &ancestor) plan = plan->parent;
    return plan != nullptr;
  }

  static void Link(Plan& child, Plan& parent, size_t index) {
    child.parent = &parent;
    parent.children.insert(parent.children.begin() + static_cast<ptrdiff_t>(index), &child);
  }

  static void Unlink(Plan& child) {
    if (Plan* parent = std::exchange(child.parent, nullptr)) std::erase(parent->children, &child);
  }

  // Builds from the page plan alone, so detached views do not appear. The fresh root has its own
  // platform, which must be given the constraints and density of the edited one before the tree is
  // described.
  std::string DescribeFreshTree() {
    FakeNativeRoot platform;
    ViewRoot& fresh = ZXViewRoot({&platform, nullptr, "root"}, [this] { Build(plans_.front()); });
    platform.root_constraints = native_root_.root_constraints;
    platform.InvokeOnDependenciesChanged(
        VariantMap{{"density", VariantMap{{"density", root().owner()->density()}}}});
    platform.layout_pending = true;
    std::string description = Describe(fresh, platform);
    ZXFree(&fresh);
    return description;
  }

  Dice dice_{static_cast<uint32_t>(GetParam())};
  // Adding at the end of a deque leaves its elements where they are; the parent, children and
  // living_ pointers and the references in content closures rely on that.
  std::deque<Plan> plans_;
  std::vector<Plan*> living_;  // The page first; the detached ones too.
  std::string journal_;
};

// The page plan is made first and so is the front of both plans_ and living_, which the other
// methods take for granted.
TEST_P(IncrementalUpdateTest, AnEditedTreeEqualsOneBuiltAfresh) {
  Plan& page = NewPlan(Plan::kColumn);
  Show([&] { page.view = &Build(page); });
  for (int step = 0; step < kSteps && !HasFailure(); ++step) {
    for (int edits = dice_.Between(1, 5); edits > 0; --edits) Edit();
    journal_ += " |";
    ASSERT_EQ(Describe(root(), native_root_), DescribeFreshTree()) << "edits:" << journal_;
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, IncrementalUpdateTest, testing::ValuesIn(kSeeds));

}  // namespace
}  // namespace kelmar::test
