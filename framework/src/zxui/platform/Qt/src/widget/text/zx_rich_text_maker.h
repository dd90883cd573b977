#pragma once

#include <functional>

#include <QStringList>

#include "base/async.h"
#include "base/variant.h"

class QLabel;

namespace zxui {

// Turns the spans of an annotated string into Qt's rich text and shows that in a label.
// GUI thread only.
class ZXRichTextMaker {
 public:
  // The label must outlive the maker.
  explicit ZXRichTextMaker(QLabel* label) : label_(label) {}

  // Forgets the spans pushed so far.
  void ResetData();
  // The scale of the lengths in styles.
  void SetDpi(double dpi) { dpi_ = dpi; }
  void SetLinkUnderline(bool underline) { link_underline_ = underline; }
  // A link's address is the "id" of its span.
  ZXRichTextMaker& PushSpan(const Variant& span);

  // Gives the label the text and then calls `on_applied`. Images inside packs are first extracted,
  // in the background; a later call, or the maker's end, drops a text that is still waiting.
  void Apply(std::function<void()> on_applied);

 private:
  QString MakeSpan(const Variant& span);
  QString MakeImage(const Variant& span);
  void UpdateText(const QString& html, const std::function<void()>& on_applied);

  QLabel* const label_;
  double dpi_ = 1;
  bool link_underline_ = false;
  QString html_;
  QStringList packed_images_;
  base::AsyncTaskScope scope_;
};

}  // namespace zxui
