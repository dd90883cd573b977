/*
 * Takes one gallery host through a long session of keyboard and mouse input, then runs the gallery
 * as a program of its own and closes it. The steps of GalleryTest share the host and build on each
 * other: some use the page that the step before left open, and the last ones expect German labels.
 * Their order in the test at the end therefore matters. Most checks read the semantics through
 * DesktopUser; colours and dark mode are read from screenshots, and rest or motion from counted
 * paint events.
 */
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
// More than the gallery's windows have controls, with the lazy list's items.
constexpr size_t kMostTabStops = 90;

// Counts the paint events of the whole application from its construction on. As a filter on qApp
// it sees the events of every widget, and returning false lets them through. Qt drops the filter
// when the counter is destroyed.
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
    // Fails when a page is added to the gallery but not to the table, as the loop below would pass
    // over it unnoticed.
    ASSERT_EQ(std::size(kGalleryPages), gallery::Host::PageNames().size());
    for (const GalleryPage& page : kGalleryPages) {
      user_.Click(page.title);
      ASSERT_TRUE(user_.Sees(page.landmark)) << page.title;
      EXPECT_TRUE(page.animates ? KeepsPainting() : ComesToRest()) << page.title;
    }
  }

  // Tabs until the control with that text holds the focus, or once round all of them in vain.
  bool TabTo(const std::string& text) {
    // The focus is read before each press, so a control that holds it already costs no key.
    for (size_t stop = 0; stop < kMostTabStops && DesktopUser::Focused() != text; ++stop)
      user_.Press("Tab");
    return DesktopUser::Focused() == text;
  }

  // The stops of the Tab key from the focus on, once round.
  std::vector<std::string> TabRound() {
    // Stops are told apart by their text alone. The round ends when the first text comes back,
    // which leaves the focus where it started; the text at the start must therefore be unique
    // among the stops.
    std::vector<std::string> stops{DesktopUser::Focused()};
    for (user_.Press("Tab"); DesktopUser::Focused() != stops.front(); user_.Press("Tab")) {
      stops.push_back(DesktopUser::Focused());
      // Ends a round that never returns to its start, for instance when that control has gone.
      if (stops.size() > kMostTabStops) break;
    }
    return stops;
  }

  // Must run before the steps that press these controls, since it expects the counters to read
  // "Clicks: 0".
  void ReachesEveryControlByTab() {
    // Page titles and the mode and language controls, which must be within reach of Tab from each
    // page below. The matchers ignore the order and any further stops.
    const std::vector<std::string> kShared = {"Layout", "Images",  "Windows", "Light",
                                              "Dark",   "English", "Deutsch"};
    const std::pair<const char*, std::vector<std::string>> kControls[] = {
        {"State", {"Next", "Clicks: 0", "Shuffle"}},
        // A field reads as its value, or as its placeholder while it is empty.
        {"Text",
         {"Spans can be bold, large, a picture or a link. Clicks: 0", "Your name",
          "\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF", "Six digits", "Two lines,\nso far"}},
        {"Images", {"Capture"}},
        {"Controls", {"More", "Less", "First", "Last"}},
        {"Input", {"Toggle", "First", "Second", "Third"}},
        {"Lazy lists", {"1", "2", "3"}},
        {"Dialogs", {"Delete the draft", "Save"}},
        {"Navigation", {"Choose a colour"}},
        {"Windows", {"Frameless", "Card", "Legacy", "Undock"}}};
    for (const auto& [page, controls] : kControls) {
      ASSERT_TRUE(TabTo(page)) << page;
      user_.Press("space");
      const std::vector<std::string> stops = TabRound();
      EXPECT_THAT(stops, testing::IsSupersetOf(kShared)) << page;
      EXPECT_THAT(stops, testing::IsSupersetOf(controls)) << page;
    }
  }

  void OperatesControlsByKeyboard() {
    // Opens a page with keys alone: Tab to its title, space, then wait for its landmark. False if
    // either cannot be reached.
    const auto opens = [this](const char* title, const char* landmark) {
      if (!TabTo(title)) return false;
      user_.Press("space");
      return user_.Sees(landmark);
    };
    for (const GalleryPage& page : kGalleryPages)
      ASSERT_TRUE(opens(page.title, page.landmark)) << page.title;

    ASSERT_TRUE(opens("State", "Branches"));
    ASSERT_TRUE(TabTo("Clicks: 0"));
    user_.Press("space");
    EXPECT_TRUE(user_.Sees("Clicks: 1"));

    // The link of a rich text, whose label reads the count after it.
    ASSERT_TRUE(opens("Text", "Rich text"));
    // The label includes the count, so the text to look for changes with each press. Return takes
    // it from 0 to 1 and space from 1 to 2, with the focus staying on the link.
    ASSERT_TRUE(TabTo("Spans can be bold, large, a picture or a link. Clicks: 0"));
    user_.Press("Return");
    EXPECT_TRUE(user_.Sees("Spans can be bold, large, a picture or a link. Clicks: 1"));
    user_.Press("space");
    EXPECT_TRUE(user_.Sees("Spans can be bold, large, a picture or a link. Clicks: 2"));

    ASSERT_TRUE(opens("Controls", "Pager"));
    ASSERT_TRUE(TabTo("Last"));
    user_.Press("Return");
    EXPECT_TRUE(user_.Sees("Page 4"));

    ASSERT_TRUE(opens("Input", "Double tap"));
    ASSERT_TRUE(TabTo("Toggle"));
    user_.Press("space");
    EXPECT_TRUE(user_.WaitUntil([] { return DesktopUser::IsChecked("Toggle"); }));

    ASSERT_TRUE(opens("Lazy lists", "Item 1"));
    ASSERT_TRUE(TabTo("1"));
    // Other views may show "1" as well, so the test is for one fewer and not for none: if two show
    // it before, one must remain.
    const int ones = DesktopUser::CountOf("1");
    user_.Press("Return");
    EXPECT_TRUE(user_.WaitUntil([&] { return DesktopUser::CountOf("1") == ones - 1; }));

    ASSERT_TRUE(opens("Navigation", "The result"));
    ASSERT_TRUE(TabTo("Choose a colour"));
    user_.Press("Return");
    ASSERT_TRUE(TabTo("Amber"));
    user_.Press("space");
    ASSERT_TRUE(user_.Sees("The result"));
    // The chosen colour is looked for in the pixels, and may be painted some frames after the text
    // is back.
    EXPECT_TRUE(user_.WaitUntil([] { return Shows(gallery::kAmber) && !Shows(gallery::kRose); }));

    ASSERT_TRUE(TabTo("Dark"));
    user_.Press("space");
    EXPECT_TRUE(user_.WaitUntil([] { return DesktopUser::IsChecked("Dark"); }));
    // Light, and English below, are restored because later steps look for English labels and
    // SwitchesModeAndLanguage starts by expecting a light window.
    ASSERT_TRUE(TabTo("Light"));
    user_.Press("space");
    EXPECT_TRUE(user_.WaitUntil([] { return DesktopUser::IsChecked("Light"); }));
    ASSERT_TRUE(TabTo("Deutsch"));
    user_.Press("space");
    EXPECT_TRUE(user_.Sees("Bilder"));
    ASSERT_TRUE(TabTo("English"));
    user_.Press("Return");
    EXPECT_TRUE(user_.Sees("Images"));
  }

  // Answers the alert twice: first with Escape, which must keep the draft, then by checking the
  // box and deleting it.
  void AnswersAnAlertByKeyboard() {
    ASSERT_TRUE(TabTo("Dialogs"));
    user_.Press("space");
    ASSERT_TRUE(TabTo("Delete the draft"));
    user_.Press("Return");
    ASSERT_TRUE(user_.Sees("Delete the draft?"));
    // It takes the focus on the answer that changes nothing, and keeps it among its controls.
    EXPECT_TRUE(user_.WaitUntil([] { return DesktopUser::Focused() == "Cancel"; }));
    EXPECT_THAT(TabRound(), testing::ElementsAre("Cancel", "Delete", "Keep a copy"));
    // TabRound ended on "Cancel", the first stop, so one step back must wrap round to the last.
    user_.Press("shift+Tab");
    EXPECT_EQ(DesktopUser::Focused(), "Keep a copy");
    user_.Press("Escape");
    EXPECT_TRUE(user_.Sees("The draft was kept."));
    EXPECT_TRUE(user_.NoLongerSees("Delete the draft?"));

    ASSERT_TRUE(TabTo("Delete the draft"));
    user_.Press("space");
    // The next shift+Tab counts from "Cancel", so the focus has to be there first.
    ASSERT_TRUE(user_.WaitUntil([] { return DesktopUser::Focused() == "Cancel"; }));
    user_.Press("shift+Tab");
    user_.Press("space");
    EXPECT_TRUE(user_.WaitUntil([] { return DesktopUser::IsChecked("Keep a copy"); }));
    ASSERT_TRUE(TabTo("Delete"));
    user_.Press("Return");
    EXPECT_TRUE(user_.Sees("The draft was deleted, and a copy kept."));
  }

  void WorksAWindowByKeyboard() {
    ASSERT_TRUE(TabTo("Windows"));
    user_.Press("space");
    ASSERT_TRUE(TabTo("Frameless"));
    user_.Press("space");
    ASSERT_TRUE(user_.WaitUntil([] {
      const QWidget* window = DesktopUser::WindowOf("Maximize");
      // Keys go to the active window, and Focused reads that one alone, so TabTo would search the
      // wrong window before this holds.
      return window && window != MainWindow() && window->isActiveWindow();
    }));
    ASSERT_TRUE(TabTo("Maximize"));
    user_.Press("Return");
    EXPECT_TRUE(user_.Sees("Restore"));
    // The same button now reads "Restore" and still has the focus, so a second Return undoes the
    // first.
    user_.Press("Return");
    EXPECT_TRUE(user_.Sees("Maximize"));
    ASSERT_TRUE(TabTo("Close"));
    user_.Press("space");
    EXPECT_TRUE(user_.NoLongerSees("Close"));
  }

  void Types() {
    user_.Click("Text");
    user_.Click("Your name");
    user_.Type("Ada");
    EXPECT_TRUE(user_.Sees("Ada"));
    user_.Click("Six digits");
    // The field drops the x and stops at six digits: 12, then 3456, while 7 and 8 are refused.
    user_.Type("12x345678");
    EXPECT_TRUE(user_.Sees("123456"));
  }

  void Scrolls() {
    user_.Click("Lazy lists");
    // The wheel acts on what lies under the pointer, so the pointer must be over the list.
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
    // The texts are awaited in the order in which they come, and the last wait sees the message
    // leave by itself.
    EXPECT_TRUE(user_.Sees("Saving…"));
    EXPECT_TRUE(user_.Sees("Saved."));
    EXPECT_TRUE(user_.NoLongerSees("Saved."));
  }

  void GetsAResultFromAnotherPage() {
    user_.Click("Navigation");
    ASSERT_TRUE(user_.Sees("The result"));
    // Makes sure that teal found later comes from the choice below.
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
      // Each window must be gone before the next opens, or "Close" could be found in the old one.
      ASSERT_TRUE(user_.NoLongerSees("Close")) << kind;
    }
  }

  // By the text on it, which is no title bar: the card is all that there is to hold.
  void DragsTheCard() {
    // Relies on the Windows page that OpensAndClosesWindows left open.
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
      // Reckoned from the starting point each time: offsets of (30, 20), (60, 40) and (90, 60).
      // The pass after each move lets the card follow before the next.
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
        // Texts must match in full, so "Dock" finds neither "Undock" nor "Docking".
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
    // Closing the undocked window from outside must bring its content back just as its button
    // does.
    CloseFromOutside(DesktopUser::WindowOf("Dock")->winId());
    ASSERT_TRUE(is_back());
  }

  void SwitchesModeAndLanguage() {
    // Lightness runs from 0 to 255, and one pixel near the window's corner stands for the whole
    // background.
    const auto is_dark = [] { return Screenshot().pixelColor(5, 5).lightness() < 128; };
    EXPECT_FALSE(is_dark());
    user_.Click("Dark");
    EXPECT_TRUE(user_.WaitUntil(is_dark));

    // The language stays German from here on, which is why ClosesWithOtherWindowsOpen clicks
    // "Abdocken".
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
    // The gallery, the legacy window, the undocked one and the frameless one make four.
    ASSERT_TRUE(
        user_.WaitUntil([] { return VisibleWindows() == 4 && DesktopUser::WindowOf("Maximize"); }));

    CloseFromOutside(MainWindow()->winId());
    EXPECT_TRUE(user_.NoLongerSees("Kelmar"));
  }

  // Known by its text, so this is null once the window no longer shows it.
  static QWidget* MainWindow() { return DesktopUser::WindowOf("Kelmar"); }
  static auto VisibleWindows() -> ptrdiff_t {
    return std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible);
  }
  static QImage Screenshot() {
    return MainWindow()->screen()->grabWindow(MainWindow()->winId()).toImage();
  }

  // Looks for an exact match of all four channels, so blended edges do not count. The conversion
  // makes each pixel one QRgb, without which the span would misread the buffer.
  static bool Shows(zxui::Color color) {
    const QImage image = Screenshot().convertToFormat(QImage::Format_ARGB32);
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()),
                           image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::find(pixels, color.argb()) != pixels.end();
  }

  bool KeepsPainting() {
    // Lets the paints that come from opening the page go by before counting starts.
    user_.Pass(kFadeMs);
    const PaintCounter paints;
    return user_.WaitUntil([&] { return paints.count > 10; });
  }

  // To where it asks for no frame and paints nothing.
  bool ComesToRest() {
    return user_.WaitUntil([this] {
      // One skip in place of the 313 frames that Pass would need for 5000 ms.
      clock_.Skip(kScrollbarWaitMs);
      user_.Pass(kFadeMs);
      // A new counter for each attempt, so that paints of an earlier one do not spoil it. It
      // watches 38 frames, as 600 ms round up to 608.
      const PaintCounter paints;
      user_.Pass(kFadeMs);
      return scheduler_.PendingCount() == 0 && paints.count == 0;
    });
  }

  // Declared before `user_`, which keeps a reference to it.
  ManualClock clock_;
  ManualScheduler scheduler_;
  DesktopUser user_{clock_};
};

