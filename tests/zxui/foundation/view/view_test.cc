/*
 * Checks the life of views in a tree: building, mounting, moving, hiding, detaching, freeing and
 * deletion, above all when listeners or callbacks do one of these in the middle of another. Spies
 * write their steps into one shared journal, so the order of steps across several views can be
 * compared as a list of lines. Taking the journal empties it, so a check sees only what happened
 * since the last one. Logged errors are captured alongside, because refused calls are reported
 * there.
 */
#include <thread>

#include "framework/zxui/foundation/animation/zx_update_transition.h"
#include "framework/zxui/foundation/modifier/zx_property_modifier_element.h"
#include "framework/zxui/foundation/reactive/zx_scope.h"
#include "framework/zxui/foundation/reactive/zx_value.h"
#include "framework/zxui/foundation/view/zx_debug_info.h"
#include "framework/zxui/foundation/view/zx_virtual_view.h"
#include "support/headless/headless_test.h"
#include "support/log_capture.h"

namespace zxui {
namespace {

using namespace kelmar::test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

// A container that writes down what happens to it.
class Spy : public VirtualView {
 public:
  // The base class is initialised before tag_, so the tag is copied into the modifier first and
  // moved only afterwards.
  Spy(Journal* journal, std::string tag, std::function<void()> content, ModifierObject modifier)
      : VirtualView(Tagged(tag, std::move(modifier)), std::move(content)),
        journal_(journal),
        tag_(std::move(tag)) {}
  // Spies write until they are deleted, so the journal must outlive them.
  ~Spy() override { Note("delete"); }

  using View::CancelPost;
  using View::DetachAndAsyncDestroyAllChildren;
  using View::DetachAndAsyncDestroyChild;
  using View::Post;
  using View::SetPropertyWithFlags;

  // What PerformUpdateProperty answers; false means that the view turns the new value down.
  bool accepts_changes = true;
  int measures = 0;

 private:
  void Note(const std::string& what) { journal_->push_back(tag_ + " " + what); }

  void OnMount() override { Note("mount"); }
  void OnChildrenMounted() override { Note("children mounted"); }
  void OnChildrenUnmounted() override { Note("children unmounted"); }
  void OnUnmount() override { Note("unmount"); }
  void OnDispose() override { Note("dispose"); }
  void OnHiddenAggregated(bool hidden) override { Note(hidden ? "hidden" : "shown"); }
  bool PerformUpdateProperty(const std::string& name, const Variant& value) override {
    Note(name + "=" + std::to_string(value.AsInteger()));
    return accepts_changes;
  }
  MeasureResult PerformMeasure(Measurables* children, const Constraints& constraints) override {
    ++measures;
    return VirtualView::PerformMeasure(children, constraints);
  }

  Journal* journal_;
  std::string tag_;
};

class ViewTest : public HeadlessTest {
 protected:
  Spy& MakeSpy(std::string tag, std::function<void()> content = {}, ModifierObject modifier = {}) {
    return ZXMake<Spy>(&journal_, std::move(tag), std::move(content), std::move(modifier));
  }
  // The cast is unchecked: the tag must name a spy that is in the tree now.
  Spy& spy(std::string_view tag) { return static_cast<Spy&>(*Find(tag)); }
  Journal TakeJournal() { return std::exchange(journal_, {}); }

  // Shows "parent" with the children "a" and "b", and forgets how they got there.
  void ShowFamily() {
    Show([&] { MakeSpy("parent", [&] { MakeSpy("a"), MakeSpy("b"); }); });
    journal_.clear();
  }

