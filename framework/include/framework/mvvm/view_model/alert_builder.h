#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/mvvm/view_model/ui_view_model.h"

namespace framework {

// Describes an alert and shows it:
//
//   AlertBuilder(this).SetTitle("Leave?").SetPositiveText("Yes").SetInteractiveFunc(...).Show();
//
// Each setter writes one key of the map that the view layer receives. A builder whose view model is
// gone does nothing.
class UIViewModel::AlertBuilder {
 public:
  using Text = const std::string&;

  explicit AlertBuilder(UIViewModel* view_model);
  AlertBuilder(const AlertBuilder&) = default;
  AlertBuilder& operator=(const AlertBuilder&) = default;
  ~AlertBuilder();

  // Receives the user's answer.
  AlertBuilder& SetInteractiveFunc(InteractiveFunc&& interactive);

  // Builds the alert without showing it, and returns what `BuildAlert` does. Call it once.
  int64_t Create();
  // Shows the alert, building it first unless `Create` has.
  void Show();

  Variant& GetParams() { return params_; }
  // The event id, made from the title and the content: while an alert with a priority is up or
  // waits, another one that reads the same is not shown.
  std::string Hash() const;

  // The texts and the icon. An icon is a resource name or a number; the later call wins.
  AlertBuilder& SetTitle(Text value) { return Set("title", value); }
  AlertBuilder& SetTitleText(Text value) { return Set("alert_title_text", value); }
  AlertBuilder& SetContent(Text value) { return Set("content", value); }
  AlertBuilder& SetLinkContent(Text value) { return Set("link_content", value); }
  AlertBuilder& SetLinkContentColor(Text value) { return Set("link_content_color", value); }
  AlertBuilder& SetIcon(Text value) { return Set("icon", value); }
  AlertBuilder& SetFieldIcon(int value) { return Set("icon", value); }

  // With a priority above 0 the alert waits until none of the same or a higher one is up.
  AlertBuilder& SetPriority(uint32_t value) { return Set("alert_priority", value); }

  // Whether an answer disposes the alert, as it does by default.
  AlertBuilder& SetAutoDismiss(bool value) { return Set("alert_auto_dismiss", value); }

  // The window. By default of type 1, frozen, topmost and not modal.
  AlertBuilder& SetType(int value) { return Set("alert_type", value); }
  AlertBuilder& SetModal(bool value) { return Set("alert_modal", value); }
  AlertBuilder& SetFrozenMode(bool value) { return Set("alert_frozen_mode", value); }
  AlertBuilder& SetTopMost(bool value) { return Set("alert_topmost", value); }
  AlertBuilder& SetGlobalModal(bool value) { return Set("alert_global_modal", value); }
  AlertBuilder& SetGlobalModalScheme(Text value) { return Set("alert_global_modal_sheme", value); }
  AlertBuilder& SetCenterToScheme(Text value) { return Set("center_to_scheme", value); }
  AlertBuilder& SetScreenCenter(bool value) { return Set("screen_center", value); }
  AlertBuilder& SetScreenTopRight(bool value) { return Set("screen_top_right", value); }
  AlertBuilder& SetFixPosition(bool value) { return Set("alert_fix_position", value); }
  AlertBuilder& SetAlertAttachToView(bool value) { return Set("attach_to_view", value); }
  AlertBuilder& SetNeedIndependentWindow(bool value) {
    return Set("need_independent_window", value);
  }
  AlertBuilder& SetWithNewContext(bool value) { return Set("with_new_context", value); }
  AlertBuilder& SetFlashEnable(bool value) { return Set("flash_alert_window", value); }
  AlertBuilder& SetBGVisible(bool value) { return Set("show_alert_bg", value); }
  AlertBuilder& SetAlertWidth(uint32_t value) { return Set("alert_width", value); }

  // Closing.
  AlertBuilder& SetAutoClose(bool value) { return Set("alert_auto_close", value); }
  AlertBuilder& SetShowCloseBtn(bool value) { return Set("alert_close_btn_show", value); }
  AlertBuilder& SetCloseBtnClickClose(bool value) {
    return Set("alert_close_btn_click_close_result", value);
  }
  AlertBuilder& SetCloseBtnClickNegative(bool value) {
    return Set("alert_close_btn_click_negative_result", value);
  }

