/*
 * Opens pages and widgets of a real module library as Qt widgets, by uri, by name and by navigator
 * context. The module gives its box the width it finds in its params, so a width of 120 proves
 * that they arrived.
 */
#include "framework/zxui/platform/Qt/zx_qt.h"
#include "support/qt/qt_view_test.h"
#include "zxuiext/ui_module.h"

namespace kelmar::test {
namespace {

using namespace zxui;
using QtBridgeTest = QtViewTest;

int WidthOf(ZXQtViewRoot& widget) {
  widget.MeasureAndLayout(/*only_if_needed=*/false);
  return widget.ContentSize().width();
}

TEST_F(QtBridgeTest, AUriOpensAPageOfARealModule) {
  const LogCapture log;
  const WindowlessHost host;
  framework::module::IModuleService& modules = *framework::module::GetModuleService();
  modules.Init("", MODULES_DIR, {}, {}, /*check_signature=*/false, "en");
  modules.LoadModules();
  // Loading leaves the module unregistered. It comes in when a uri first asks for it.
  ASSERT_FALSE(modules.IsModuleRegistered("notes"));

  const Variant params = VariantMap{{"width", 120}};
  std::unique_ptr<ZXQtViewRoot> widget(CreateZXViewByUri("kelmar://page/note?x=1", params));
  EXPECT_EQ(WidthOf(*widget), 120);
  widget.reset(CreateZXViewByUri("kelmar://page/note?x=1", VariantMap{{"router_params", params}}));
  EXPECT_EQ(WidthOf(*widget), 120) << "as a context of the navigator's";
  widget.reset(CreateZXViewByName("notes:tile", params));
  EXPECT_EQ(WidthOf(*widget), 120);

  const auto result = AppNavigator().Push("kelmar://page/note", params);
  widget.reset(CreateZXViewByContext(host.pushed.at(0)->navigator_context()));
  EXPECT_EQ(WidthOf(*widget), 120);
  EXPECT_FALSE(result.IsReady());
  // The new widget is created before reset() destroys the old one. The end of the old one answers
  // the push.
  widget.reset(CreateZXViewByUri("kelmar://page/note"));
  EXPECT_TRUE(result.IsReady());

  // A page may outlast its module.
  const base::WeakRef<View> orphan = widget->view_root()->AsWeak();
  modules.UnloadAllModules();
  widget.reset();
  EXPECT_FALSE(orphan);
  EXPECT_THAT(log.Errors(), IsEmpty());

  // With the modules unloaded the caller still gets a widget, but one without a view root.
  widget.reset(CreateZXViewByUri("kelmar://page/note"));
  EXPECT_EQ(widget->view_root(), nullptr);
}

}  // namespace
}  // namespace kelmar::test
