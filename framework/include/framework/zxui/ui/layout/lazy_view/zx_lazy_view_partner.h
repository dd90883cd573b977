#pragma once

namespace zxui {

class LazyView;

// The base of the objects that work for one lazy view. GUI thread only.
class LazyViewPartner {
 public:
  LazyViewPartner() = default;
  LazyViewPartner(const LazyViewPartner&) = default;
  LazyViewPartner& operator=(const LazyViewPartner&) = default;
  virtual ~LazyViewPartner() = default;

  // Null while detached.
  LazyView* Current() const { return lazy_view_; }
  bool IsAttached() const { return lazy_view_ != nullptr; }

 protected:
  // A partner that serves another view already is reported, and goes over to this one.
  void AttachLazyView(LazyView* view);
  void DetachLazyView();

  // Both run after `Current()` has changed.
  virtual void OnLazyViewAttached(LazyView* /*view*/) {}
  virtual void OnLazyViewDetached() {}

  // Has the view, if there is one, fill its viewport again.
  void RequestUpdate();

 private:
  friend class LazyRecycler;
  friend class LazyView;

  LazyView* lazy_view_ = nullptr;
};

}  // namespace zxui
