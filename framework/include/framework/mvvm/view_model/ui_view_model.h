#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/mvvm/resource/string_formatter.h"
#include "framework/mvvm/view_model/dispose_bag.h"
#include "framework/mvvm/view_model/router_request.h"
#include "framework/mvvm/view_model/toast_args.h"
#include "framework/mvvm/view_model/view_model.h"

namespace framework {

class IModelProvider;
namespace module {
class IModuleRuntime;
}

// The view model of a page. It asks for alerts, toasts and loading indicators through functions
// that the view layer binds, and reaches its module's resources, models and routers.
class UIViewModel : public ViewModel, public DisposeBag {
 public:
  // Describes and shows an alert: see "alert_builder.h".
  class AlertBuilder;

  // Creates the alert or toast that `params` describes and returns its id, or 0 for none.
  using BuildFunc = std::function<int64_t(Variant* params, InteractiveFunc interactive)>;
  using IdFunc = std::function<void(int64_t id)>;
  using UpdateFunc = std::function<void(int64_t id, Variant* data)>;
  // `code` is a `LoadingCode`; to show, `args` holds the message under "msg".
  using LoadingFunc = std::function<void(int64_t view_context, int code, Variant* args)>;
  enum LoadingCode : int { kShowLoading = 1, kDisposeLoading = 2 };

  // In place of the id of an alert or toast that could not be asked for.
  static constexpr int64_t kInvalidId = -1;

  // For the view layer. Binding over bound functions is logged, and replaces them.
  virtual void BindAlertUI(BuildFunc&& build, IdFunc&& show, IdFunc&& dispose, UpdateFunc&& update);
  virtual void UnbindAlertUI();
  // `on_interaction` is told when the user touches a toast, and outlasts the unbinding.
  virtual void BindToastUI(BuildFunc&& build, IdFunc&& dispose, IdFunc&& on_interaction);
  virtual void UnbindToastUI();
  virtual void BindLoadingUI(LoadingFunc&& loading);
  virtual void UnbindLoadingUI();
  // These two do nothing unless a subclass gives them a meaning.
  virtual void BindNotificationUI(BuildFunc&& build, IdFunc&& dispose);
  virtual void UnsubscribeAllEvent();

  virtual void SetVisible(bool visible);
  virtual bool visible();
  // Records whether the page's view is hidden as a whole.
  void SetViewAggregatedHidden(bool hidden);
  // The module that the view model belongs to, which must outlive it.
  virtual void SetModuleParams(module::IModuleRuntime* runtime);

  // An alert exists from when it is built until it is disposed, whether it shows or still waits.
  bool IsAlertExisted(int64_t id) const;
  void DisposeAlert(int64_t id);
  void DisposeAlertAll();

  // Each returns the toast's id; `kInvalidId` without a view layer, a content or a duration. The
  // unnamed last argument has no effect.
  int64_t ShowToast(const ToastArgs& args);
  int64_t ShowToast(int64_t icon, const std::string& content, unsigned duration,
                    ToastWordBreak word_break, unsigned flags = 0, const std::string& scheme = {},
                    const std::string& = {});
  int64_t ShowToast(int64_t icon, const std::string& content, unsigned duration, unsigned flags = 0,
                    const std::string& scheme = {}, const std::string& = {});
  // First disposes the last toast of this view model.
  int64_t ShowToastAndDisposeExist(int64_t icon, const std::string& content, unsigned duration,
                                   unsigned flags = 0, const std::string& scheme = {},
                                   const std::string& = {});
  int64_t ShowToastCenterToPosition(int64_t icon, const std::string& content, unsigned duration,
                                    int center_x, int center_y);
  // Hands a ready toast map to the view layer.
  int64_t ExecuteToastBindFunc(Variant* toast);
  void DisposeToast(int64_t id);
  // While true, as by default, a toast replaces the last one of any view model that also says so.
  virtual bool IsSingleToast();

  void ShowLoading(const std::string& message = {});
  void DisposeLoading(Variant* args = nullptr);

  // Asks the module that owns `kFilePathScheme` to open a file.
  void NavigateToOpenFile(const std::string& file_path);

  // From the shared resources of the module; "" or 0, and a log line, for what is missing.
  std::string GetLocalizedString(int id) const;
  int GetColor(int id) const;
  StringFormatter FormatString(int id) const;
  // The same from the module's own resource pack.
  std::string GetAssetLocalizedString(int id) const;
  int GetAssetColor(int id) const;
  StringFormatter FormatAssetString(int id) const;

