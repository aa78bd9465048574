#pragma once

#include <memory>

// Who a registered callback belongs to, as a registry keeps it: nobody (the
// callback stays until it is removed or replaced) or a weak reference to
// its owner (a view, a manager's alive token, the login session's token).
// Once the owner is gone the registry drops the callback and a late event
// does nothing.
class OwnerToken {
public:
    OwnerToken() = default;
    template <class T>
    OwnerToken(const std::shared_ptr<T>& owner) : owner_(owner), held_(true) {}  // NOLINT: a token stands in for its owner
    template <class T>
    OwnerToken(const std::weak_ptr<T>& owner) : owner_(owner), held_(true) {}  // NOLINT

    // An owner was given and it no longer exists.
    bool isGone() const { return held_ && owner_.expired(); }

private:
    std::weak_ptr<const void> owner_;
    bool held_ = false;
};
