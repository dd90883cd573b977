/*
 * Builds small trees of named targets and checks where focus ends after Tab, arrow moves,
 * requests, captures and removals. A target made through Named reports its focus events to the
 * fixture, which keeps the current holder's name in focused_; a test acts through a
 * FocusRequester, the FocusManager or a key press and then reads that name. Requesters are kept by
 * name for the whole test, so a name means the same requester even after Show has built a new
 * tree. Where the order of events matters, a test notes them and compares the Journal.
 */
#include <map>

#include "framework/zxui/foundation/focus/focus_manager.h"
#include "framework/zxui/foundation/focus/zx_beyond_bounds_layout.h"
#include "framework/zxui/foundation/view/zx_concrete_view.h"
#include "framework/zxui/foundation/view/zx_owner.h"
#include "framework/zxui/ui/layout/zx_column.h"
#include "support/headless/input_test.h"
#include "support/log_capture.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using Direction = FocusDirection;

class FocusTest : public InputTest {
 protected:
  // Makes the requester at the first use of a name and returns the stored one afterwards, so a
  // test may refer to a target that is not built yet.
  const std::shared_ptr<FocusRequester>& Requester(const std::string& name) {
    return requesters_.try_emplace(name, FocusRequester::Create()).first->second;
  }

  // What comes before a target that is known by `name`.
  Modifier Named(const std::string& name, Modifier chain = {}) {
    return chain.FocusRequester(Requester(name))
        .OnFocusEvent([this, name](const FocusState& state) {
          // A loss clears the name only while it is still this target's. If the next target
          // reports its gain before this one reports its loss, the newer name stays.
          if (state.IsFocused()) {
            focused_ = name;
          } else if (focused_ == name) {
            focused_.clear();
          }
        });
  }

  // FocusTarget goes last, behind `chain`, the requester and the observer. The arrow tests count
  // with the size of 20 by 20.
  View& Target(const std::string& name, Modifier chain = {}) {
    return Block(name, 20, 20, Named(name, std::move(chain)).FocusTarget());
  }
  void TargetAt(const std::string& name, double x, double y) {
    At(x, y, [&] { Target(name); });
  }
  static Modifier With(const FocusProperties& properties) {
    return Modifier().FocusProperties(properties);
  }

  bool Focus(const std::string& name) {
    Settle();
    return Requester(name)->RequestFocus();
  }
  FocusManager& manager() { return FocusManager::Of(&root()); }

  // Where a move from `from` ends.
  std::string Move(const std::string& from, Direction direction) {
    EXPECT_TRUE(Focus(from));
    manager().MoveFocus(direction);
    return focused_;
  }

  // The targets that so many presses of Tab visit.
  std::string Tab(int count, KeyModifiers modifiers = KeyModifiers::kNone) {
    std::string visited;
    for (int i = 0; i < count; ++i) {
      PressKey(KeyCode::kTab, modifiers);
      visited += focused_;
    }
    return visited;
  }

  std::string focused_;

 private:
  std::map<std::string, std::shared_ptr<FocusRequester>> requesters_;
};

TEST_F(FocusTest, TabWalksTheEligibleTargetsInPlacementOrderAndWraps) {
  Show([&] {
    Target("a");
    Stack(
        "group",
        [&] {
          Target("b");
          Target("c");
        },
        Modifier().FocusGroup());
    Target("hidden").MarkHidden(true);
    Block("empty", 0, 20, Named("empty").FocusTarget());
    Block("off", 20, 20, Named("off").Focusable(false));
    Target("skipped", With(FocusProperties().SetSkipTraversal(true)));
    Stack(
        "parent", [&] { Target("e"); }, Named("d").FocusTarget());
  });
  EXPECT_FALSE(PressKey(KeyCode::kTab)) << "the root widget has no focus yet";
  native_root_.RequestFocus();
  EXPECT_EQ(Tab(7), "abcdeab");
  EXPECT_EQ(Tab(6, KeyModifiers::kShift), "aedcba");
  // Focus is on a, which now stands behind the group. The order has become b, c, a, d, e, so five
  // presses go on with d and e and wrap to b, c and a.
  Find("a")->MoveTo(1);
  EXPECT_EQ(Tab(5), "debca");
}

