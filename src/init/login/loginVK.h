#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/init/login/loginAnswer.h"

// VK: connects the identity of the native VK sign-in to the current account
// or, when it belongs to another account, logs into that one.
class LoginVK {
public:
    std::string getLoginType() const;
    // A token without a user id is not used: the values the VK bridge holds
    // serve, else the native sign-in opens. callback(CONNECTED_VK |
    // RELOGIN_VK | LOGIN_ERROR).
    void connect(LoginAnswer callback, const std::string& token = {}, const std::string& userId = {});
    // The bridge forgets token and user id.
    void clearLoginData();

private:
    LoginAnswer waiting_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void vkConnect(std::string token, std::string userId, std::string email);
    void vkLoginCall(std::string token, std::string userId, std::string email);
    // With `useStored` the bridge's stored session replaces the given parts.
    // False, and the login ended, when there is no token or no user id.
    bool takeSession(bool useStored, std::string& token, std::string& userId, std::string& email);
    // Sends the login message; its success stores the VK session and ends as `state`.
    void sendLogin(const nlohmann::json& message, int state, const std::string& token, const std::string& userId,
                   std::function<void(const nlohmann::json&)> onError);
    void finish(int state, const nlohmann::json& reply);
};

extern engine::Global<LoginVK> loginVK;
