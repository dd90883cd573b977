#include "gallery/host/overlays.h"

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

// A card over a scrim, which takes the clicks meant for the page.
void Modal(const std::function<void()>& content) {
  ZXBox(Alignment::Center(), BoxModifier().FillMaxSize().Background(kScrim).Clickable([] {}), [&] {
    const Shape shape = Shape::RoundedRectShape(12);
    ZXColumn(Arrangement::SpacedBy(14),
             ColumnModifier()
                 .Width(380)
                 .Background(Paper(), shape)
                 .Border(kOutline, 1, shape)
                 .Padding(24),
             content);
  });
}

void CheckBox(const ext::AlertState::CheckBox& box, std::function<void(bool)> on_check) {
  const Shape shape = Shape::RoundedRectShape(4);
  const auto fill = box.checked.Map([](bool on) { return on ? kBlue : Color::Transparent(); });
  const auto toggle = [box, on_check = std::move(on_check)] {
    on_check(!box.checked.SnapshotValue());
  };
  ZXRow(Arrangement::SpacedBy(8), RowModifier().Clickable(toggle), [&] {
    ZXBox(BoxModifier().Size(16).Background(fill, shape).Border(kBlue, 1.5, shape));
    Label(box.text);
  });
}

}  // namespace

struct Overlays::Overlay {
  ~Overlay() { ZXFree(view.get()); }

  base::WeakRef<View> view;
  PendingTask timeout;
};

void Overlays::BuildLayer() { layer_ = ZXBox(BoxModifier().FillMaxSize()).AsWeak(); }

Overlays::Handle Overlays::BuildAlertView(View*, int, ext::AlertState state,
                                          std::function<void(int)> on_result,
                                          std::function<void(int, bool)> on_check) {
  const auto answer = [on_result](const ext::AlertState::Button& button, AlertResult result) {
    ZXIf(button.text != "", [=] {
      Button(
          button.text, [=] { on_result(result); }, button.enabled);
    });
  };
  return Add(state.visible, [=] {
    Modal([&] {
      Label(state.title, 17, Ink(), /*bold=*/true);
      Label(state.content, 13, MutedInk());
      ZXIf(state.check_boxes[0].text != "",
           [=] { CheckBox(state.check_boxes[0], [=](bool checked) { on_check(0, checked); }); });
      ZXRow(Arrangement::End(8), RowModifier().FillMaxWidth(), [&] {
        answer(state.negative, kNegative);
        answer(state.positive, kPositive);
      });
    });
  });
}

Overlays::Handle Overlays::BuildToastView(View*, const ext::ToastSpec* spec) {
  const ZXMutableValue<bool> visible(true);
  auto toast = Add(visible, [text = std::string(spec->content)] {
    ZXBox(Alignment::BottomCenter(), BoxModifier().FillMaxSize().Padding(40), [&] {
      ZXBox(BoxModifier().Background(Ink(), Shape::RoundedRectShape(8)).Padding(18, 10),
            [&] { Label(text, 13, Paper()); });
    });
  });
  if (toast) toast->timeout.Post([visible] { visible.Set(false); }, spec->duration);
  return toast;
}

Overlays::Handle Overlays::BuildLoadingView(View*, ext::LoadingState state) {
  return Add(state.visible, [state] { Modal([&] { Label(state.message, 14); }); });
}

std::shared_ptr<Overlays::Overlay> Overlays::Add(const ZXValue<bool>& visible,
                                                 std::function<void()> content) {
  if (!layer_) return nullptr;
  const Scope<View> scope(layer_.get());
  auto overlay = std::make_shared<Overlay>();
  overlay->view = ZXIf(visible, std::move(content)).AsWeak();
  return overlay;
}

}  // namespace gallery
