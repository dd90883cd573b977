// The toasts of a view model.

#include <utility>

#include "base/log.h"
#include "framework/mvvm/view_model/ui_view_model.h"

namespace framework {
namespace {

// The last toast of all view models that show one toast at a time.
struct SingleToast {
  std::weak_ptr<UIViewModel> owner;
  int64_t id = 0;
};

SingleToast& LastSingleToast() {
  static auto* const toast = new SingleToast();
  return *toast;
}

}  // namespace

bool UIViewModel::IsSingleToast() { return true; }

int64_t UIViewModel::ShowToast(const ToastArgs& args) {
  return ShowToastMap(args.content, args.duration,
                      VariantMap{
                          {"icon", args.icon},
                          {"flags", args.flags},
                          {"word_break", args.word_break},
                          {"text_align", args.text_align},
                          {"horizontal_window_padding", args.horizontal_window_padding},
                          {"scheme", args.scheme},
                      },
                      /*positional=*/false);
}

int64_t UIViewModel::ShowToast(int64_t icon, const std::string& content, unsigned duration,
                               ToastWordBreak word_break, unsigned flags, const std::string& scheme,
                               const std::string&) {
  return ShowToastMap(
      content, duration,
      VariantMap{{"icon", icon}, {"flags", flags}, {"scheme", scheme}, {"word_break", word_break}},
      /*positional=*/true);
}

int64_t UIViewModel::ShowToast(int64_t icon, const std::string& content, unsigned duration,
                               unsigned flags, const std::string& scheme, const std::string&) {
  return ShowToast(icon, content, duration, ToastWordBreak::kDefault, flags, scheme);
}

int64_t UIViewModel::ShowToastAndDisposeExist(int64_t icon, const std::string& content,
                                              unsigned duration, unsigned flags,
                                              const std::string& scheme, const std::string&) {
  const auto self = Lock();
  if (last_toast_id_ != 0) DisposeToast(last_toast_id_);
  return ShowToast(icon, content, duration, flags, scheme);
}

int64_t UIViewModel::ShowToastCenterToPosition(int64_t icon, const std::string& content,
                                               unsigned duration, int center_x, int center_y) {
  return ShowToastMap(content, duration,
                      VariantMap{{"icon", icon}, {"center_x", center_x}, {"center_y", center_y}},
                      /*positional=*/true);
}

int64_t UIViewModel::ShowToastMap(const std::string& content, uint64_t duration, Variant toast,
                                  bool positional) {
  if (!toast_bbf_) {
    KLOG(kError) << "toast_bbf_ is null.";
    return kInvalidId;
  }
  if (content.empty() || duration == 0) {
    KLOG(kError) << "content = " << content << ", duration = " << duration;
    return kInvalidId;
  }
  KLOG(kTrace) << "Show toast, content:" << content << ", duration:" << duration
               << (positional ? "toast_bbf_:1" : "");
  toast.Set("content", content);
  toast.Set("duration", duration);
  return ExecuteToastBindFunc(&toast);
}

int64_t UIViewModel::ExecuteToastBindFunc(Variant* toast) {
  const auto self = Lock();
  SingleToast* single = IsSingleToast() ? &LastSingleToast() : nullptr;
  if (single) {
    if (const auto owner = single->owner.lock()) owner->DisposeToast(single->id);
    *single = {WeakUIViewModel()};
  }

  const BuildFunc build = toast_bbf_;
  if (!build) return kInvalidId;
  const int64_t id = build(toast, [on_interaction = toast_ibf_](int64_t toast_id, int, Variant*) {
    // It may dispose the toast, and this function with it.
    if (const IdFunc callback = on_interaction) callback(toast_id);
  });
  if (single) single->id = id;
  last_toast_id_ = id;
  return id;
}

void UIViewModel::DisposeToast(int64_t id) {
  const IdFunc dispose = toast_dbf_;
  if (!dispose) {
    KLOG(kError) << "toast_dbf_ is null.";
    return;
  }
  if (IsSingleToast() && LastSingleToast().id == id) LastSingleToast().id = 0;
  if (last_toast_id_ == id) last_toast_id_ = 0;
  dispose(id);
}

}  // namespace framework
