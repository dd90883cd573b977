#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/zxui/foundation/graphics/geometry/zx_arrangement.h"
#include "framework/zxui/foundation/view/zx_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"
#include "framework/zxui/ui/layout/lazy_view/zx_lazy_view_state.h"
#include "framework/zxui/ui/layout/zx_for.h"
#include "framework/zxui/ui/layout/zx_reusable_view.h"
#include "framework/zxui/ui/layout/zx_slot.h"
#include "support/dice.h"

namespace kelmar::test {

// A client of the toolkit that does at random whatever a client may: it builds views of every kind
// with any modifiers, and changes, hides, moves and frees them, also from inside their callbacks.
// It must outlive the views that it builds.
class RandomUi {
 public:
  explicit RandomUi(Dice& dice);
  ~RandomUi();

  // The content of the root.
  void BuildPage();
  // Makes one change.
  void Act();
  // Lets the callbacks that follow make this many changes between them.
  void AllowReactions(int count) { reactions_left_ = count; }
  // In the root, for aiming the pointer.
  zxui::Offset PickViewCenter();
  // What was done since the last call, for the report of a failure.
  std::string TakeJournal() { return std::exchange(journal_, {}); }

 private:
  static constexpr char kSlot[] = "slot";

  // A view as its own callbacks know it; null until it has been built.
  using Self = std::shared_ptr<base::WeakRef<zxui::View>>;

  // A few values of one kind, which many views share so that one change reaches several.
  template <typename T>
  class Pool {
   public:
    Pool(Dice& dice, std::vector<T> choices) : dice_(dice), choices_(std::move(choices)) {
      while (values_.size() < kSize) values_.emplace_back(dice_.Pick(choices_));
    }
    // One of the values, or a constant.
    ZXValue<T> operator()() {
      return dice_.OneIn(3) ? ZXValue<T>(T(dice_.Pick(choices_))) : dice_.Pick(values_).AsValue();
    }
    void Change() { dice_.Pick(values_).Set(dice_.Pick(choices_)); }

   private:
    static constexpr size_t kSize = 4;

    Dice& dice_;
    const std::vector<T> choices_;
    std::vector<ZXMutableValue<T>> values_;
  };

  // In random_views.cc.
  void BuildView(int depth);
  zxui::View& BuildLeaf(const Self& self);
  zxui::View& BuildText(const Self& self);
  zxui::View& BuildList(const Self& self, int depth);
  zxui::View& BuildPager(const Self& self, int depth);
  zxui::View& BuildContainer(const Self& self, int depth);
  zxui::View& BuildWrapper(const Self& self, int depth);
  zxui::View& BuildAnimated(const Self& self, int depth);
  std::function<void()> Content(int depth, int max_children = 1);

  // In random_modifiers.cc.
  template <typename Host = zxui::Modifier>
  Host Chain(const Self& self) {
    return Host().CopyWith(AnyChain(self));
  }
  // For use under an unbounded axis. What fills one is too large for Qt to paint reliably.
  static zxui::Modifier Bounded(zxui::Modifier chain = {});
  zxui::Modifier AnyChain(const Self& self);
  zxui::Modifier AddSizing(zxui::Modifier chain);
  zxui::Modifier AddParentData(zxui::Modifier chain);
  zxui::Modifier AddDrawing(zxui::Modifier chain, const Self& self);
  zxui::Modifier AddTransform(zxui::Modifier chain);
  zxui::Modifier AddListener(zxui::Modifier chain, const Self& self);
  zxui::Modifier AddInput(zxui::Modifier chain, const Self& self);
  zxui::Modifier AddScrolling(zxui::Modifier chain, const Self& self);
  zxui::Modifier AddFocus(zxui::Modifier chain, const Self& self);

  // Callbacks of any signature, which now and then make a change, most often to their own view
  // or one around it.
  // The input handler also says at random that it took the event.
  auto Listener(const Self& self) {
    return [this, self](auto&&...) { React(self->get()); };
  }
  auto Handler(const Self& self) {
    return [this, self](auto&&...) {
      const bool consumed = dice_.OneIn(3);
      React(self->get(), /*eagerly=*/true);
      return consumed;
    };
  }
  void React(zxui::View* view, bool eagerly = false);

  void ActOn(zxui::View* view);
  void ChangeValue();
  void ChangeFocus();
  void ScrollList();
  void AddView();
  void FillSlot();
  void Reattach();
  void Restructure(zxui::View& view);
  // Null when there is none.
  zxui::View* PickLiving(std::vector<base::WeakRef<zxui::View>>& views);
  bool IsBeingBuilt(const zxui::View& view) const;
  void Note(const std::string& deed, const zxui::View* view = nullptr);

  Dice& dice_;
  Pool<bool> flag_;
  Pool<unsigned> count_;
  Pool<double> fraction_;
  Pool<double> scale_;
  Pool<double> angle_;
  Pool<zxui::Dp> length_;
  Pool<zxui::Dp> gap_;
  Pool<zxui::Dp> shift_;
  Pool<zxui::Color> color_;
  Pool<zxui::Shape> shape_;
  Pool<zxui::Alignment> alignment_;
  Pool<zxui::Arrangement> arrangement_;
  Pool<std::string> text_;
  Pool<Variant> items_;
  const std::unique_ptr<zxui::ZXForItemBuilder> item_ids_;
  const zxui::ReusableViewKey reusable_key_;
  std::vector<std::weak_ptr<zxui::LazyViewState>> lazy_states_;
  const std::shared_ptr<zxui::SlotController> slots_;
  const std::shared_ptr<zxui::FocusRequester> focus_requester_;
  const std::shared_ptr<zxui::BringIntoViewRequester> bring_into_view_;

  base::WeakRef<zxui::View> page_;
  std::vector<base::WeakRef<zxui::View>> views_;
  std::vector<base::WeakRef<zxui::View>> containers_;  // Those that take any number of children.
  std::vector<base::WeakRef<zxui::View>> detached_;    // Owned.
  std::vector<zxui::View*> being_built_;
  int reactions_left_ = 0;
  std::string journal_;
};

}  // namespace kelmar::test