TEST_F(GalleryTest, AUserGoesThroughAllOfIt) {
  // Outlives the host, so that errors logged while the host is torn down count too.
  const LogCapture log;
  {
    gallery::Host host;
    host.Open("layout");
    // An ASSERT inside a step leaves that step alone; this wrapper makes it end the test, as the
    // later steps could not go on from there.
    ASSERT_NO_FATAL_FAILURE(OpensEveryPage());
    ASSERT_NO_FATAL_FAILURE(ReachesEveryControlByTab());
    ASSERT_NO_FATAL_FAILURE(OperatesControlsByKeyboard());
    ASSERT_NO_FATAL_FAILURE(AnswersAnAlertByKeyboard());
    ASSERT_NO_FATAL_FAILURE(WorksAWindowByKeyboard());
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
  // Checked after the host is gone: closing the main window and ending the host must leave none of
  // the other three on show.
  EXPECT_EQ(VisibleWindows(), 0);
  EXPECT_THAT(log.Errors(), IsEmpty());
  // Every page settles within the pass that lays it out.
  EXPECT_THAT(log.Lines(base::log::Level::kInfo),
              testing::Not(testing::Contains(testing::HasSubstr("Too many traversal"))));
}

TEST(GalleryProgramTest, ItEndsCleanlyWhenItsWindowIsClosed) {
  QProcess gallery;
  // Puts standard error into the same output, which is searched below and printed when a check
  // fails.
  gallery.setProcessChannelMode(QProcess::MergedChannels);
  gallery.start(GALLERY, {"--page", "images", "--dark", "--german"});
  // With --sync the search waits until the window is there, so the close cannot come too early.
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
