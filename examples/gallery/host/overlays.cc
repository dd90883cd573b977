/*
 * Draws alerts, toasts and loading cards into one full-size layer. `BuildLayer` has to run first:
 * until then `Add` finds no layer and returns null. After that each request becomes a conditional
 * view in the layer, and the handle given back decides how long that view exists. Alerts and
 * loading cards go through `Modal`, which covers the page; toasts do not. Only alerts deal with
 * the focus, saving the page's before they are built and restoring it after an answer.
 */
#include "gallery/host/overlays.h"

#include "framework/zxui/foundation/focus/focus_properties.h"
#include "framework/zxui/foundation/focus/focus_requester.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/ui/animation/zx_conditional_view.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "gallery/kit/protocol.h"
#include "gallery/kit/style.h"

namespace gallery {
namespace {

using namespace zxui;

constexpr Color kScrim = 0x80101420;

// A card over a scrim, which takes the clicks meant for the page. The keys that the card's
// controls leave go to `on_key`; `card` says what the card is to a screen reader.
void Modal(const std::function<void()>& content, KeyEventHandler on_key = nullptr,
           ColumnModifier card = {}) {
  const auto swallow = [](PointerEvent&, const ZXPSize&) { return true; };
  ZXBox(Alignment::Center(),
        BoxModifier().FillMaxSize().Background(kScrim).OnPointerEvent("scrim", swallow), [&] {
          const Shape shape = Shape::RoundedRectShape(12);
          ZXColumn(Arrangement::SpacedBy(14),
                   std::move(card)
                       .Width(380)
                       .Background(Paper(), shape)
                       .Border(kOutline, 1, shape)
                       .OnKeyDown(std::move(on_key))
                       .Padding(24),
                   content);
        });
}

// Shows the state it is given and does not flip it: a click reports the opposite of the value read
// at that moment, and the fill follows `box.checked`. With the box at true, `on_check` gets false.
void CheckBox(const ext::AlertState::CheckBox& box, std::function<void(bool)> on_check,
              RowModifier modifier) {
  const Shape shape = Shape::RoundedRectShape(4);
  const auto fill = box.checked.Map([](bool on) { return on ? kBlue : Color::Transparent(); });
  const auto toggle = [box, on_check = std::move(on_check)] {
    on_check(!box.checked.SnapshotValue());
  };
  const FocusMark focus;
  ZXRow(Arrangement::SpacedBy(8),
        std::move(modifier)
            .Border(focus.ring, kFocusRingWidth, Shape::RoundedRectShape(6))
            .Clickable(toggle, focus.source)
            .SemanticsRole(SemanticsRole::kCheckBox)
            .SemanticsCheckable(true)
            .SemanticsChecked(box.checked)
            .SemanticsText(box.text)
            .Padding(4),
        [&] {
          ZXBox(BoxModifier().Size(16).Background(fill, shape).Border(kBlue, 1.5, shape));
          Label(box.text);
        });
}

// The focus goes round the alert's controls, from the first to the last and back, and starts on
// the one that changes nothing.
struct AlertFocus {
  std::shared_ptr<FocusRequester> check_box = FocusRequester::Create();
  std::shared_ptr<FocusRequester> negative = FocusRequester::Create();
  std::shared_ptr<FocusRequester> positive = FocusRequester::Create();
};

}  // namespace

struct Overlays::Overlay {
  // The reference is weak, yet the handle ends the view: releasing it removes the overlay even
  // while its `visible` is still true.
  ~Overlay() { ZXFree(view.get()); }

