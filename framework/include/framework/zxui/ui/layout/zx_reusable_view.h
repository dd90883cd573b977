#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "framework/zxui/foundation/view/zx_virtual_view.h"
#include "framework/zxui/ui/builder/zx_modifier.h"

namespace zxui {

// Names a piece of reusable content. Each new key differs from all earlier ones: keep it, and pass
// it every time that content is built.
class ReusableViewKey {
 public:
  ReusableViewKey();

  uint32_t value() const { return value_; }
  bool operator==(const ReusableViewKey&) const = default;

 private:
  uint32_t value_;
};

// Owns the content that waits for reuse, one view to a key. GUI thread only.
class ReusableViewHost {
 public:
  ReusableViewHost() = default;
  ReusableViewHost(ReusableViewHost&&) = default;
  ~ReusableViewHost() { Dispose(); }

  // Takes a detached view, in place of an earlier one under that key.
  void RecycleView(ReusableViewKey key, View* view);
  // Hands the view to the caller; null when there is none.
  View* ReuseView(ReusableViewKey key);
  // Frees the views, and from now on every one that it is given.
  void Dispose();

 private:
  std::unordered_map<uint32_t, base::WeakRef<View>> pool_;  // A view may be freed while it waits.
  bool disposed_ = false;
};

// Keeps a host for as long as it lives.
class ReusableViewRoot : public VirtualView {
 public:
  ReusableViewRoot(std::shared_ptr<ReusableViewHost> host, Modifier modifier,
                   std::function<void()> content, ZXEnvironmentObject env);

 protected:
  void OnDestroy() override;

 private:
  const std::shared_ptr<ReusableViewHost> host_;
};

// Leaves its first child to the nearest host when it goes, and takes it from there when it comes.
class ReusableView : public VirtualView {
 public:
  ReusableView(ReusableViewKey key, Modifier modifier, std::function<void()> content,
               ZXEnvironmentObject env);

 protected:
  void ConstructContentView() override;
  void OnDispose() override;

 private:
  const ReusableViewKey key_;
  std::shared_ptr<ReusableViewHost> host_;
};

}  // namespace zxui

// Makes the view under which reusable views keep their content.
zxui::View& ZXReusableViewRoot(zxui::Modifier modifier, std::function<void()> content,
                               ZXEnvironmentObject env = {});
zxui::View& ZXReusableViewRoot(std::function<void()> content, ZXEnvironmentObject env = {});

// Makes a view whose content outlives it: the next one with the same key under the same root shows
// that content, with all its state, and does not run `content`.
zxui::View& ZXReusableView(zxui::ReusableViewKey key, zxui::Modifier modifier,
                           std::function<void()> content, ZXEnvironmentObject env = {});
zxui::View& ZXReusableView(zxui::ReusableViewKey key, std::function<void()> content,
                           ZXEnvironmentObject env = {});
