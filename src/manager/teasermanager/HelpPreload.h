#pragma once

#include <functional>

// An event help overlay that must fetch something before it can show
// derives from this beside its overlay class: the help opening calls
// preload instead of showing at once, and the overlay calls `show` when it
// is ready or `fail` (the help's close step) when it cannot be.
class HelpPreload {
public:
    virtual ~HelpPreload() = default;
    virtual void preload(std::function<void()> show, std::function<void()> fail) = 0;
};