  Journal journal_;
  LogCapture log_;
};

TEST_F(ViewTest, ParentsMountBeforeAndUnmountAfterTheirChildren) {
  Show([&] { MakeSpy("parent", [&] { MakeSpy("child"); }); });
  EXPECT_THAT(TakeJournal(), ElementsAre("parent mount", "child mount", "child children mounted",
                                         "parent children mounted"));

  // Detach returns the subtree whole: the child stays under the parent but has lost its owner too.
  View* parent = Find("parent")->Detach();
  EXPECT_THAT(TakeJournal(), ElementsAre("child children unmounted", "child unmount",
                                         "parent children unmounted", "parent unmount"));
  EXPECT_EQ(parent->GetChildAt(0)->owner(), nullptr);

  ZXFree(parent);
  // Disposal goes from the parent down, deletion from the child up.
  EXPECT_THAT(TakeJournal(),
              ElementsAre("parent dispose", "child dispose", "child delete", "parent delete"));
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

TEST_F(ViewTest, TreeEditsReachThePlatformsLayers) {
  Show([] { Stack("stack", [] { Block("a", 1, 1), Block("b", 2, 2), Block("c", 3, 3); }); });
  const auto painted_widths = [&] {
    std::vector<double> widths;
    for (const Rect& rect : DrawnRects()) widths.push_back(rect.Width());
    return widths;
  };
  View& stack = *Find("stack");

  // Minus one stands for the last place.
  Find("a")->MoveTo(-1);
  EXPECT_THAT(ChildTags(stack), ElementsAre("b", "c", "a"));
  EXPECT_THAT(painted_widths(), ElementsAre(2, 3, 1));

  View* c = Find("c")->Detach(false);
  EXPECT_THAT(painted_widths(), ElementsAre(2, 1));
  // Here c goes before b and a, then d to index 2. That gives c, b, d, a, which are 3, 2, 4 and 1
  // wide.
  c->Attach(&stack, 0);
  Block("d", 4, 4).Attach(&stack, 2);
  EXPECT_THAT(painted_widths(), ElementsAre(3, 2, 4, 1));

  // One block is freed in the tree and one after it was detached; either way its layer must go.
  const size_t layers = native_root_.layers.size();
  ZXFree(Find("b"));
  ZXFree(Find("d")->Detach(false));
  EXPECT_THAT(painted_widths(), ElementsAre(3, 1));
  EXPECT_EQ(native_root_.layers.size(), layers - 2);
  EXPECT_EQ(Bounds(stack), Rect::FromLTWH(0, 0, 3, 3));
}

TEST_F(ViewTest, AViewKeptForLaterMayOutliveItsTree) {
  Show([] { Stack("stack", [] { Block("a", 5, 5); }); });
  // Taken out before the second Show replaces the tree; Attach without a parent then joins the
  // view being built.
  View* kept = Find("stack")->Detach(false);

  Show([&] { kept->Attach(); });

  EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(0, 0, 5, 5)));
}

TEST_F(ViewTest, MisuseIsLoggedAndChangesNothing) {
  ShowFamily();
  View& orphan = Block("orphan", 1, 1);

  Find("a")->Attach(&root());
  // With two children the places are 0 and 1, so 2 is refused. Freeing a view that has no parent
  // is no misuse and logs nothing.
  Find("a")->MoveTo(2);
  orphan.MoveTo(0);
  ZXFree(&orphan);

  EXPECT_THAT(log_.Errors(), ElementsAre("error:already has parent view, please check!",
                                         "error:invalid to index, please check!",
                                         "error:no parent view, please check!"));
  EXPECT_THAT(ChildTags(spy("parent")), ElementsAre("a", "b"));
}

// Values and trees belong to the GUI thread. What another thread tries is refused, and each call
// that it tried is named once.
TEST_F(ViewTest, ChangesFromAnotherThreadAreRefusedAndEachCallIsNamedOnce) {
  const ZXMutableValue<int> count(1);
  ZXValue<int> watched = count;
  int heard = 0;
  watched.AsObserver([&](int) { ++heard; });
  ShowFamily();
  View& a = *Find("a");
  View& parent = spy("parent");
  View* made = nullptr;
  std::thread([&] {
    // Both attempts make the same eight refused calls, yet the log below holds eight lines and not
    // sixteen.
    for (int attempt = 0; attempt < 2; ++attempt) {
      count.Set(2);
      count.SetIfNotEqual(3);
      a.MarkHidden(true);
      a.MoveTo(1);
      a.Detach();
      ZXFree(&a);
      const Scope<View> scope(&parent);
      // ZXMake still gives back a view here, but one without a parent that is never mounted, so
      // the journal stays empty.
      made = &MakeSpy("made elsewhere");
      made->Attach(&parent);
    }
  }).join();

  EXPECT_EQ(count.SnapshotValue(), 1);
  EXPECT_EQ(heard, 0);
  EXPECT_THAT(ChildTags(parent), ElementsAre("a", "b"));
  EXPECT_FALSE(a.HasViewTraits(ViewTraits::kHiddenAggregated));
  EXPECT_EQ(made->GetParentView(), nullptr);
  EXPECT_THAT(TakeJournal(), IsEmpty());
  const auto named = [](const char* call) { return HasSubstr(std::string(call) + " was called"); };
  EXPECT_THAT(log_.Errors(),
              ElementsAre(named("ZXMutableValue::Set"), named("ZXMutableValue::SetIfNotEqual"),
                          named("View::MarkHidden"), named("View::MoveTo"), named("View::Detach"),
                          named("ZXFree"), named("ZXMake"), named("View::Attach")));
  ZXFree(made);
}

TEST_F(ViewTest, AnAsyncDestroyedChildLeavesAtOnceAndIsDeletedInATask) {
  ShowFamily();

  spy("parent").DetachAndAsyncDestroyChild(Find("a"));
  EXPECT_THAT(TakeJournal(), ElementsAre("a children unmounted", "a unmount", "a dispose"));
  Settle();
  EXPECT_THAT(TakeJournal(), ElementsAre("a delete"));

  spy("parent").DetachAndAsyncDestroyAllChildren();
  // Frees the parent while b still waits for its task. The child is deleted with it, exactly once,
  // and the task must then find nothing to do.
  ZXFree(Find("parent"));
  EXPECT_EQ(std::ranges::count(TakeJournal(), "b delete"), 1);
  Settle();
  EXPECT_THAT(journal_, IsEmpty());
}

TEST_F(ViewTest, ChangesMadeWhileUnmountedArriveOnceWithTheMount) {
  const ZXMutableValue<int> level(0);
  Show([&] { MakeSpy("a", {}, Chain(std::make_unique<PropertyModifierElement>("level", level))); });
  View* view = Find("a")->Detach();
  journal_.clear();

  // The unmounted view hears of none of these; on mounting it gets only the last value, between
  // its own mount and the note that its children are mounted.
  for (int value : {1, 2, 3}) level.Set(value);
  EXPECT_THAT(journal_, IsEmpty());
  view->Attach(&root());

  EXPECT_THAT(journal_, ElementsAre("a mount", "a level=3", "a children mounted"));
}

TEST_F(ViewTest, PropertyFlagsDecideWhatAnAcceptedChangeCosts) {
  const ZXMutableValue<int> size(0), look(0);
  ShowFamily();
  Spy& view = spy("a");
  view.SetPropertyWithFlags("size", size, PropertyFlags::kRemeasure);
  view.SetPropertyWithFlags("look", look, PropertyFlags::kRedraw);
  // Counting starts after the properties are set up, so only the changes below show.
  view.measures = 0;
  native_root_.calls = {};

  look.Set(1);
  Settle();
  EXPECT_EQ(view.measures, 0);
  EXPECT_EQ(native_root_.calls.layers_redrawn, 1);

  size.Set(1);
  Settle();
  EXPECT_EQ(view.measures, 1);

  // A refused change asks for no layout, whatever its flag.
  view.accepts_changes = false;
  size.Set(2);
  look.Set(2);
  EXPECT_FALSE(native_root_.layout_pending);
}

TEST_F(ViewTest, HidingReachesParentsFirstAndSkipsWhatWasHiddenAlready) {
  ShowFamily();
  Find("b")->MarkHidden(true);
  journal_.clear();

  // The view b was hidden by itself before, so nothing changes for it and it notes nothing.
  Find("parent")->MarkHidden(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("parent hidden", "a hidden"));

  std::vector<bool> heard;
  // A new listener hears the present state at once, here true, before the false that showing the
  // parent brings.
  Find("a")->OnEvent(ViewEvent::kHiddenAggregated, [&](View*, const Variant* hidden, Variant*) {
    heard.push_back(hidden->AsBoolean());
  });
  Find("parent")->MarkHidden(false);
  EXPECT_THAT(TakeJournal(), ElementsAre("parent shown", "a shown"));
  EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(ViewTest, TransitionsRunWhileShownAndSnapWhenAnAncestorIsHidden) {
  const ZXMutableValue<double> target(0);
  auto transition = UpdateTransition::Create(target);
  // Taken before the transition is moved into the block below.
  const ZXValue<double> value =
      transition->AnimateDoubleAsObservable([](const Variant& state) { return state; }, 1000);
  Show([&] { Stack("parent", [&] { Block("a", 1, 1).AnimateWith(std::move(transition)); }); });
  // Strictly between the ends: after 100 of 1000 the value has left its start but not arrived.
  // Hiding the parent must then bring it to the target with no time passing.
  const auto under_way = testing::AllOf(testing::Gt(0), testing::Lt(100));

  target.Set(100);
  Advance(100);
  EXPECT_THAT(value.SnapshotValue(), under_way);
  Find("parent")->MarkHidden(true);
  EXPECT_EQ(value.SnapshotValue(), 100);

  Find("parent")->MarkHidden(false);
  target.Set(0);
  Advance(100);
  EXPECT_THAT(value.SnapshotValue(), under_way);
}

TEST_F(ViewTest, AttachedIsStickyWhileMountedAndCanBeIntercepted) {
  ShowFamily();
  View& view = *Find("a");
  Journal events;
  view.OnAttached([&](View*, const Variant*) { events.push_back("attached"); });
  view.OnDetached([&](View*) { events.push_back("detached"); });
  view.Detach();
  // The first listener was called on the spot because the view was mounted; this one is added to a
  // detached view and waits for Attach.
  view.OnAttached([&](View*, const Variant*) { events.push_back("late"); });
  view.Attach(&root());
  EXPECT_THAT(events, ElementsAre("attached", "detached", "attached", "late"));

  events.clear();
  // The interceptor takes the place of the detached listener, which stays silent when the tree
  // closes.
  view.OnInterceptDetachEvent([&](Variant*, Variant*, auto) { events.push_back("swallowed"); });
  Close();
  EXPECT_THAT(events, ElementsAre("swallowed"));
}

TEST_F(ViewTest, ListenersMayFreeViewsInTheMiddleOfAMountOrAMeasure) {
  Show([&] {
    MakeSpy("parent", [&] {
      // This child goes during the mount, and c during its own measure. The walk over the siblings
      // must go on regardless: b is still mounted and d still drawn.
      MakeSpy("a").OnAttached([](View* self, const Variant*) { ZXFree(self); });
      MakeSpy("b");
      Block("c", 9, 9).on_measure = [&] { ZXFree(Find("c")); };
      Block("d", 4, 4);
    });
  });

  EXPECT_THAT(ChildTags(spy("parent")), ElementsAre("b", "d"));
  EXPECT_NE(Find("b")->owner(), nullptr);
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(0, 0, 4, 4)));
}

