#include <algorithm>
#include <span>

#include <QApplication>
#include <QCursor>
#include <QProcess>
#include <QScreen>
#include <gmock/gmock.h>

#include "examples/desktop_user.h"
#include "examples/gallery_pages.h"
#include "gallery/host/host.h"
#include "gallery/kit/style.h"
#include "support/log_capture.h"
#include "support/manual_scheduler.h"
#include "support/qt/desktop.h"

namespace kelmar::test {
namespace {

using testing::IsEmpty;

constexpr int kScrollbarWaitMs = 5000;
constexpr int kFadeMs = 600;

class PaintCounter : public QObject {
 public:
  PaintCounter() { qApp->installEventFilter(this); }

  int count = 0;

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint;
    return false;
  }
};

// A process has one host in its life, so the steps are parts of one test.
class GalleryTest : public testing::Test {
 protected:
  void OpensEveryPage() {
    ASSERT_EQ(std::size(kGalleryPages), gallery::Host::PageNames().size());
    for (const GalleryPage& page : kGalleryPages) {
      user_.Click(page.title);
      ASSERT_TRUE(user_.Sees(page.landmark)) << page.title;
      EXPECT_TRUE(page.animates ? KeepsPainting() : ComesToRest()) << page.title;
    }
  }

  void Types() {
    user_.Click("Text");
    user_.Click("Your name");
    user_.Type("Ada");
    EXPECT_TRUE(user_.Sees("Ada"));
    user_.Click("Six digits");
    user_.Type("12x345678");
    EXPECT_TRUE(user_.Sees("123456"));
  }

  void Scrolls() {
    user_.Click("Lazy lists");
    user_.PointAt("Item 3");
    user_.TurnWheelDown(10);
    EXPECT_TRUE(user_.NoLongerSees("Item 3"));
  }

  void AnswersAnAlertAndGetsAToast() {
    user_.Click("Dialogs");
    user_.Click("Delete the draft");
    user_.Click("Cancel");
    EXPECT_TRUE(user_.Sees("The draft was kept."));

    user_.Click("Delete the draft");
    ASSERT_TRUE(user_.Sees("Delete the draft?"));
    user_.Click("Layout");  // The scrim takes this one.
    user_.Click("Keep a copy");
    user_.Click("Delete");
    EXPECT_TRUE(user_.Sees("The draft was deleted, and a copy kept."));

    user_.Click("Save");
    EXPECT_TRUE(user_.Sees("Saving…"));
    EXPECT_TRUE(user_.Sees("Saved."));
    EXPECT_TRUE(user_.NoLongerSees("Saved."));
  }

  void GetsAResultFromAnotherPage() {
    user_.Click("Navigation");
    ASSERT_TRUE(user_.Sees("The result"));
    EXPECT_FALSE(Shows(gallery::kTeal));
    user_.Click("Choose a colour");
    EXPECT_TRUE(user_.NoLongerSees("The result"));
    user_.Click("Teal");
    ASSERT_TRUE(user_.Sees("The result"));
    EXPECT_TRUE(user_.WaitUntil([&] { return Shows(gallery::kTeal) && !Shows(gallery::kRose); }));
  }

  void OpensAndClosesWindows() {
    user_.Click("Windows");
    for (const char* kind : {"Frameless", "Card", "Legacy"}) {
      user_.Click(kind);
      ASSERT_TRUE(user_.Sees("Close")) << kind;
      EXPECT_NE(DesktopUser::WindowOf("Close"), MainWindow()) << kind;
      user_.Click("Close");
      ASSERT_TRUE(user_.NoLongerSees("Close")) << kind;
    }
  }

  // By the text on it, which is no title bar: the card is all that there is to hold.
  void DragsTheCard() {
    user_.Click("Card");
    constexpr char kText[] = "It casts a shadow of its own. Drag it anywhere.";
    ASSERT_TRUE(user_.Sees(kText));
    QWidget* card = DesktopUser::WindowOf(kText);
    const QPoint before = card->pos();
    user_.PointAt(kText);
    const QPoint from = QCursor::pos();
    RunXdotool({"mousedown", "1"});
    const QPoint by(90, 60);
    for (const int step : {1, 2, 3}) {
      const QPoint to = from + by * step / 3;
      RunXdotool({"mousemove", QString::number(to.x()), QString::number(to.y())});
      user_.Pass(50);
    }
    RunXdotool({"mouseup", "1"});
    EXPECT_TRUE(user_.WaitUntil([&] { return card->pos() == before + by; }));
    user_.Click("Close");
    ASSERT_TRUE(user_.NoLongerSees(kText));
  }

