#pragma once

#include <set>

namespace zxui {

// The items that running searches want laid out although they are outside the viewport.
class BeyondBoundsInfo {
 public:
  void Insert(int index) { indices_.insert(index); }
  void Erase(int index) { indices_.erase(index); }
  const std::set<int>& Indices() const { return indices_; }

 private:
  std::set<int> indices_;
};

}  // namespace zxui
