/*
 * Serves a view model's requests for alerts, toasts and a loading indicator by passing them to the
 * one builder that the host has set. Alerts and toasts are kept in tables under ids that the view
 * model later uses to show, update or dismiss them, while the single loading indicator is built
 * once and then driven through two observable values. Answers to an alert travel back through
 * callbacks that hold its state weakly. As long as no builder is set, nothing is built.
 */
#include "zxuiext/view_model/zx_vm_binding.h"

#include <utility>

#include "base/log.h"
#include "base/looper.h"
#include "framework/module/navigator/navigator.h"
#include "framework/module/navigator/route.h"
#include "zxuiext/view_model/zx_mutable_alert_state.h"

namespace zxui::ext {
namespace {

using framework::UIViewModel;

// Not owned. The host must keep the builder alive for as long as it is set here.
ViewModelUIBuilder* g_builder = nullptr;
// Shared by the alerts and toasts of all bindings. It is raised before use, so the first id is 1
// and 0 stays free to mean that nothing was built.
int64_t g_last_id = 0;

const Variant& OrNull(const Variant* params) { return params ? *params : Variant::EmptyVariant(); }

int AlertFlagsOf(const Variant& params) {
  // Either key makes the alert modal. With "alert_frozen_mode" and "alert_topmost" true, the
  // result is kModal | kTopmost.
  const bool modal = params.GetBoolean("alert_frozen_mode") || params.GetBoolean("alert_modal");
  return (modal ? AlertState::kModal : 0) |
         (params.GetBoolean("alert_topmost") ? AlertState::kTopmost : 0) |
         (params.GetBoolean("screen_center") ? AlertState::kScreenCenter : 0);
}

// Gives 0 both for no scheme and for one without a route, but only the second is worth a warning.
int32_t RouteIdOf(const std::string& scheme) {
  if (scheme.empty()) return 0;
  if (const auto route = framework::module::Navigator::FindLastRouteOf(scheme)) return route->id();
  KLOG(kWarning) << "cannot find route of scheme: " << scheme;
  return 0;
}

}  // namespace

void SetViewModelUIBuilder(ViewModelUIBuilder* builder) { g_builder = builder; }

ZXViewModelUIBindings::ZXViewModelUIBindings(
    View* view, std::shared_ptr<framework::StatefulViewModel> view_model)
    : view_(view), view_model_(std::move(view_model)) {
  // These callbacks hold a plain `this`, and the view model can outlive it, which is why the
  // destructor unbinds them.
  view_model_->BindAlertUI(
      [this](Variant* params, UIViewModel::InteractiveFunc on_answer) {
        return BuildAlert(OrNull(params), std::move(on_answer));
      },
      [this](int64_t id) {
        if (const auto alert = FindAlert(id)) alert->SetVisible(true);
      },
      [this](int64_t id) { DismissAlert(id); },
      [this](int64_t id, Variant* params) {
        if (const auto alert = FindAlert(id)) alert->UpdateAlert(OrNull(params));
      });
  // A toast has no answer, so that callback is ignored. Dismissing uses extract, which takes the
  // entry out of the table before its handle is destroyed.
  view_model_->BindToastUI(
      [this](Variant* params, const UIViewModel::InteractiveFunc&) {
        return ShowToast(OrNull(params));
      },
      [this](int64_t id) { toasts_.extract(id); }, {});
  view_model_->BindLoadingUI(
      [this](int64_t, int type, Variant* params) { OnLoading(type, OrNull(params)); });
}

// The view model lives a little longer, and unbinds by itself only if its overrides call their
// base.
ZXViewModelUIBindings::~ZXViewModelUIBindings() {
  view_model_->UnbindAlertUI();
  view_model_->UnbindToastUI();
  view_model_->UnbindLoadingUI();
}

int64_t ZXViewModelUIBindings::BuildAlert(const Variant& params,
                                          UIViewModel::InteractiveFunc on_answer) {
  if (!g_builder) return 0;
  const int64_t id = ++g_last_id;
  // The state's own link handler needs it too, so it is filled in afterwards.
  const auto weak = std::make_shared<std::weak_ptr<MutableAlertState>>();
  // Once the alert's state is gone, late answers are dropped. The check boxes are read at the
  // moment of the answer, so it carries their latest states.
  const auto on_result = [id, weak, on_answer = std::move(on_answer)](int result) {
    const auto alert = weak->lock();
    if (!alert || !on_answer) return;
    Variant states = alert->CheckBoxStates();
    on_answer(id, result, &states);
  };
  const auto on_check = [weak](int index, bool checked) {
    if (const auto alert = weak->lock()) alert->SetChecked(index, checked);
  };

  const auto alert = std::make_shared<MutableAlertState>(
      [on_result] { on_result(AlertState::kRichContentLinkResult); });
  *weak = alerts_[id] = alert;
  // Fills the state before the builder receives its values, so the alert is first built with its
  // real content.
  alert->UpdateAlert(params);
  // The builder may run code that dismisses this very alert. The local `alert` keeps the state
  // alive until the handle is stored, and no member is used after that.
  alert->SetHandle(
      g_builder->BuildAlertView(view_, AlertFlagsOf(params), alert->values(), on_result, on_check));
  return id;
}

int64_t ZXViewModelUIBindings::ShowToast(const Variant& params) {
  if (!g_builder) return 0;
  ToastSpec spec{.content = params["content"].AsStringView(),
                 .icon = params.GetInt32("icon"),
                 .duration = params.GetUint64("duration"),
                 .flags = params.GetUint32("flags"),
                 .route_id = RouteIdOf(params.GetString("scheme"))};
  // The spec's own value is passed as the fallback, so a key that is absent leaves the default in
  // place.
  spec.word_break = params.GetInt32("word_break", spec.word_break);
  spec.text_align = params.GetInt32("text_align", spec.text_align);
  spec.horizontal_window_padding =
      params.GetDouble("horizontal_window_padding", spec.horizontal_window_padding);

  const int64_t id = ++g_last_id;
  // Building may end these bindings. In that case `toasts_` no longer exists, and the handle is
  // simply released on return.
  const auto alive = lifetime_.Watch();
  auto handle = g_builder->BuildToastView(view_, &spec);
  if (alive) toasts_[id] = std::move(handle);
  return id;
}

void ZXViewModelUIBindings::DismissAlert(int64_t id) {
  // Taken out of the table first, so a second dismissal of the same id, even one caused by hiding
  // the alert, finds nothing.
  const auto alert = alerts_.extract(id);
  if (!alert) return;
  alert.mapped()->SetVisible(false);
  // The host's view may be in the middle of the click that led here.
  base::threading::LooperThread::MainLooper()->Post([kept = alert.mapped()] {});
}

void ZXViewModelUIBindings::OnLoading(int type, const Variant& params) {
  if (type == UIViewModel::kShowLoading) {
    ShowLoading(params);
  } else if (type == UIViewModel::kDisposeLoading) {
    // Only hides the indicator; its handle is kept for the next time.
    loading_visible_.SetIfNotEqual(false);
  } else {
    KLOG(kError) << "unsupported type: " << type;
  }
}

void ZXViewModelUIBindings::ShowLoading(const Variant& params) {
  if (!g_builder) return;
  // Set before the indicator becomes visible, so it does not appear with the previous message.
  loading_message_.Set(params.GetString("msg"));
  if (!loading_handle_) {
    // As with toasts, no member may be touched if the builder's call ended these bindings.
    const auto alive = lifetime_.Watch();
    auto handle = g_builder->BuildLoadingView(view_, {loading_visible_, loading_message_});
    if (!alive) return;
    loading_handle_ = std::move(handle);
  }
  loading_visible_.SetIfNotEqual(true);
}

std::shared_ptr<MutableAlertState> ZXViewModelUIBindings::FindAlert(int64_t id) const {
  // Uses find, since indexing would add an empty entry for an unknown id.
  const auto alert = alerts_.find(id);
  return alert != alerts_.end() ? alert->second : nullptr;
}

}  // namespace zxui::ext