// As a pager does that builds a page while it is measured: the measure goes on into a subtree that
// a listener took out of the tree, and a view made there has never had an owner.
TEST_F(ViewTest, AViewMadeOutsideTheTreeInTheMiddleOfAMeasureMayFreeItselfThere) {
  View* taken_out = nullptr;
  Show([&] {
    MakeSpy("parent", [&] {
      Block("a", 9, 9);
      MakeSpy("b");
    });
  });
  auto& a = static_cast<BlockView&>(*Find("a"));
  a.on_measure = [&] {
    // Only the first measure takes b out; a later one changes nothing.
    if (taken_out) return;
    taken_out = Find("b")->Detach(false);
    const Scope<View> inside(taken_out);
    // Built under the detached b, this block has no owner when it is measured. It is the only
    // child there, so its callback frees the block itself.
    Block("c", 4, 4).on_measure = [&] { ZXFree(taken_out->GetChildAt(0)); };
  };
  // New constraints make the pass measure again, now with the callback in place.
  SetConstraints({0, 700, 0, 500});
  Settle();

  ASSERT_NE(taken_out, nullptr);
  EXPECT_EQ(taken_out->GetChildrenCount(), 0u);
  ZXFree(taken_out);
  EXPECT_THAT(DrawnRects(), ElementsAre(Rect::FromLTWH(0, 0, 9, 9)));
}

