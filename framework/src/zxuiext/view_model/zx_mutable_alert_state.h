#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/zxuiext/zx_view_model_ui_builder.h"

class ZXAnnotatedStringBuilder;

namespace zxui::ext {

// The values of one alert, which the view model's parameter maps set.
class MutableAlertState {
 public:
  // `on_link` is called for a click on a link of the rich content.
  explicit MutableAlertState(std::function<void()> on_link);
  ~MutableAlertState();

  const AlertState& values() const { return values_; }
  // The three states under the keys that set them.
  Variant CheckBoxStates() const;

  // Applies the keys that `params` has.
  void UpdateAlert(const Variant& params);
  void SetVisible(bool visible) { visible_.Set(visible); }
  void SetChecked(int index, bool checked);
  void SetHandle(ViewModelUIBuilder::Handle handle) { handle_ = std::move(handle); }

 private:
  struct Setter {
    std::string_view key;
    std::function<void(const Variant&)> apply;
  };

  // Gives `field` a cell that `key` sets. `read` converts the key's value, or refuses it.
  template <typename T>
  ZXMutableValue<T> Bind(ZXValue<T>& field, std::string_view key,
                         std::type_identity_t<T> initial = {},
                         std::optional<std::type_identity_t<T>> (*read)(const Variant&) = nullptr);
  void BindColor(ZXValue<Color>& field, std::string_view key, Color initial = {});
  void UpdateAlertCustomViewData(const Variant& params);

  const std::function<void()> on_link_;
  AlertState values_;
  std::vector<Setter> setters_;
  const ZXMutableValue<bool> visible_;
  std::array<ZXMutableValue<bool>, 3> checked_;
  ZXValue<bool> check_boxes_exclusive_;
  const ZXMutableValue<std::string> sub_content_;
  const ZXMutableValue<AnnotatedString> rich_content_;
  const ZXMutableValue<bool> has_rich_content_;
  std::unique_ptr<ZXAnnotatedStringBuilder> rich_content_builder_;
  ZXObservableObject rich_content_source_;
  // Last, so that the host's views go before the values that they are bound to.
  ViewModelUIBuilder::Handle handle_;
};

}  // namespace zxui::ext