TEST_F(FocusTest, AncestorsHearThatFocusIsInsideThem) {
  const auto noting = [&](const std::string& name) {
    return Modifier().OnFocusEvent([=, this](const FocusState& state) {
      Note(name + (state.IsFocused() ? "+" : state.HasFocus() ? "~" : "-"));
    });
  };
  Show([&] {
    Stack(
        "parent",
        [&] {
          Target("a", noting("a"));
          Target("b", noting("b"));
        },
        noting("p").FocusTarget());
    Target("c", noting("c"));
  });
  Focus("a");
  EXPECT_EQ(Journal(), "p~ a+");
  Focus("b");
  // The parent is silent, as focus moves between two of its children and its own state stays the
  // same.
  EXPECT_EQ(Journal(), "a- b+");
  PressKey(KeyCode::kBack);
  EXPECT_EQ(Journal(), "b- p+");
  Focus("c");
  EXPECT_EQ(Journal(), "p- c+");
  native_root_.ClearFocus();
  EXPECT_EQ(Journal(), "c-");
}

TEST_F(FocusTest, AKeyIsPreviewedOnTheWayDownAndHandledOnTheWayUp) {
  std::string consumer;
  const auto keys = [&](const std::string& name) {
    const auto handler = [&](const std::string& step) {
      return [&, step](const KeyEvent&) { return Noting(step, step == consumer)(); };
    };
    return Modifier().OnPreviewKeyEvent(handler("preview-" + name)).OnKeyEvent(handler(name));
  };
  Show([&] {
    Stack(
        "outer",
        [&] {
          Target("a", keys("inner"));
          Target("b");
        },
        keys("outer"));
  });
  const auto tab = [&](const std::string& consumed_by) {
    consumer = consumed_by;
    Focus("a");
    Send(KeyEvent{.key_code = KeyCode::kTab});
    return Journal() + " > " + focused_;
  };
  // A consumed preview stops the key before it reaches the target. Tab moves focus just in the
  // last case, where no handler takes the key.
  EXPECT_EQ(tab("preview-outer"), "preview-outer > a");
  EXPECT_EQ(tab("outer"), "preview-outer preview-inner inner outer > a");
  EXPECT_EQ(tab("none"), "preview-outer preview-inner inner outer > b");
}

TEST_F(FocusTest, ATargetBelowADeactivatedOneCanBeFocusedAndGetsKeys) {
  const ZXMutableValue<bool> enabled(false);
  Show([&] {
    Stack(
        "off", [&] { Target("a", Modifier().OnKeyDown(Noting("key"))); },
        Modifier().Focusable(enabled));
    Target("b");
  });
  ASSERT_TRUE(Focus("a"));
  PressKey(KeyCode::kA);
  // Activating the parent while its child holds focus must leave the focus and the keys with the
  // child.
  enabled.Set(true);
  PressKey(KeyCode::kA);
  EXPECT_EQ(Journal(), "key key");
  EXPECT_EQ(Tab(1), "b");
}

TEST_F(FocusTest, ArrowMovesPreferTheBeamThenTheWeightedDistance) {
  Show([&] {
    TargetAt("source", 200, 200);
    TargetAt("near-right", 225, 230);
    TargetAt("beam-right", 500, 205);
    TargetAt("beam-down", 200, 500);
    TargetAt("steep-left", 170, 140);    // 13 * 10^2 + 60^2
    TargetAt("shallow-left", 160, 230);  // 13 * 20^2 + 30^2
    TargetAt("beam-up", 200, 130);
  });
  EXPECT_EQ(Move("source", Direction::Right), "beam-right");
  // Neither left target overlaps the source's rows, so weight decides: 13 times the squared gap
  // plus the squared distance between centres gives 4900 for steep-left and 6100 for shallow-left.
  EXPECT_EQ(Move("source", Direction::Left), "steep-left");
  // By weight steep-left would win here, with 13 * 40^2 + 30^2 = 21700 against 13 * 50^2 = 32500,
  // so this shows that the beam comes first.
  EXPECT_EQ(Move("source", Direction::Up), "beam-up");
  // The beam does not win at any distance in a vertical move: near-right ends at 250, long before
  // beam-down starts at 500. The same lead does not help near-right in the move to the right.
  EXPECT_EQ(Move("source", Direction::Down), "near-right") << "it lies wholly nearer";
  EXPECT_EQ(Move("beam-right", Direction::Right), "beam-right") << "arrows do not wrap";
}

