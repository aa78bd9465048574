#pragma once

#include <functional>
#include <memory>

namespace engine {
class Group;
}
class TweenGroup;

// How the table's layers come and go: in from 400 below after 500 ms,
// overshooting; out 300 up, pulling back first, then `gone`.
namespace briefcaseslides {
void slideIn(TweenGroup& tweens, const std::shared_ptr<engine::Group>& view);
void slideOut(TweenGroup& tweens, const std::shared_ptr<engine::Group>& view, std::function<void()> gone);
}  // namespace briefcaseslides