  base::WeakRef<View> view;
  PendingTask timeout;
};

void Overlays::BuildLayer(std::shared_ptr<FocusRequester> page) {
  page_ = std::move(page);
  // Held weakly, since the layer belongs to the view tree it is built in. A later call replaces
  // it, and overlays added from then on go to the new one.
  layer_ = ZXBox(BoxModifier().FillMaxSize()).AsWeak();
}

Overlays::Handle Overlays::BuildAlertView(View*, int, ext::AlertState state,
                                          std::function<void(int)> on_result,
                                          std::function<void(int, bool)> on_check) {
  // Saved before the alert is built, because its controls ask for the focus themselves.
  if (page_) page_->SaveFocusedChild();
  const auto answered = [this, on_result = std::move(on_result)](int result) {
    on_result(result);
    // The task gets its own copy, which keeps this requester alive until it runs, whatever `page_`
    // has become by then.
    if (const auto page = page_) {
      give_back_focus_.Post([page] { page->RestoreFocusedChild(); }, 0);
    }
  };
  // Shared, because the content and the mapped values use the requesters after this call has
  // returned.
  const auto focus = std::make_shared<AlertFocus>();
  // An empty text stands for a control that is absent. Both conditions are live values, so a text
  // that changes later adds or removes the control.
  const ZXValue<bool> has_check_box = state.check_boxes[0].text != "";
  const ZXValue<bool> can_cancel = state.negative.text != "";
  // Tab past the last control comes back to the first, and Shift+Tab the other way.
  const auto first = has_check_box.Map(
      [focus](bool check_box) { return check_box ? focus->check_box : focus->negative; });
  // With a check box and both buttons, Tab goes from check box to negative to positive and back to
  // the check box. Without the check box, Tab on positive leads to negative.
  const auto wrap_forward = first.Map(
      [](const std::shared_ptr<FocusRequester>& to) { return FocusProperties().SetNext(to); });
  const auto wrap_back = [focus] { return FocusProperties().SetPrevious(focus->positive); };
  const auto answer = [answered](const ext::AlertState::Button& button, AlertResult result,
                                 const std::shared_ptr<FocusRequester>& requester,
                                 const ZXValue<FocusProperties>& order) {
    ZXIf(button.text != "", [=] {
      Button(
          button.text, [=] { answered(result); }, button.enabled,
          ButtonModifier().FocusRequester(requester).FocusProperties(order));
    });
  };
  const auto dismiss = [answered, can_cancel](const KeyEvent& event) {
    // Escape answers as the negative button would. An alert without that button leaves the key
    // unhandled and stays until its positive button is chosen.
    if (event.key_code != KeyCode::kEscape || !can_cancel.SnapshotValue()) return false;
    answered(kNegative);
    return true;
  };
  return Add(state.visible, [=] {
    Modal(
        [&] {
          Label(state.title, 17, Ink(), /*bold=*/true);
          Label(state.content, 13, MutedInk());
          ZXIf(has_check_box, [=] {
            CheckBox(
                state.check_boxes[0], [=](bool checked) { on_check(0, checked); },
                RowModifier().FocusRequester(focus->check_box).FocusProperties(wrap_back()));
          });
          ZXRow(Arrangement::End(8), RowModifier().FillMaxWidth(), [&] {
            // The negative button leads back to the positive one only when it comes first. Behind
            // a check box it keeps the default order, and the check box has the link back.
            const auto back = has_check_box.Map([wrap_back](bool check_box) {
              return check_box ? FocusProperties() : wrap_back();
            });
            answer(state.negative, kNegative, focus->negative, back);
            answer(state.positive, kPositive, focus->positive, wrap_forward);
          });
          // The alert takes the focus, on the answer that changes nothing where there is one.
          (can_cancel.SnapshotValue() ? focus->negative : focus->positive)->PostRequestFocus();
        },
        dismiss,
        // Heard as it takes the focus: its title, then its message.
        ColumnModifier()
            .SemanticsRole(SemanticsRole::kAlert)
            .SemanticsText(state.title)
            .ContentDescription(state.content));
  });
}

Overlays::Handle Overlays::BuildToastView(View*, const ext::ToastSpec* spec) {
  // A toast has no state from its caller, so it makes the value that hides it, and copies the text
  // because `spec` is only borrowed.
  const ZXMutableValue<bool> visible(true);
  auto toast = Add(visible, [text = std::string(spec->content)] {
    ZXBox(Alignment::BottomCenter(), BoxModifier().FillMaxSize().Padding(40), [&] {
      ZXBox(BoxModifier().Background(Ink(), Shape::RoundedRectShape(8)).Padding(18, 10),
            [&] { Label(text, 13, Paper()); });
    });
  });
  // The task captures `visible` and not the toast: holding the toast would make the overlay own
  // itself through its own `timeout`. Running out only hides the view, which is freed with the
  // handle. `toast` is null when there is no layer yet.
  if (toast) toast->timeout.Post([visible] { visible.Set(false); }, spec->duration);
  return toast;
}

Overlays::Handle Overlays::BuildLoadingView(View*, ext::LoadingState state) {
  // There is no key handler and no button, so the card goes only when `state.visible` turns false
  // or the handle is released.
  return Add(state.visible, [state] { Modal([&] { Label(state.message, 14); }); });
}

std::shared_ptr<Overlays::Overlay> Overlays::Add(const ZXValue<bool>& visible,
                                                 std::function<void()> content) {
  if (!layer_) return nullptr;
  // Makes the layer the parent of what is built next, whatever view the caller was in.
  const Scope<View> scope(layer_.get());
  auto overlay = std::make_shared<Overlay>();
  overlay->view = ZXIf(visible, std::move(content)).AsWeak();
  return overlay;
}

}  // namespace gallery