TEST_F(FocusTest, AnArrowMoveLeavesAGroupOnlyWhenItHasNoCandidateAndMay) {
  const ZXMutableValue<FocusProperties> properties;
  Show([&] {
    Stack(
        "group",
        [&] {
          TargetAt("b", 100, 100);
          TargetAt("a", 0, 0);
        },
        Named("group").FocusProperties(properties).FocusGroup());
    TargetAt("outside", 150, 0);
  });
  // outside is straight to the right of a, yet b is taken, because a candidate in the group comes
  // first. From b nothing in the group lies further right.
  EXPECT_EQ(Move("a", Direction::Right), "b");
  EXPECT_EQ(Move("b", Direction::Right), "outside");
  EXPECT_EQ(Move("outside", Direction::Left), "a");
  manager().ClearFocus();
  EXPECT_TRUE(Focus("group"));
  EXPECT_EQ(focused_, "a") << "a group is entered at its top left";

  // A cancelled exit holds back an unforced ClearFocus as well as the move, so b keeps focus
  // through both.
  properties.Set(FocusProperties().SetExit([](Direction) { return FocusRequester::Cancel(); }));
  EXPECT_EQ(Move("b", Direction::Right), "b");
  manager().ClearFocus();
  EXPECT_EQ(focused_, "b");
}

TEST_F(FocusTest, CustomDestinationsRedirectMovesAndTheOutermostWins) {
  Show([&] {
    // Both elements name a next target, and c from the outer one wins. The inner one still
    // supplies the previous destination, since the outer one leaves that unset.
    Target(
        "a",
        With(FocusProperties().SetNext(Requester("c")))
            .FocusProperties(
                FocusProperties().SetNext(Requester("b")).SetPrevious(FocusRequester::Cancel())));
    Target("b", With(FocusProperties().SetNext(FocusRequester::Create())));
    Target("c");
    Stack(
        "group",
        [&] {
          Target("d");
          Target("e");
        },
        With(FocusProperties().SetEnter([&](Direction) { return Requester("e"); })).FocusGroup());
  });
  EXPECT_EQ(Move("a", Direction::Next), "c");
  EXPECT_EQ(Move("a", Direction::Previous), "a");
  EXPECT_EQ(Move("b", Direction::Next), "c") << "a requester that is gone counts as none";
  EXPECT_EQ(Move("c", Direction::Next), "e");
}

TEST_F(FocusTest, ACapturedTargetKeepsFocusUntilFreedOrForced) {
  Show([&] {
    Target("a");
    Target("b");
  });
  EXPECT_FALSE(Requester("a")->CaptureFocus());
  Focus("a");
  EXPECT_TRUE(Requester("a")->CaptureFocus());
  EXPECT_FALSE(PressKey(KeyCode::kTab));
  EXPECT_FALSE(Focus("b"));
  manager().ClearFocus();
  EXPECT_EQ(focused_, "a");

  EXPECT_TRUE(Requester("a")->FreeFocus());
  EXPECT_TRUE(Focus("b"));
  Requester("b")->CaptureFocus();
  manager().ClearFocus(/*force=*/true);
  EXPECT_EQ(focused_, "");
}

TEST_F(FocusTest, ATargetThatCanNoLongerHoldFocusLosesIt) {
  const ZXMutableValue<FocusProperties> properties;
  const std::map<std::string, std::function<void()>> changes{
      {"ancestor hidden", [&] { Find("parent")->MarkHidden(true); }},
      {"shrunk",
       [&] {
         static_cast<BlockView*>(Find("a"))->Resize({0, 20});
       }},
      {"freed", [&] { ZXFree(Find("parent")); }},
      {"forbidden", [&] { properties.Set(FocusProperties().SetCanFocus(false)); }},
  };
  for (const auto& [name, change] : changes) {
    // Undoes what "forbidden" set, as the value lives on from one round to the next.
    properties.Set({});
    Show([&] {
      Stack("parent",
            [&] { Target("a", Modifier().FocusProperties(properties).DefaultFocusProperties()); });
      Target("b");
    });
    ASSERT_TRUE(Focus("a")) << name;
    change();
    Settle();
    EXPECT_EQ(focused_, "") << name;
    EXPECT_EQ(Tab(2), "bb") << name;
  }
}

