#include <algorithm>

#include <QEvent>
#include <QLabel>

#include "base/log.h"
#include "framework/zxui/foundation/graphics/text/zx_text_options.h"
#include "framework/zxui/foundation/view/zx_view_event.h"
#include "framework/zxui/platform/Qt/zx_qt_content_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view_factory.h"
#include "zxui/platform/Qt/src/util/zx_qt_width_memo.h"
#include "zxui/platform/Qt/src/widget/text/zx_rich_text_maker.h"

namespace zxui {
namespace {

constexpr char kKind[] = "system.rich_text";
// A label measures in whole pixels what it lays out in fractions.
constexpr QSize kRoundingSlack(1, 1);

// Shows an annotated string, and reports the clicks on its links.
class ZXQtRichText final : public QLabel, public ZXQtView {
 public:
  ZXQtRichText() : ZXQtView(kKind) {
    NameByAddress(this, "ZXQtRichText");
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setFixedSize(0, 0);
    // Queued, because a link's function may free the view while the label is still at work.
    connect(
        this, &QLabel::linkActivated, this,
        [this](const QString& link) {
          DispatchEvent(ViewEvent::kSpanClicked, VariantMap{{"span_id", link.toInt()}});
        },
        Qt::QueuedConnection);

    RegisterSetter("rich_text", [this](const Variant* value) { SetRichText(*value); });
    RegisterSetter("overflow", [](const Variant* value) { SetOverflow(*value); });
    RegisterSetter("clickable", [this](const Variant* value) {
      clickable_ = value->AsBoolean();
      setAttribute(Qt::WA_TransparentForMouseEvents, !clickable_);
    });
  }

 private:
  static void SetOverflow(const Variant& value) {
    const auto overflow = value.AsEnum<TextOverflow>();
    if (overflow < TextOverflow::Clip || overflow > TextOverflow::StartEllipsis) {
      KLOG(kError) << "text overflow type: " << overflow << " is unsupported.";
    }
  }

  void SetRichText(const Variant& value) {
    rich_text_ = value;
    scale_ = CurrentDensity();
    maker_.ResetData();
    maker_.SetDpi(scale_);
    for (const Variant& span : rich_text_.Get("spans").AsArray()) maker_.PushSpan(span);
    maker_.Apply([this] {
      ForgetSizes();
      MarkNeedsMeasureAndLayout();
    });
  }

  // The narrowest width up to `max_width` that cuts no word and needs at most `height`.
  int NarrowestWidth(int max_width, int height) {
    int low = std::min(minimumSizeHint().width(), max_width);
    int high = max_width;
    while (low < high) {
      const int middle = low + (high - low) / 2;
      if (HeightForWidth(middle) <= height) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return low;
  }

  // A text that wraps takes the whole width, and any other its own.
  QSize SizeForWidth(int max_width) {
    return sizes_.At(max_width, [&] {
      const int height = HeightForWidth(max_width);
      const bool wraps = HeightForWidth(QWIDGETSIZE_MAX) < height;
      return QSize(wraps ? max_width : NarrowestWidth(max_width, height), height);
    });
  }

  // The label lays its document out anew for every width it is asked about.
  int HeightForWidth(int width) {
    return heights_.At(width, [&] { return heightForWidth(width); });
  }

  void ForgetSizes() {
    sizes_.Clear();
    heights_.Clear();
  }

  void OnMeasure(ZXQtMeasureMode mode, const QSizeF& min, const QSizeF& max,
                 QSizeF& result) override {
    if (!qFuzzyCompare(scale_, CurrentDensity())) SetRichText(rich_text_);
    // Placing has fixed the label's size, which would be the least of its answers.
    setMinimumSize(0, 0);
    const QSize limit(static_cast<int>(max.width()), static_cast<int>(max.height()));
    QSize size = SizeForWidth(limit.width());
    if (mode == ZXQtMeasureMode::kMinWidth) {
      size.setWidth(NarrowestWidth(size.width(), std::max(size.height(), limit.height())));
    }
    result = QSizeF(size + kRoundingSlack).expandedTo(min).boundedTo(max);
  }

  void UpdateRect(QRect rect) override {
    ZXQtView::UpdateRect(rect);
    setAttribute(Qt::WA_TransparentForMouseEvents, !clickable_);
  }

  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) ForgetSizes();
    QLabel::changeEvent(event);
  }

  void contextMenuEvent(QContextMenuEvent*) override {}

  Variant rich_text_;
  double scale_ = 1;  // That the HTML was made for.
  bool clickable_ = true;
  ZXQtWidthMemo<int, QSize> sizes_;  // Within each greatest width.
  ZXQtWidthMemo<int, int> heights_;
  ZXRichTextMaker maker_{this};
};

const bool kRegistered = RegisterQtViewKind<ZXQtRichText>(kKind);

}  // namespace
}  // namespace zxui
