#include <gmock/gmock.h>

#include "framework/utility/scope_singletons.h"
#include "module/interceptor/module_interceptor_service_impl.h"

namespace framework::module {
namespace {

using namespace testing;

struct Dialogs : IUIDialogInterceptor {
  void OnDialogShow(const char*) override {}
  void OnDialogDismiss(const char*) override {}
};

struct Models : IModelCreateInterceptor {
  Model* OnBeforeCreateModel(int, const std::string&) override { return nullptr; }
  Model* OnCreateModel(int, const std::string&) override { return nullptr; }
  Model* OnModelCreated(int, Model* model, IModuleRuntime*) override { return model; }
};

struct Strings : IResourceInterceptor {
  const std::string& OnGetString(const std::string& text) override { return text; }
};

struct Answer : ISystemMethodInterceptorHandler {
  explicit Answer(int value) : value(value) {}
  bool OnBeforeMethod(const Variant&, Variant& result) override {
    result = value;
    return true;
  }
  const int value;
};

class InterceptorServiceTest : public Test {
 protected:
  ~InterceptorServiceTest() override { DestroyScopeSingleton(); }

  // What a routed operation of the base library would be told.
  static Variant Ask(const std::string& method) {
    Variant result;
    auto* interceptor = util::interceptor::GetInterceptor();
    return interceptor && interceptor->OnBeforeMethod(method, {}, result) ? result : Variant();
  }

  ModuleInterceptorServiceImpl& service = *ModuleInterceptorServiceImpl::GetInstance();
};

TEST_F(InterceptorServiceTest, EachListHasItsRuleForDuplicatesAndOrder) {
  const auto first = std::make_shared<Models>();
  const auto urgent = std::make_shared<Models>();
  service.AddModelCreateInterceptor(first);
  service.AddModelCreateInterceptor(urgent, /*at_front=*/true);
  service.AddModelCreateInterceptor(first, /*at_front=*/true);
  ASSERT_THAT(service.GetModelCreateInterceptors(), SizeIs(2));
  EXPECT_EQ(service.GetModelCreateInterceptors()[0].lock(), urgent);

  const auto strings = std::make_shared<Strings>();
  service.AddResourceInterceptor(strings);
  service.AddResourceInterceptor(strings);
  service.RemoveResourceInterceptor(strings);
  EXPECT_THAT(service.GetResourceInterceptors(), SizeIs(1));

  service.AddNavigateInterceptor({});
  EXPECT_THAT(service.GetNavigateInterceptors(), IsEmpty());
}

TEST_F(InterceptorServiceTest, ASystemMethodGoesToItsLatestLivingHandler) {
  const auto one = std::make_shared<Answer>(1);
  auto two = std::make_shared<Answer>(2);
  service.RegisterSystemMethodHandler("open", one);
  service.RegisterSystemMethodHandler("open", two);
  service.RegisterSystemMethodHandler("close", one);
  service.UnRegisterSystemMethodHandler("close");
  EXPECT_EQ(Ask("open"), Variant(2));
  EXPECT_TRUE(Ask("close").IsNull());

  two.reset();
  EXPECT_TRUE(Ask("open").IsNull());
}

TEST_F(InterceptorServiceTest, ClearingSparesOnlyTheDialogInterceptors) {
  Dialogs dialogs;
  const auto strings = std::make_shared<Strings>();
  const auto answer = std::make_shared<Answer>(1);
  service.AddUIDialogInterceptor(&dialogs);
  service.AddResourceInterceptor(strings);
  service.RegisterSystemMethodHandler("open", answer);

  service.ClearAll();
  EXPECT_THAT(service.GetUIDialogInterceptors(), ElementsAre(&dialogs));
  EXPECT_THAT(service.GetResourceInterceptors(), IsEmpty());
  EXPECT_TRUE(Ask("open").IsNull());
}

}  // namespace
}  // namespace framework::module
