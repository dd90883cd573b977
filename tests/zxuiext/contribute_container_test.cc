/*
 * Drives a ContributeContainerView through the five reactive values it is built from and checks
 * which item views its row holds afterwards. A test sets a Variant on one of these values, the
 * container reacts, and the fixture's widget "ui:item" draws a 10 by 10 block named after the
 * item's id. Shown() reads these names back in view order. Two containers are shown in the same
 * page context, so that an item taken out of the first can be added to the second.
 */
#include "framework/zxui/ui/layout/zx_row.h"
#include "framework/zxuiext/zx_contribute_container.h"
#include "zxuiext/ui_module.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using namespace zxui::ext;

Variant Item(const char* id, std::weak_ptr<void> extension = {}, bool visible = true) {
  // The default extension is an empty weak_ptr, which leaves the id as the item's identity. The 1
  // in "vm_type" is the type for which UiModule builds a view model.
  return VariantMap{{"extension_id", id},
                    {"extension_ptr", extension},
                    {"view_type", "ui:item"},
                    {"vm_type", 1},
                    {"visible", visible}};
}

Variant List(std::initializer_list<const char*> ids) {
  Variant list(VariantType::kArray);
  for (const char* id : ids) list.Add(Item(id));
  return list;
}

// One container and the values that feed it.
struct Point {
  void Build() {
    ZXMake<ContributeContainerView>(reload, Variant(), add, remove, take, update,
                                    [this](std::function<void()>&& items) { row = &ZXRow(items); });
  }

  // The ids of the items in the order of their views.
  std::vector<std::string> Shown() const {
    std::vector<std::string> ids;
    for (const View* item : row->GetChildren()) ids.push_back(item->GetChildAt(0)->tag_name());
    return ids;
  }

  ZXMutableValue<Variant> reload{List({})};
  ZXMutableValue<Variant> add, remove, take, update;
  View* row = nullptr;
};

class ContributeContainerTest : public BridgeTest {
 protected:
  ContributeContainerTest() {
    // The container passes the whole item on as the view model's init_param, so the id is read
    // from there and not from the top level of the args.
    module_.RegisterWidget({"ui:item", [](const WidgetContext& widget) {
                              const Variant& item =
                                  widget.args["view_model_descriptor"]["init_param"];
                              ZXStatefulExtensionWidget(
                                  widget, [&] { Block(item.GetString("extension_id"), 10, 10); });
                            }});
    module_.Start();
    const auto page = std::make_shared<EntryContext>(Variant(), 0);
    Show([&] { first_.Build(), second_.Build(); },
         ZXEnvironmentObject().With(ZXEnvironmentItem::Of(page)));
  }
  void TearDown() override {
    // BridgeTest's destructor does the last two steps as well, but by then module_ and both points
    // are destroyed. Here the pending tasks still find them alive.
    BridgeTest::TearDown();
    framework::DestroyScopeSingleton();
    clock_.RunUntilIdle();
  }

  UiModule module_;
  Point first_;
  Point second_;
};

TEST_F(ContributeContainerTest, AReloadKeepsTheViewsOfTheIdsThatStay) {
  first_.reload.Set(List({"x", "y"}));
  const View* x = Find("x");
  first_.reload.Set(List({"y", "x", "z"}));
  EXPECT_THAT(first_.Shown(), ElementsAre("y", "x", "z"));
  EXPECT_EQ(Find("x"), x);
  // Five items were listed but three view models built, in the order x, y, z: the second reload
  // reuses x and y and builds just z. Index 1 below is therefore y, which the last list drops.
  EXPECT_EQ(module_.view_models.size(), 3u);

  first_.reload.Set(List({"x"}));
  Settle();
  EXPECT_THAT(first_.Shown(), ElementsAre("x"));
  EXPECT_TRUE(module_.view_models[1].expired());
}

TEST_F(ContributeContainerTest, AnIdThatWasListedTwiceKeepsItsOneView) {
  first_.reload.Set(List({"a", "a"}));
  EXPECT_THAT(TakeErrors(), ElementsAre("extension exists: a"));
  first_.reload.Set(List({"a"}));
  EXPECT_THAT(first_.Shown(), ElementsAre("a"));
}

TEST_F(ContributeContainerTest, ItemsAreAddedShownAndRemovedOneByOne) {
  first_.add.Set(Item("a", {}, /*visible=*/false));
  EXPECT_THAT(DrawnRects(), IsEmpty());
  first_.update.Set(Item("a"));
  EXPECT_EQ(DrawnRects().size(), 1u);
  first_.remove.Set(Item("a"));
  // No "b" was added, so this update is reported, with the item's view type in the message and not
  // its id.
  first_.update.Set(Item("b"));
  first_.reload.Set("text");
  EXPECT_THAT(first_.Shown(), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("extension not found: ui:item",
                                        testing::StartsWith("value is not an array: ")));
}

TEST_F(ContributeContainerTest, ATakenItemMovesWithItsViewButOnlyForItsOwnExtension) {
  const auto extension = std::make_shared<int>();
  for (const Variant& item : {Item("a", extension), Item("b")}) first_.add.Set(item);
  const View* a = Find("a");
  const View* b = Find("b");
  for (const Variant& item : {Item("a", extension), Item("b")}) first_.take.Set(item);
  EXPECT_THAT(first_.Shown(), IsEmpty());

  // "c" matches nothing that was taken and gets a new view, although its extension is as empty as
  // that of "b". "b" is found again by its id. "renamed" is found by its extension pointer, so it
  // gets the old view, whose block still bears the name "a".
  for (const Variant& item : {Item("c"), Item("b"), Item("renamed", extension)})
    second_.add.Set(item);
  EXPECT_THAT(second_.Shown(), ElementsAre("c", "b", "a"));
  EXPECT_EQ(Find("a"), a);
  EXPECT_EQ(Find("b"), b);
  // Nobody adopts this one, and it must not leak.
  second_.take.Set(Item("c"));
}

}  // namespace
}  // namespace kelmar::test
