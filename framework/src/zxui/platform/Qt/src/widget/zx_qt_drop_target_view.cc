#include <QDropEvent>
#include <QMimeData>
#include <QMimeDatabase>
#include <QUrl>

#include "framework/zxui/foundation/view/zx_view_event.h"
#include "framework/zxui/platform/Qt/zx_qt_content_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view.h"
#include "framework/zxui/platform/Qt/zx_qt_view_factory.h"
#include "zxui/platform/Qt/src/util/zx_qt_conversions.h"

namespace zxui {
namespace {

constexpr char kKind[] = "system.drop_target";

VariantArray DescribeLocalFiles(const QList<QUrl>& urls) {
  const QMimeDatabase mime_types;
  VariantArray details;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) continue;
    details.push_back(
        VariantMap{{"uri", url.toLocalFile().toStdString()},
                   {"mine_type", mime_types.mimeTypeForUrl(url).name().toStdString()}});
  }
  return details;
}

// Reports drags from the desktop to its view.
class ZXQtDropTargetView final : public ZXQtContentView, public ZXQtOperationSupportView {
 public:
  ZXQtDropTargetView() : ZXQtOperationSupportView(kKind) {
    NameByAddress(this, "ZXQtDropTargetView");
    setAcceptDrops(true);
  }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override {
    event->acceptProposedAction();
    DispatchEvent(ViewEvent::kDropEnter);
  }

  void dragMoveEvent(QDragMoveEvent*) override { DispatchEvent(ViewEvent::kDropMove); }

  void dragLeaveEvent(QDragLeaveEvent*) override { DispatchEvent(ViewEvent::kDropExit); }

  void dropEvent(QDropEvent* event) override {
    Variant params =
        VariantMap{{"local_position", ToOffset(event->position()).ToVariant()},
                   {"global_position", ToOffset(mapToGlobal(event->position())).ToVariant()}};
    if (event->mimeData() && event->mimeData()->hasUrls()) {
      params.Set("details", DescribeLocalFiles(event->mimeData()->urls()));
    }
    DispatchEvent(ViewEvent::kDropDown, params);
  }
};

const bool kRegistered = RegisterQtViewKind<ZXQtDropTargetView>(kKind);

}  // namespace
}  // namespace zxui
