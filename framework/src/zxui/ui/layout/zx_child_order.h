#pragma once

#include <vector>

namespace zxui {

class View;

// Makes `views`, which are children of `parent`, its last children in that order. It moves as few
// children as it can.
void OrderLastChildren(View& parent, const std::vector<View*>& views);

}  // namespace zxui
