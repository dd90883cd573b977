/*
 * Shows an alert and a saving indicator that are driven by a view model. The page's buttons send
 * action ids to DialogsViewModel, which opens the alert or starts the timed save. The alert's
 * answer returns through the kOutcome property, which the page displays as a label.
 */
#include "framework/mvvm/view_model/alert_builder.h"
#include "framework/zxui/foundation/reactive/zx_runtime.h"
#include "framework/zxui/ui/layout/zx_box.h"
#include "framework/zxuiext/zx_view_model.h"
#include "gallery/kit/protocol.h"
#include "gallery/workflow/pages.h"

namespace gallery {
namespace {

using namespace zxui;

class DialogsViewModel : public PageViewModel {
 public:
  enum Prop { kOutcome = 1 };
  // Numbering starts at kFirstOwnAction to keep these ids apart from the actions of PageViewModel.
  enum Action { kAskToDelete = kFirstOwnAction, kStartSaving };

  DialogsViewModel() : PageViewModel(kEndOfStrings) {}

 private:
  static constexpr uint64_t kSavingMs = 800;

  void HandleAction(int action, const Variant*) override {
    if (action == kAskToDelete) AskToDelete();
    if (action == kStartSaving) Save();
  }

  void OnViewCreated(const Variant* params) override {
    PageViewModel::OnViewCreated(params);
    // Gives kOutcome a text from the start, so the label is not left without one before the first
    // question.
    Report(kNotAsked);
  }

  void AskToDelete() {
    AlertBuilder(this)
        .SetTitle(GetAssetLocalizedString(kDeleteQuestion))
        .SetContent(GetAssetLocalizedString(kDeleteWarning))
        .setCheckStateText(GetAssetLocalizedString(kKeepCopy))
        .SetPositiveText(GetAssetLocalizedString(kDelete))
        .SetNegativeText(GetAssetLocalizedString(kCancel))
        .SetInteractiveFunc([this](int64_t, int result, Variant* boxes) {
          // Every result except the positive button counts as keeping the draft, and the check box
          // is read only after that button.
          if (result != kPositive) return Report(kKept);
          Report(boxes->GetBoolean("checkbox_state") ? kDeletedWithCopy : kDeleted);
        })
        .Show();
  }

  // Shows the loading indicator, then after kSavingMs takes it down and shows the toast. The delay
  // is all that happens in between.
  void Save() {
    ShowLoading(GetAssetLocalizedString(kSaving));
    const auto finish = [this] {
      DisposeLoading();
      ShowToast({.content = GetAssetLocalizedString(kSaved)});
    };
    saving_.Post(finish, kSavingMs);
  }

  // The outcome follows that string's property, and so the language.
  void Report(StringId outcome) {
    SetState(kOutcome, ZXMutableValue<std::string>(PropAsMutableObservable(outcome)));
  }

  PendingTask saving_;
};

}  // namespace

void DialogsPage() {
  const ZXViewModel vm = ZXGetVM();
  Section(Localized(kAlert), [&] {
    Button(Localized(kDeleteDraft), [vm] { vm.Handle(DialogsViewModel::kAskToDelete); });
    ZXBox(BoxModifier().Padding(0, 8),
          [&] { Label(vm.Prop<std::string>(DialogsViewModel::kOutcome)); });
  });
  Section(Localized(kToastAndLoading),
          [&] { Button(Localized(kSave), [vm] { vm.Handle(DialogsViewModel::kStartSaving); }); });
}

std::shared_ptr<PageViewModel> MakeDialogsViewModel() {
  return std::make_shared<DialogsViewModel>();
}

}  // namespace gallery
