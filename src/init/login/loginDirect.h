#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The direct login with a deep-link value (`dl`) of the start parameters.
// A value is sent at most once per run, also when its call fails.
class LoginDirect {
public:
    using Done = std::function<void(const nlohmann::json& reply)>;

    // onComplete(login reply) after a successful login, which is then kept
    // as the stored "session"; onComplete(null) at once without a new value,
    // or after a failed call.
    void login(Done onComplete);

private:
    Done waiting_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void answer(const nlohmann::json& reply);
};

extern engine::Global<LoginDirect> loginDirect;
