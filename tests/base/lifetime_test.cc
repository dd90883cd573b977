#include "base/lifetime.h"

#include <functional>
#include <memory>

#include <gmock/gmock.h>

namespace base {
namespace {

// Something that a callback of its own may destroy.
struct Widget {
  Lifetime lifetime;
  std::function<void()> on_click;
};

TEST(LifetimeTest, NestedScopesSeeTheirObjectDestroyedByACallback) {
  auto widget = std::make_unique<Widget>();
  const auto watcher = widget->lifetime.Watch();
  bool inner_saw_it_alive = false;
  bool inner_saw_it_gone = false;
  widget->on_click = [&] {
    const Lifetime::Scope inner(widget->lifetime);
    inner_saw_it_alive = static_cast<bool>(inner);
    widget.reset();
    inner_saw_it_gone = !inner;
  };
  const Lifetime::Scope outer(widget->lifetime);
  // A copy, as the call destroys the stored one.
  const auto on_click = widget->on_click;
  on_click();
  EXPECT_TRUE(inner_saw_it_alive);
  EXPECT_TRUE(inner_saw_it_gone);
  EXPECT_FALSE(outer);
  EXPECT_FALSE(watcher);
}

TEST(LifetimeTest, InvalidatingEndsTheScopesSoFarAndNotLaterOnes) {
  Widget widget;
  const Lifetime::Scope before(widget.lifetime);
  widget.lifetime.Invalidate();
  EXPECT_FALSE(before);
  {
    const Lifetime::Scope after(widget.lifetime);
    EXPECT_TRUE(after);
    widget.lifetime.Invalidate();
    EXPECT_FALSE(after);
  }
  const Lifetime::Scope last(widget.lifetime);
  EXPECT_TRUE(last);
}

// The object keeps no trace of the scopes that have ended, which destroying it would otherwise
// write to (the address sanitizer reports that), and a copy of it has scopes of its own.
TEST(LifetimeTest, ScopesThatHaveEndedAreForgotten) {
  auto widget = std::make_unique<Widget>();
  for (int round = 0; round < 2; ++round) {
    const Lifetime::Scope outer(widget->lifetime);
    const Lifetime::Scope inner(widget->lifetime);
    EXPECT_TRUE(outer && inner);
  }
  const Lifetime::Scope of_original(widget->lifetime);
  auto copy = std::make_unique<Widget>(*widget);
  copy.reset();
  EXPECT_TRUE(of_original);
  widget.reset();
  EXPECT_FALSE(of_original);
}

// A watcher may outlive its object, and be copied, moved and assigned before and after; the last
// one to go frees what they share (the address sanitizer reports it otherwise).
TEST(LifetimeTest, WatchersAndTheirCopiesOutliveTheObjectAndSeeItGone) {
  auto widget = std::make_unique<Widget>();
  Lifetime::Watcher first = widget->lifetime.Watch();
  Lifetime::Watcher copy = first;
  const Lifetime::Watcher moved = std::move(copy);
  EXPECT_TRUE(first && moved);
  EXPECT_FALSE(copy);

  widget->lifetime.Invalidate();
  const Lifetime::Watcher later = widget->lifetime.Watch();
  EXPECT_FALSE(first || moved);
  EXPECT_TRUE(later);

  Lifetime::Watcher assigned;
  assigned = later;
  first = assigned;
  EXPECT_TRUE(first && assigned);
  widget.reset();
  EXPECT_FALSE(first || assigned || later);
}

}  // namespace
}  // namespace base
