#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/zxui/foundation/reactive/zx_conditional_content.h"

namespace zxui {

// The branches of an "if", whose else-content may be empty.
inline std::vector<ZXConditionalContent> IfBranches(std::function<void()> then_content,
                                                    std::function<void()> else_content) {
  std::vector<ZXConditionalContent> branches;
  branches.push_back(ZXCase(true).Then(std::move(then_content)));
  if (else_content) branches.push_back(ZXCase(false).Then(std::move(else_content)));
  return branches;
}

}  // namespace zxui