// A callback of a pass frees a view, whose deletion waits for the end of the pass, and goes on to
// build under it. What it builds there joins a view that has freed its children already; it goes
// when that view is deleted, and does not outlive it pointing at it.
TEST_F(ViewTest, AViewBuiltUnderAFreedParentGoesWithIt) {
  Show([&] { MakeSpy("parent", [&] { Block("a", 9, 9); }); });
  auto& a = static_cast<BlockView&>(*Find("a"));
  base::WeakRef<View> late;
  a.on_measure = [&] {
    View* parent = a.GetParentView();
    ZXFree(parent);
    const Scope<View> building(parent);
    // Held weakly, so the check can see the deletion without keeping the view alive or touching
    // it.
    late = Block("late", 4, 4).AsWeak();
  };
  SetConstraints({0, 700, 0, 500});
  Settle();
  EXPECT_FALSE(late);
  EXPECT_EQ(Find("parent"), nullptr);
}

TEST_F(ViewTest, AViewTakenOutAgainWhileItIsAttachedStaysOutOfTheTree) {
  Show([&] { MakeSpy("parent"); });
  // Because the parent is hidden, attaching the child fires its listener inside Attach, and the
  // listener takes the child out again before Attach returns.
  spy("parent").MarkHidden(true);
  Spy& child = MakeSpy("child");
  child.OnEvent(ViewEvent::kHiddenAggregated,
                [](View* self, const Variant*, Variant*) { self->Detach(false); });

  child.Attach(Find("parent"));
  EXPECT_EQ(child.GetParentView(), nullptr);
  EXPECT_EQ(child.owner(), nullptr);
  ZXFree(&child);
}