TEST_F(FocusTest, ACallbackMayRemoveTheNextTargetOrTheWholeTree) {
  std::function<void()> on_blur;
  const auto show = [&] {
    Show([&] {
      Target("a", Modifier().OnFocusEvent([&](const FocusState& state) {
        // The callback is taken out before it runs, so a further loss of focus while it removes
        // views cannot start it again. While on_blur is not set, the event has no effect.
        if (!state.IsFocused() && on_blur) std::exchange(on_blur, nullptr)();
      }));
      Target("b");
      Target("c");
    });
    Focus("a");
  };
  show();
  on_blur = [&] { ZXFree(Find("b")); };
  EXPECT_EQ(Tab(1), "c");
  show();
  on_blur = [&] { Close(); };
  EXPECT_EQ(Tab(1), "");
}

TEST_F(FocusTest, WhereATargetSendsFocusAsItLosesItStands) {
  std::string heir;
  int blurs = 0;
  const auto on_event = [&](const FocusState& state) {
    if (state.IsFocused() || heir.empty()) return;
    ++blurs;
    Requester(heir)->RequestFocus();
  };
  Show([&] {
    ZXColumn(ColumnModifier().FocusGroup(), [&] {
      Target("a", Modifier().OnFocusEvent(on_event));
      Target("b");
      Target("c");
    });
    Target("d");
  });
  // Only a target that has focus can free it.
  const auto holders = [&] {
    std::string names;
    for (const char* name : {"a", "b", "c", "d"}) {
      if (Requester(name)->FreeFocus()) names += name;
    }
    return names;
  };
  const std::function<void()> ways_out[] = {[&] { Tab(1); }, [&] { EXPECT_FALSE(Focus("b")); },
                                            [&] { manager().ClearFocus(); }};
  // b is left out as an heir because two of the ways out lead there, so the heir's name proves
  // that its request stood. With a as heir, the target takes back the focus that it is losing.
  for (const char* name : {"a", "c", "d"}) {
    for (const auto& leave : ways_out) {
      SCOPED_TRACE(std::string(name) + " by way " + std::to_string(&leave - ways_out));
      ASSERT_TRUE(Focus("a"));
      heir = name;
      blurs = 0;
      leave();
      heir.clear();
      EXPECT_EQ(holders(), name);
      EXPECT_EQ(blurs, 1);
    }
  }
}

TEST_F(FocusTest, TabStillWorksWhenARequestedTargetWentAsFocusLeftTheLast) {
  Show([&] {
    Target("a", Modifier().OnFocusEvent([&](const FocusState& state) {
      if (!state.IsFocused()) ZXFree(Find("b"));
    }));
    Target("b");
  });
  Focus("a");
  // a loses focus, and its handler frees b before b can take it, so the request fails. Tab then
  // still finds a, the target that is left.
  EXPECT_FALSE(Focus("b"));
  EXPECT_EQ(Tab(1), "a");
}

TEST_F(FocusTest, APostedRequestRunsAfterTheFirstFrameAndMayBeRetried) {
  const LogCapture log;
  // No target carries this requester yet, so the post is logged and its callback is dropped:
  // "dangling" is missing from the journal at the end.
  Requester("a")->PostRequestFocus(Noting("dangling"));
  EXPECT_TRUE(log.Contains("dangling focus requester"));
  Show([&] {
    Target("a");
    Requester("a")->PostRequestFocus([&](bool focused) {
      Note(focused ? "focused" : "failed");
      Requester("a")->PostRequestFocus(Noting("again"));
    });
    EXPECT_EQ(focused_, "");
  });
  EXPECT_EQ(Journal(), "focused again");
  EXPECT_EQ(focused_, "a");
}