  void UndocksAndDocks() {
    user_.Click("Windows");  // Choosing the open page again keeps it.
    const auto undock = [this] {
      user_.Click("Undock");
      return user_.WaitUntil([] {
        const QWidget* window = DesktopUser::WindowOf("Dock");
        return window && window != MainWindow() && window->isActiveWindow();
      });
    };
    const auto is_back = [this] {
      return user_.WaitUntil(
          [] { return DesktopUser::WindowOf("Undock") == MainWindow() && VisibleWindows() == 1; });
    };
    ASSERT_TRUE(undock());
    user_.Click("Dock");
    ASSERT_TRUE(is_back());

    ASSERT_TRUE(undock());
    CloseFromOutside(DesktopUser::WindowOf("Dock")->winId());
    ASSERT_TRUE(is_back());
  }

  void SwitchesModeAndLanguage() {
    const auto is_dark = [] { return Screenshot().pixelColor(5, 5).lightness() < 128; };
    EXPECT_FALSE(is_dark());
    user_.Click("Dark");
    EXPECT_TRUE(user_.WaitUntil(is_dark));

    user_.Click("Deutsch");
    // From the asset index and from module.res, in the menus and on the open page.
    for (const char* text : {"ABLÄUFE", "Bilder", "Ein Fenster öffnen"})
      EXPECT_TRUE(user_.Sees(text)) << text;
  }

  void ClosesWithOtherWindowsOpen() {
    user_.Click("Legacy");
    ASSERT_TRUE(user_.Sees("Aligned to a corner of the gallery."));
    user_.Click("Abdocken");
    user_.Click("Frameless");
    ASSERT_TRUE(
        user_.WaitUntil([] { return VisibleWindows() == 4 && DesktopUser::WindowOf("Maximize"); }));

    CloseFromOutside(MainWindow()->winId());
    EXPECT_TRUE(user_.NoLongerSees("Kelmar"));
  }

  static QWidget* MainWindow() { return DesktopUser::WindowOf("Kelmar"); }
  static auto VisibleWindows() -> ptrdiff_t {
    return std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible);
  }
  static QImage Screenshot() {
    return MainWindow()->screen()->grabWindow(MainWindow()->winId()).toImage();
  }

  static bool Shows(zxui::Color color) {
    const QImage image = Screenshot().convertToFormat(QImage::Format_ARGB32);
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()),
                           image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::find(pixels, color.argb()) != pixels.end();
  }

  bool KeepsPainting() {
    user_.Pass(kFadeMs);
    const PaintCounter paints;
    return user_.WaitUntil([&] { return paints.count > 10; });
  }

  // To where it asks for no frame and paints nothing.
  bool ComesToRest() {
    return user_.WaitUntil([this] {
      clock_.Skip(kScrollbarWaitMs);
      user_.Pass(kFadeMs);
      const PaintCounter paints;
      user_.Pass(kFadeMs);
      return scheduler_.PendingCount() == 0 && paints.count == 0;
    });
  }

  ManualClock clock_;
  ManualScheduler scheduler_;
  DesktopUser user_{clock_};
};

TEST_F(GalleryTest, AUserGoesThroughAllOfIt) {
  const LogCapture log;
  {
    gallery::Host host;
    host.Open("layout");
    ASSERT_NO_FATAL_FAILURE(OpensEveryPage());
    ASSERT_NO_FATAL_FAILURE(Types());
    ASSERT_NO_FATAL_FAILURE(Scrolls());
    ASSERT_NO_FATAL_FAILURE(AnswersAnAlertAndGetsAToast());
    ASSERT_NO_FATAL_FAILURE(GetsAResultFromAnotherPage());
    ASSERT_NO_FATAL_FAILURE(OpensAndClosesWindows());
    ASSERT_NO_FATAL_FAILURE(DragsTheCard());
    ASSERT_NO_FATAL_FAILURE(UndocksAndDocks());
    ASSERT_NO_FATAL_FAILURE(SwitchesModeAndLanguage());
    ASSERT_NO_FATAL_FAILURE(ClosesWithOtherWindowsOpen());
  }
  EXPECT_EQ(VisibleWindows(), 0);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(GalleryProgramTest, ItEndsCleanlyWhenItsWindowIsClosed) {
  QProcess gallery;
  gallery.setProcessChannelMode(QProcess::MergedChannels);
  gallery.start(GALLERY, {"--page", "images", "--dark", "--german"});
  const QString window =
      RunXdotool({"search", "--sync", "--onlyvisible", "--name", "Kelmar Gallery"});
  CloseFromOutside(window.toULong());
  ASSERT_TRUE(gallery.waitForFinished());

  const std::string output = gallery.readAll().toStdString();
  EXPECT_EQ(gallery.exitStatus(), QProcess::NormalExit) << output;
  EXPECT_EQ(gallery.exitCode(), 0) << output;
  EXPECT_THAT(output, Not(testing::HasSubstr(" [1] ")));
}

}  // namespace
}  // namespace kelmar::test
