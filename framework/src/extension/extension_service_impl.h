#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/extension/extension_contributes.h"
#include "framework/extension/extension_provider.h"
#include "framework/extension/extension_service.h"

namespace framework::extension {

// The extension service, with the operations that contributes points use.
class ExtensionService final : public IExtensionService {
 public:
  static ExtensionService* GetInstance();
  ~ExtensionService() override;

  void RegisterExtension(const char* contributes_id, const ExtensionInfo& info) override;
  void UnRegisterExtension(const char* contributes_id, const char* extension_id) override;
  void ExecuteCommand(IExtensionInterface* extension, const char* command_id,
                      const Variant* param) override;
  void FireExtensionEvent(IExtensionContributes* point, const char* event, const Variant* param,
                          Variant* result) override;
  void FireP2PExtensionEvent(IExtensionContributes* point, const char* extension_id,
                             const char* event, const Variant* param, Variant* result) override;
  void SetExtensionInterceptor(std::weak_ptr<IExtensionInterceptor> interceptor) override;
  void RemoveExtensionInterceptor() override;

  std::weak_ptr<IExtensionInterceptor> GetExtensionInterceptor() const { return interceptor_; }

  // Builds every extension registered for the point's id. Those it had are dropped without notice.
  void ActivateExtensions(IExtensionContributes* point, int64_t host_view, const Variant* params);
  // Builds one registered extension, unless the point has it.
  void ActivateExtension(IExtensionContributes* point, const std::string& extension_id,
                         int64_t host_view, const Variant* params);
  void UnActivateExtension(IExtensionContributes* point, const std::string& extension_id);
  // Ends all extensions of the point and forgets the point.
  void UnActivateExtensions(IExtensionContributes* point);

  // Adopts a live extension for a point that has been activated.
  void AddExtensionToMap(IExtensionContributes* point, std::shared_ptr<ExtensionInstance> instance);
  // Gives a live extension up; null when the point has none of that id.
  std::shared_ptr<ExtensionInstance> RemoveExtensionFromMap(IExtensionContributes* point,
                                                            const char* extension_id);

 private:
  using Instance = std::shared_ptr<ExtensionInstance>;
  using Instances = std::vector<Instance>;

  void ActivateExtension(IExtensionContributes* point, const ExtensionInfo& info, int64_t host_view,
                         const Variant* params);
  bool CheckExtensionIdExists(IExtensionContributes* point, const ExtensionInfo& info);
  static std::shared_ptr<IExtensionInterface> BuildExtension(const ExtensionInfo& info,
                                                             const ExtensionBuilderParam& param);

  // Extensions may change the tables from any call, so lists are copied before they are walked.
  Instances InstancesOf(IExtensionContributes* point) const;
  Instance FindInstance(IExtensionContributes* point, std::string_view extension_id) const;
  bool IsListed(IExtensionContributes* point, const Instance& instance) const;
  void Unlist(IExtensionContributes* point, const Instance& instance);
  bool CheckPointKnown(IExtensionContributes* point, const std::string& extension_id) const;
  IExtensionContributes* PointOf(const IExtensionInterface* extension) const;
  void EndExtension(IExtensionContributes* point, const Instance& instance);

  std::map<std::string, std::string> module_of_extension_;
  std::map<std::string, std::vector<ExtensionInfo>> registrations_;
  std::map<IExtensionContributes*, Instances> instances_;
  // The extensions whose OnUnActivate is running.
  std::vector<const ExtensionInstance*> ending_;
  std::weak_ptr<IExtensionInterceptor> interceptor_;
};

}  // namespace framework::extension
