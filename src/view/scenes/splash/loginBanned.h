#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "utils/kit/Interface.h"

// The splash's view for a player the server reports as banned: the notice,
// a retry of the automatic login one second later, and the way to the
// fallback login. Keeps one view at a time.
class LoginBanned {
public:
    static constexpr std::int64_t kRetryDelayMs = 1000;

    LoginBanned() = default;
    ~LoginBanned();
    LoginBanned(const LoginBanned&) = delete;
    LoginBanned& operator=(const LoginBanned&) = delete;

    // Marks the player as logged out.
    void init();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    const kit::Interface::TextButton& retryButton() const { return retry_; }
    const kit::Interface::TextButton& loginButton() const { return login_; }

private:
    std::shared_ptr<engine::Group> view_;
    kit::Interface::TextButton retry_, login_;
};
