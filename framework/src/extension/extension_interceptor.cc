#include "framework/extension/extension_interceptor.h"

namespace framework::extension {

void IExtensionInterceptor::OnFireExtensionEventBefore(const char*, const char*, const Variant*,
                                                       Variant*, IExtensionContributes*) {}

void IExtensionInterceptor::OnFireExtensionEventAfter(const char*, const char*, const Variant*,
                                                      Variant*, IExtensionContributes*) {}

void IExtensionInterceptor::OnFireP2PExtensionEventBefore(const char*, const char*, const char*,
                                                          const Variant*, Variant*,
                                                          IExtensionContributes*) {}

void IExtensionInterceptor::OnFireP2PExtensionEventAfter(const char*, const char*, const char*,
                                                         const Variant*, Variant*,
                                                         IExtensionContributes*) {}

void IExtensionInterceptor::OnExecuteCommandBefore(IExtensionInterface*, const char*,
                                                   const Variant*) {}

void IExtensionInterceptor::OnExecuteCommandAfter(IExtensionInterface*, const char*,
                                                  const Variant*) {}

void IExtensionInterceptor::OnContributesEventBefore(IExtensionInterface*, const char*,
                                                     const Variant*, Variant*) {}

void IExtensionInterceptor::OnContributesEventAfter(IExtensionInterface*, const char*,
                                                    const Variant*, Variant*) {}

void IExtensionInterceptor::OnExtensionCommandBefore(IExtensionContributes*, const char*,
                                                     const Variant*) {}

void IExtensionInterceptor::OnExtensionCommandAfter(IExtensionContributes*, const char*,
                                                    const Variant*) {}

}  // namespace framework::extension