  // The look of the title and the content.
  AlertBuilder& SetTitleBold(bool value) { return Set("title_bold", value); }
  AlertBuilder& SetTitleColor(Text value) { return Set("title_color", value); }
  AlertBuilder& SetTitleFontSize(int value) { return Set("title_font_size", value); }
  AlertBuilder& SetTitleFontType(int value) { return Set("title_font_type", value); }
  AlertBuilder& SetTitleMargin(int value) { return Set("title_margin", value); }
  AlertBuilder& SetTitleWordWrapEnable(bool value) {
    return Set("alert_title_word_wrap_enable", value);
  }
  AlertBuilder& SetUseElideText(bool value) { return Set("alert_use_elide_text", value); }
  AlertBuilder& SetContentColor(Text value) { return Set("content_color", value); }
  AlertBuilder& SetContentFontSize(int value) { return Set("content_font_size", value); }
  AlertBuilder& SetContentLineSpace(int value) { return Set("content_line_space", value); }
  AlertBuilder& SetContentMargin(int value) { return Set("content_margin", value); }
  AlertBuilder& setAlignment(int value) { return Set("content_alignment", value); }

  // A view of the application's own, and the map that it is given.
  AlertBuilder& SetCustomView(Text value) { return Set("custom_view", value); }
  AlertBuilder& SetCustomViewData(const Variant& value) { return Set("custom_view_data", value); }

  // The buttons.
  AlertBuilder& SetAlertButtonSameToZx(bool value) { return Set("alert_button_same_to_zx", value); }
  AlertBuilder& SetRightButtonStyleWidthType(int value) {
    return Set("alert_right_button_style_width_type", value);
  }
  AlertBuilder& SetButtonFontSize(int value) { return Set("button_font_size", value); }
  AlertBuilder& SetPositiveText(Text value) { return Set("positive", value); }
  AlertBuilder& SetPositiveColor(Text value) { return Set("positive_color", value); }
  AlertBuilder& SetPositiveBackgroundColor(Text value) {
    return Set("positive_background_color", value);
  }
  AlertBuilder& SetPositiveConfig(Text value) { return Set("positive_config", value); }
  AlertBuilder& SetPositiveEnabled(bool value) { return Set("positive_enabled", value); }
  AlertBuilder& SetPositiveBtnType(uint32_t value) {
    return Set("alert_positive_button_type", value);
  }
  AlertBuilder& SetNegativeText(Text value) { return Set("negative", value); }
  AlertBuilder& SetNegativeColor(Text value) { return Set("negative_color", value); }
  AlertBuilder& SetNegativeConfig(Text value) { return Set("negative_config", value); }
  AlertBuilder& SetNegativeEnabled(bool value) { return Set("negative_enabled", value); }
  AlertBuilder& SetNegativeBtnType(uint32_t value) {
    return Set("alert_negative_button_type", value);
  }
  AlertBuilder& SetNeutralText(Text value) { return Set("neutral", value); }
  AlertBuilder& SetNeutralColor(Text value) { return Set("neutral_color", value); }
  AlertBuilder& SetNeutralConfig(Text value) { return Set("neutral_config", value); }
  AlertBuilder& SetNeutralEnabled(bool value) { return Set("neutral_enabled", value); }
  AlertBuilder& SetNeutralBtnType(uint32_t value) {
    return Set("alert_neutral_button_type", value);
  }

  // The progress bar.
  AlertBuilder& SetProgress(bool value) { return Set("alert_progress_bar", value); }
  AlertBuilder& SetProgressBarValue(int value) { return Set("alert_progress_bar_value", value); }

  // Up to three check boxes; `setCheckBoxUnique` lets only one be checked.
  AlertBuilder& setCheckStateText(Text value) { return Set("checkbox", value); }
  AlertBuilder& setCheckState(bool value) { return Set("checkbox_state", value); }
  AlertBuilder& setCheckSecStateText(Text value) { return Set("checkbox_sec", value); }
  AlertBuilder& setCheckSecState(bool value) { return Set("checkbox_sec_state", value); }
  AlertBuilder& setCheckThirdStateText(Text value) { return Set("checkbox_third", value); }
  AlertBuilder& setCheckThirdState(bool value) { return Set("checkbox_third_state", value); }
  AlertBuilder& setCheckBoxUnique(bool value) { return Set("checkbox_unique", value); }

 private:
  AlertBuilder& Set(std::string_view key, Variant value);
  InteractiveFunc WrapInteractiveFunc() const;
  static void HandleAnswer(UIViewModel& view_model, InteractiveFunc interactive, bool auto_dismiss,
                           int64_t id, int result, Variant* data);
  void CheckContent() const;

  InteractiveFunc interactive_func_;
  Variant params_;
  std::weak_ptr<UIViewModel> vm_;
  int64_t alert_id_ = 0;
};

}  // namespace framework