// A view freed while one of its children leaves it takes that child out on its way; the child's
// listeners run then and may still reach the view, which has left its own parent by then. Attached
// anywhere, it would be deleted while its new parent lists it.
TEST_F(ViewTest, AViewThatIsBeingFreedStaysOutOfEveryTree) {
  Show([&] {
    MakeSpy("parent", [&] {
      MakeSpy("v", [&] { MakeSpy("c", [&] { MakeSpy("d"); }); });
      MakeSpy("q");
    });
  });
  const base::WeakRef<View> v = Find("v")->AsWeak();
  View* q = Find("q");
  // Detaching c tells d first. This listener frees v, which takes c out in turn; the listener of c
  // then tries to attach v to q and must be refused. A listener may also run when v is gone
  // already, hence the check of the weak reference.
  Find("d")->OnDetached([&](View*) {
    if (v) ZXFree(v.get());
  });
  Find("c")->OnDetached([&](View*) {
    if (v) v->Attach(q);
  });

  Find("c")->Detach(false);
  EXPECT_FALSE(v);
  EXPECT_EQ(q->GetChildrenCount(), 0u);
  EXPECT_THAT(ChildTags(spy("parent")), ElementsAre("q"));
}

TEST_F(ViewTest, ContentMayFreeItsViewWhileItIsBuilt) {
  std::string built;
  Show([&] {
    // The text lives in the closure, so reading it after ZXFree shows that the running content is
    // kept until it returns.
    MakeSpy("parent", [&, text = std::string(40, 'x')] {
      Block("child", 1, 1);
      ZXFree(Scope<View>::Current());
      built = text;
    });
  });
  EXPECT_EQ(built, std::string(40, 'x'));
  EXPECT_EQ(Find("parent"), nullptr);
  EXPECT_THAT(DrawnRects(), IsEmpty());
}

TEST_F(ViewTest, PostedTasksEndWithTheirViewAndMayFreeIt) {
  ShowFamily();
  Journal ran;
  Spy& view = spy("a");
  view.CancelPost(view.Post([&] { ran.push_back("cancelled"); }));
  // Due at 20, but the task due at 10 frees the view, and its waiting tasks go with it.
  view.Post([&] { ran.push_back("too late"); }, 20);
  view.Post(
      [&, text = std::string(40, 'x')] {
        // The text is read after this, so the running task must keep its own closure alive.
        ZXFree(&view);
        ran.push_back(text);
      },
      10);

  Advance(30);

  EXPECT_THAT(ran, ElementsAre(std::string(40, 'x')));
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

TEST_F(ViewTest, TheNearestEnvironmentWins) {
  const auto holding = [](int value) {
    return ZXEnvironmentObject().With(ZXEnvironmentItem::Of(std::make_shared<int>(value)));
  };
  Show(
      [&] {
        Block("outer", 1, 1);
        ZXMake<VirtualView>(
            ModifierObject(), [] { Block("inner", 1, 1); }, holding(2));
      },
      holding(1));

  EXPECT_EQ(*Find("outer")->EnvironmentGet<int>(), 1);
  EXPECT_EQ(*Find("inner")->EnvironmentGet<int>(), 2);
  // With false the search does not go up to the container, which holds the 2, so nothing is found.
  EXPECT_EQ(Find("inner")->EnvironmentGet<int>(false), nullptr);
}

TEST_F(ViewTest, TheInspectorRecordDescribesTheSubtree) {
  Show([] {
    Stack("stack", [] {
      Block("a", 1, 1);
      ModifierObject names;
      for (const char* name : {"first", "second"}) {
        names.Then(std::make_unique<PropertyModifierElement>("name", Variant(name)));
      }
      Block("named", 1, 1, std::move(names));
    });
  });

  const Variant info = Find("stack")->GetInspectorInfo();

  EXPECT_EQ(info.GetString("class"), "zxui::VirtualView");
  ASSERT_EQ(info.Get("children").Size(), 2u);
  const Variant& child = info.Get("children").AsArray()[0];
  EXPECT_EQ(child.Get("semantics_properties").GetString("tag_name"), "a");
  // A view that is given a name is listed under the first one.
  EXPECT_EQ(info.Get("children").AsArray()[1].GetString("class"), "first");
}

TEST(DebugInfoTest, NamesTheFileAndTheLine) {
  // Only the last part of the path is kept.
  EXPECT_EQ(DebugInfo("src/ui/page.cc", 42).ToSourceLocationString(), "page.cc:42");
}

}  // namespace
}  // namespace zxui
