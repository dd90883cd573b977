/*
 * Hands out strings, drawables and animations as values that follow the configuration. A new
 * configuration is stored and then signalled through changed_, upon which each value that still
 * exists resolves its id again and tells its own observers if the result differs. Strings come
 * straight from the asset index; for the other two kinds the index holds a file name, which is
 * checked against the index's folder before use.
 */
#include "framework/zxui/foundation/resources/zx_resources.h"

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "base/file.h"
#include "base/log.h"
#include "framework/zxui/foundation/reactive/zx_observable.h"

namespace zxui {
namespace {

// Tells that resources may resolve differently now. It carries no value.
class ZXConfigurationObservable : public ZXObservable {
 public:
  const Variant& Value() override { return Variant::EmptyVariant(); }
  void Signal() { NotifyObservers(Variant::EmptyVariant()); }
};

// One resource: resolved when it is first read, and again at each signal.
class ZXResValueObservable : public ZXObservable {
 public:
  ZXResValueObservable(std::shared_ptr<ZXObservable> source, std::function<Variant()> compute)
      : source_(std::move(source)), compute_(std::move(compute)) {
    // The callback holds a bare pointer, so the destructor must remove it under the same observer
    // id. Holding source_ keeps the signal alive until then.
    source_->Observe(framework::ObserverIdOf(this), [this](const Variant&) { Recompute(); });
  }
  ~ZXResValueObservable() override { source_->UnObserve(framework::ObserverIdOf(this)); }

  // The reference points into the cache, which a later signal may overwrite.
  const Variant& Value() override {
    if (!cached_) cached_ = compute_();
    return *cached_;
  }

 private:
  // A value that was never read has no cache to compare with, so it notifies at its first signal.
  // The cache is updated before the observers run, so one that calls Value sees the new result.
  void Recompute() {
    const Variant value = compute_();
    if (cached_ && *cached_ == value) return;
    cached_ = value;
    NotifyObservers(value);
  }

  const std::shared_ptr<ZXObservable> source_;
  const std::function<Variant()> compute_;
  std::optional<Variant> cached_;
};

// Must be owned by a shared_ptr, as CreateResources does, because Follow calls shared_from_this.
class ResourcesImpl : public Resources, public std::enable_shared_from_this<ResourcesImpl> {
 public:
  explicit ResourcesImpl(const Assets* assets) : assets_(assets) {}

  ZXValue<Drawable> GetDrawable(DrawableResId id) const override {
    return Follow(&ResourcesImpl::GetCurrentDrawable, id.id);
  }
  ZXValue<std::string> GetString(StringResId id) const override {
    return Follow(&ResourcesImpl::GetCurrentString, id.id);
  }
  ZXValue<AnimResource> GetAnimResource(AnimResId id) const override {
    return Follow(&ResourcesImpl::GetCurrentAnimResource, id.id);
  }

  bool GetAssetValue(uint32_t id, AssetValue* value, bool flag) const override {
    // Without assets this fails and leaves the output as it was, so each look-up ends as "not
    // found".
    return assets_ && assets_->GetValue(id, configuration_, value, flag);
  }

  void SetConfiguration(ZXValue<Configuration> configuration) override {
    source_ = std::move(configuration);
    if (!source_.observable()) return;
    source_.AsObserver([this](const Configuration& next) { OnConfiguration(next); }, true);
  }
  const Configuration& configuration() const override { return configuration_; }

  // The copy shares the assets but has its own signal. With keep_configuration it listens to the
  // same source; otherwise it starts from a default configuration.
  std::shared_ptr<Resources> Clone(bool keep_configuration) const override {
    auto clone = CreateResources(assets_);
    if (keep_configuration) clone->SetConfiguration(source_);
    return clone;
  }

 private:
  template <typename T>
  ZXValue<T> Follow(T (ResourcesImpl::*resolve)(uint32_t) const, uint32_t id) const {
    // The value holds a strong reference to these resources and so stays usable after the caller
    // lets go of them. There is no ownership cycle, because changed_ knows the observable just by
    // its callback.
    return ZXObservableObject(std::make_shared<ZXResValueObservable>(
        changed_,
        [self = shared_from_this(), resolve, id] { return ZXToVariant((*self.*resolve)(id)); }));
  }

  void OnConfiguration(const Configuration& next) {
    // Changes that do not affect resources are skipped, which spares every followed value a new
    // look-up. configuration() then goes on returning the earlier one.
    if (!Configuration::ChangedForResources(configuration_, next)) return;
    // Must be stored before the signal, since the values resolve against configuration_ while it
    // is being sent.
    configuration_ = next;
    changed_->Signal();
  }

  // Empty for a resource that is missing or only refers to another one.
  std::string FindText(uint32_t id) const {
    AssetValue value;
    GetAssetValue(id, &value, true);
    // The explicit move is needed because a member of a local is not moved on return by itself.
    return std::move(value.text);
  }

  // Where the file that a resource names lies, or empty. The index is not signed, so a name in it
  // may not lead, by ".." or a link, out of the index's folder; such a name is logged.
  std::optional<std::string> PathOf(const std::string& name, std::string_view kind,
                                    uint32_t id) const {
    // assets_ needs no null test here: without assets FindText gives an empty name and FromFile
    // returns earlier.
    const std::string& root = assets_->root();
    std::string path = util::file::MakeFilePath(root, name);
    // With an empty root the check is made against ".", the current folder.
    if (util::file::IsPathInside(path, root.empty() ? "." : root)) return path;
    KLOG(kError) << kind << " " << id << " outside its folder: " << name;
    return std::nullopt;
  }

  std::string GetCurrentString(uint32_t id) const {
    std::string text = FindText(id);
    if (text.empty()) KLOG(kError) << "string not found: " << id;
    return text;
  }

  // What `make` makes of the file that the resource names, or the empty resource, with a line that
  // says why.
  template <typename Resource, typename Make>
  Resource FromFile(uint32_t id, std::string_view not_found, std::string_view kind,
                    Make make) const {
    const std::string name = FindText(id);
    if (name.empty()) {
      KLOG(kError) << not_found << id;
      return Resource::Empty();
    }
    const auto path = PathOf(name, kind, id);
    // PathOf has already logged why there is no path, so no second line is written here.
    return path ? make(*path) : Resource::Empty();
  }

  Drawable GetCurrentDrawable(uint32_t id) const {
    return FromFile<Drawable>(id, "drawable not found: ", "drawable",
                              [](const std::string& path) { return Drawable::AssetImage(path); });
  }

  AnimResource GetCurrentAnimResource(uint32_t id) const {
    return FromFile<AnimResource>(
        id, "anim file not found: ", "anim file",
        [](const std::string& path) { return AnimResource::General(path); });
  }

  // Not owned. The assets must outlive these resources and the values obtained from them, which
  // keep the resources alive.
  const Assets* const assets_;
  Configuration configuration_;
  // Shared because the observables hold it too.
  const std::shared_ptr<ZXConfigurationObservable> changed_ =
      std::make_shared<ZXConfigurationObservable>();
  ZXValue<Configuration> source_;
};

}  // namespace

std::shared_ptr<Resources> Resources::CreateResources(const Assets* assets) {
  return std::make_shared<ResourcesImpl>(assets);
}

}  // namespace zxui