 protected:
  // Disposes the alerts and unbinds the view layer; an override must call it.
  void OnViewDisposed() override;
  // These tell the view-model action interceptors.
  void OnViewModelHandleActionBefore(int action, int type) override;
  void OnViewModelHandleActionAfter(int action, int type) override;
  void OnViewModelAttachedBefore(int type) override;
  void OnViewModelAttachedAfter(int type) override;
  void OnViewModelDetachedBefore(int type) override;
  void OnViewModelDetachedAfter(int type) override;

  virtual void OnViewAggregatedHiddenChanged(bool hidden);
  bool IsViewAggregatedHidden() const { return view_aggregated_hidden_; }

  // Builds an alert from a map such as `AlertBuilder` makes. Returns its id, 0 when the view layer
  // built nothing, or `kInvalidId` when none is bound. The last argument has no effect.
  int64_t BuildAlert(Variant* params, InteractiveFunc&& interactive, bool = true);
  // Shows an alert of priority 0 at once; any other waits its turn in the `Dispatcher`.
  void ShowAlert(int64_t id);
  // Builds a plain alert for `view_model`, which is normally this one, and shows it.
  int64_t BuildAndShowAlert(UIViewModel* view_model, const std::string& title,
                            const std::string& content, const std::string& positive,
                            const std::string& negative, InteractiveFunc interactive,
                            bool modal = false);
  void UpdateAlertUI(int64_t id, Variant* data);
  // Whether an answer to an alert is being handled; further answers are dropped meanwhile.
  bool IsHandlingAlert() const { return handling_alert_; }
  void OnHandlingAlert(bool handling) { handling_alert_ = handling; }

  // Tell the dialog interceptors.
  static constexpr char kAlertDialog[] = "Alert";
  static constexpr char kLoadingDialog[] = "Loading";
  static void OnDialogUIShow(const char* kind);
  static void OnDialogUIDismiss(const char* kind);

  // The request for a page, and that for a navigation action.
  Variant MakeNavigateParam(const std::string& scheme, const std::string& navigation_scheme,
                            int action_flag, const Variant* param, RouterAnimationType type,
                            RouterAnimationStyle style) const;
  Variant MakeNavigateParam(const std::string& navigation_scheme,
                            RouterNavigationActionFlag flag) const;
  // Each sends a request to the router service of the module that owns the scheme, if any does.
  void Navigate(const std::string& scheme, const std::string& navigation_scheme = {},
                int action_flag = 0, const Variant* param = nullptr, RouterAnimationType type = {},
                RouterAnimationStyle style = {});
  void Navigate(Variant* params);
  void NavigateNavigation(const std::string& navigation_scheme, RouterNavigationActionFlag flag);
  // The two flags have no effect.
  void NavigateToBrowser(const std::string& url, bool = false, bool = false);
  void NavigateToFilePath(const std::string& folder_path, const std::string& file_path,
                          bool select);

  // Null without a module.
  module::IModuleRuntime* GetModuleRuntime() const { return module_runtime_; }
  IModelProvider* GetCurrentModelProvider() const;

  // Runs `function` on the main looper's next turn. Without `keep_alive` it is dropped if the view
  // model has gone by then.
  void SafeExecuteModalFunc(std::function<void()> function, bool keep_alive = false);

 private:
  friend class UIViewModelExternals;
  struct AlertEntry;

  std::weak_ptr<UIViewModel> WeakUIViewModel();
  void QueueAlert(int64_t id, std::shared_ptr<AlertEntry> entry);
  void PresentAlert(int64_t id);
  int64_t ShowToastMap(const std::string& content, uint64_t duration, Variant toast,
                       bool positional);

  BuildFunc toast_bbf_;
  IdFunc toast_dbf_;
  IdFunc toast_ibf_;
  BuildFunc alert_bbf_;
  IdFunc alert_dbf_;
  IdFunc alert_sbf_;
  UpdateFunc alert_ubf_;
  LoadingFunc loading_bf_;
  std::map<int64_t, std::shared_ptr<AlertEntry>> alert_;
  int64_t last_toast_id_ = 0;
  module::IModuleRuntime* module_runtime_ = nullptr;
  bool visible_ = false;
  bool view_aggregated_hidden_ = false;
  bool handling_alert_ = false;
};

// What code outside a view model may do to its alerts.
class UIViewModelExternals {
 public:
  static void UpdateAlertUI(UIViewModel& view_model, int64_t id, Variant* data);
};

}  // namespace framework