TEST_F(FocusTest, APostedRequestSurvivesHidingButNotItsTree) {
  Show([&] { Target("a"); });
  Find("a")->MarkHidden(true);
  Find("a")->MarkHidden(false);
  Requester("a")->PostRequestFocus();
  Settle();
  EXPECT_EQ(focused_, "a");

  // Posted to the old tree, this request goes with it, although the new tree's target has the same
  // requester.
  Requester("a")->PostRequestFocus();
  Show([&] { Target("a"); });
  EXPECT_EQ(focused_, "");
  Requester("a")->PostRequestFocus();
  Settle();
  EXPECT_EQ(focused_, "a");
}

class Field : public LeafConcreteView {
 public:
  // Named stops short of a target, so it is the kFocusable flag rather than a FocusTarget in the
  // chain that makes this view focusable.
  explicit Field(Modifier modifier)
      : LeafConcreteView("test.field", Tagged("field", modifier.Self().Size(20)), {},
                         ConcreteViewFlags::kFocusable) {}
};

TEST_F(FocusTest, AWidgetsPlatformFocusStaysInStepWithItsTarget) {
  Show([&] {
    Stack(
        "off", [&] { ZXMake<Field>(Named("field")); }, Modifier().Focusable(false));
    Target("b");
  });
  FakeNativeView& widget = *native_views_.Last("test.field");
  // Showing it again must not cost the target below a deactivated one its widget.
  Find("field")->MarkHidden(true);
  widget.RequestFocus();
  EXPECT_FALSE(widget.focused);
  Find("field")->MarkHidden(false);

  EXPECT_TRUE(Focus("field"));
  EXPECT_TRUE(widget.focused);
  Focus("b");
  EXPECT_FALSE(widget.focused);
  widget.RequestFocus();
  EXPECT_EQ(focused_, "field");

  Requester("field")->CaptureFocus();
  // While the target is captured, a platform clear does not last; once it is freed, the same call
  // empties focused_.
  widget.ClearFocus();
  EXPECT_TRUE(widget.focused);
  Requester("field")->FreeFocus();
  widget.ClearFocus();
  EXPECT_EQ(focused_, "");
}

// Shows one more of its hidden items for each try, as a lazy list lays out one more.
struct Revealer : ModifierElement, SimpleModifierLocalProvider<BeyondBoundsLayout> {
  struct Items : BeyondBoundsLayout {
    void Layout(Direction direction, std::function<bool(bool)> block) override {
      if (direction != Direction::kAfter && direction != Direction::kBelow) return;
      for (View* item : hidden) {
        item->MarkHidden(false);
        // Laid out at once, because the block looks for a target right after this, and one without
        // a size cannot take focus.
        item->owner()->MeasureAndLayoutSync();
        // The argument says whether more items follow: true, true and false for three of them. A
        // true result ends the loop, and later items stay hidden.
        if (block(item != hidden.back())) return;
      }
    }
    std::vector<View*> hidden;
  };

  explicit Revealer(std::shared_ptr<Items> revealed)
      : ModifierElement(kPlainElement, kModifierLocalProvider),
        SimpleModifierLocalProvider(&beyond_bounds_layout_key),
        items(std::move(revealed)) {}
  std::shared_ptr<BeyondBoundsLayout> Provide() override { return items; }

  std::shared_ptr<Items> items;
};

TEST_F(FocusTest, AMoveHasALazyContainerLayOutItemsUntilOneTakesFocus) {
  for (const Direction direction : {Direction::Next, Direction::Down}) {
    const auto items = std::make_shared<Revealer::Items>();
    Show([&] {
      ZXColumn(ColumnModifier().Then(std::make_unique<Revealer>(items)).FocusGroup(), [&] {
        Target("a");
        items->hidden = {&Block("label", 20, 20), &Target("b"), &Target("c")};
        for (View* item : items->hidden) item->MarkHidden(true);
      });
    });
    // The label takes no focus, so a second item is shown, and b accepts. c is still hidden then,
    // hence the failed request after this.
    EXPECT_EQ(Move("a", direction), "b");
    EXPECT_FALSE(Focus("c"));
  }
}

}  // namespace
}  // namespace kelmar::test
