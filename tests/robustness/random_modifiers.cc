// The modifier chains of the random client.

#include "framework/zxui/foundation/graphics/paint/zx_paint.h"
#include "framework/zxui/foundation/graphics/render/zx_canvas.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxui/ui/layout/zx_grid.h"
#include "framework/zxui/ui/layout/zx_row.h"
#include "robustness/random_ui.h"

namespace kelmar::test {

using namespace zxui;

// Appends the caps after the links already in the chain. The wrapping branch and the scrolling
// ones pass their result through here, so what follows them is held to 1000 in each direction.
Modifier RandomUi::Bounded(Modifier chain) {
  constexpr Dp kLongest(1000);
  return chain.MaxWidth(kLongest).MaxHeight(kLongest);
}

// Sizing, drawing and input each own two of the eleven numbers and so come up twice as often as
// the other kinds. Zero links gives an empty modifier. The count is of passes, not links, since
// one pass can append several: `AddFocus` up to four.
Modifier RandomUi::AnyChain(const Self& self) {
  Modifier chain;
  for (int links = dice_.Between(0, 6); links > 0; --links) {
    switch (dice_.Below(11)) {
      case 0:
      case 1:
        chain = AddSizing(std::move(chain));
        break;
      case 2:
        chain = AddParentData(std::move(chain));
        break;
      case 3:
      case 4:
        chain = AddDrawing(std::move(chain), self);
        break;
      case 5:
        chain = AddTransform(std::move(chain));
        break;
      case 6:
        chain = AddListener(std::move(chain), self);
        break;
      case 7:
      case 8:
        chain = AddInput(std::move(chain), self);
        break;
      case 9:
        chain = AddScrolling(std::move(chain), self);
        break;
      default:
        chain = AddFocus(std::move(chain), self);
    }
  }
  return chain;
}

Modifier RandomUi::AddSizing(Modifier chain) {
  // Drawn before the switch although only one case uses it, so each call takes this draw from
  // `dice_`. Moving it into that case would shift all the later draws.
  const auto mode = dice_.Pick({SizeNegotiationMode::kMin, SizeNegotiationMode::kMax});
  switch (dice_.Below(12)) {
    case 0:
      return std::move(chain).Size(length_(), length_());
    case 1:
      return std::move(chain).RequiredSize(length_(), length_());
    case 2:
      return chain.WidthIn(length_(), length_());
    case 3:
      return chain.MinHeight(length_());
    case 4:
      return std::move(chain).FillMaxWidth(fraction_());
    case 5:
      return std::move(chain).FillMaxSize(fraction_());
    case 6:
      return Bounded(chain.WrapContentSize(alignment_(), flag_()));
    case 7:
      return std::move(chain).AspectRadio(scale_(), flag_());
    case 8:
      return dice_.OneIn(2) ? chain.WidthNegotiation(mode) : chain.HeightNegotiation(mode);
    case 9:
      return chain.SystemBarsPadding(flag_());
    // Covers 10 and 11, which makes padding twice as likely as any other sizing link.
    default:
      return std::move(chain).Padding(gap_(), gap_());
  }
}

// Chooses without regard to the real parent, so a row's weight may well land on a child of a box
// or a grid.
Modifier RandomUi::AddParentData(Modifier chain) {
  switch (dice_.Below(5)) {
    case 0:
      return chain.Then(ZXRowWeight(fraction_()));
    case 1:
      // Turns counts into zero or negative priorities: 3 becomes -3. `std::negate<int>` works on
      // int, which keeps an unsigned count from wrapping round to a huge number.
      return chain.Then(ZXRowMeasurePriority(count_().Map<int>(std::negate<int>())));
    case 2:
      return chain.Then(ZXBoxAlignment(alignment_()));
    case 3:
      return chain.Then(ZXBoxMatchParentSize(flag_()));
    default:
      return chain.Then(ZXGridSpanSize(count_()));
  }
}

Modifier RandomUi::AddDrawing(Modifier chain, const Self& self) {
  switch (dice_.Below(9)) {
    case 0:
      return chain.Border(color_(), gap_(), shape_());
    case 1:
      return std::move(chain).Clip(shape_());
    case 2:
      return std::move(chain).ClipToBounds(flag_());
    case 3:
      return std::move(chain).Shadow(gap_(), shape_(), flag_());
    case 4:
      return std::move(chain).IndicatorLine(color_(), gap_());
    case 5:
      // The listener is made once, with the chain, and kept by the lambda, which calls it on each
      // draw after painting the oval.
      return std::move(chain).DrawBehind([listener = Listener(self)](Canvas& canvas, Rect rect) {
        canvas.DrawOval(Paint().SetFillColor(Color::Cyan()).SetAntiAlias(true), rect);
        listener();
      });
    case 6:
      // Maps the colour value instead of reading it once, so the gradient is derived again when
      // the colour changes.
      return std::move(chain).Background(color_().Map([](Color color) {
        return Brush::HorizontalGradient({color, Color::Magenta()});
      }));
    default:
      return std::move(chain).Background(color_(), shape_());
  }
}

// Like sizing and parent data, this takes no `Self`, because none of its links carries a callback.
Modifier RandomUi::AddTransform(Modifier chain) {
  switch (dice_.Below(6)) {
    case 0:
      return std::move(chain).Offset(shift_(), shift_());
    case 1:
      return std::move(chain).Translate(shift_(), shift_());
    case 2:
      return std::move(chain).RatioOffsetX(fraction_());
    case 3:
      return std::move(chain).Opacity(fraction_(), flag_());
    case 4:
      return std::move(chain).Rotate(angle_());
    default:
      return std::move(chain).Scale(scale_(), scale_());
  }
}

Modifier RandomUi::AddListener(Modifier chain, const Self& self) {
  switch (dice_.Below(7)) {
    case 0:
      return chain.OnSizeChanged(Listener(self));
    case 1:
      return chain.OnMeasured(Listener(self));
    case 2:
      // The explicit std::function settles the callback's signature as one taking a Rect; the
      // neighbouring links leave that conversion to the call.
      return std::move(chain).OnPlaced(std::function<void(const Rect&)>(Listener(self)), flag_());
    case 3:
      return std::move(chain).OnPlacedAbsolutely(Listener(self), flag_());
    case 4:
      return std::move(chain).OnSelfPlaced(Listener(self));
    case 5:
      // The requester is a member shared by the whole client, so several elements may carry the
      // same one, as with `focus_requester_`.
      return std::move(chain).BringIntoViewRequester(bring_into_view_);
    default:
      return std::move(chain).ContentDescription(text_());
  }
}

Modifier RandomUi::AddInput(Modifier chain, const Self& self) {
  // Wraps the handler in a call without arguments that drops any result. `Hoverable` gets it
  // twice, so both of its callbacks run the same handler.
  const auto react = [handler = Handler(self)] { handler(); };
  switch (dice_.Below(7)) {
    case 0:
    case 1:
      return chain.Clickable(react, flag_());
    case 2:
      return chain.Hoverable(react, react, flag_());
    case 3:
      return chain.OnPointerEvent("random", Handler(self));
    case 4:
      return std::move(chain).OnPointerInput("random", flag_(), Listener(self));
    case 5:
      return chain.CursorShape(count_().Map([](unsigned shape) { return Cursor::Shape(shape); }));
    default:
      return dice_.OneIn(2) ? chain.OnKeyEvent(Handler(self))
                            : chain.OnPreviewKeyEvent(Handler(self));
  }
}

Modifier RandomUi::AddScrolling(Modifier chain, const Self& self) {
  const auto mode =
      dice_.Pick({ScrollbarMode::kAuto, ScrollbarMode::kHover, ScrollbarMode::kAlways});
  const ZXMutableValue<ScrollState> position;
  // Closes the loop for the scroll whose position is supplied from outside: each new state is
  // written back to `position`, the value the chain reads. The lambda holds a copy, which works
  // because copies of a mutable value share their content. Without the write, the supplied
  // position would keep its initial state.
  const auto on_scroll = [position, listener = Listener(self)](ScrollState state) {
    position.Set(state);
    listener();
  };
  switch (dice_.Below(4)) {
    case 0:
      // The limit before the scroll link holds the visible part to a random length, while the caps
      // from `Bounded` come after the link.
      return Bounded(chain.MaxWidth(length_()).HorizontalScroll(mode, flag_()));
    case 1:
      return Bounded(chain.MaxHeight(length_()).VerticalScroll(position, on_scroll, mode, flag_()));
    case 2:
      return Bounded(chain.VerticalOverScrollEffect(EdgeEffect::kSpring).VerticalScroll(mode));
    default:
      return std::move(chain).PopoverAnchor(flag_(), alignment_(), Listener(self));
  }
}

// The optional listener and requester go in first, so they stand ahead of the group or focusable
// link that ends the chain. Both, either or neither may be present.
Modifier RandomUi::AddFocus(Modifier chain, const Self& self) {
  if (dice_.OneIn(2)) chain = chain.OnFocusEvent([handler = Handler(self)](auto&) { handler(); });
  if (dice_.OneIn(3)) chain = chain.FocusRequester(focus_requester_);
  switch (dice_.Below(5)) {
    case 0:
      return chain.FocusGroup();
    case 1:
      return chain.FocusRestorer().FocusGroup();
    case 2:
      return chain.OnConfirm(Handler(self)).Focusable();
    default:
      // Takes two of the five numbers, and is the one ending whose focusability depends on a flag.
      return chain.Focusable(flag_());
  }
}

}  // namespace kelmar::test
