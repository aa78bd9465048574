#pragma once

#include <functional>
#include <string>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"

namespace engine::platform {
struct VkAnswer;
}

// The bridge to the native VK sign-in and the VK values held for the run.
class VkManager {
public:
    using SuccessFn = std::function<void(const std::string& token, const std::string& userId, const std::string& email)>;
    using ErrorFn = std::function<void()>;

    static constexpr int kSecondTryDelayMs = 500;

    VkManager();
    ~VkManager();
    VkManager(const VkManager&) = delete;
    VkManager& operator=(const VkManager&) = delete;

    // Opens the native sign-in; on Android it is asked once more 500 ms
    // later unless it has answered. Only the first successful answer counts;
    // an error answer clears the held values and calls onError.
    void login(SuccessFn onSuccess, ErrorFn onError);

    const std::string& getVkToken() const { return token_; }
    void setVkToken(const std::string& token) { token_ = token; }
    const std::string& getVkUserId() const { return userId_; }
    void setVkUserId(const std::string& userId) { userId_ = userId; }
    const std::string& getVkEmail() const { return email_; }
    void setVkEmail(const std::string& email) { email_ = email; }

private:
    std::string token_, userId_, email_;
    bool completed_ = true;
    SuccessFn onSuccess_;
    ErrorFn onError_;
    engine::Handle secondTry_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void onAnswer(const engine::platform::VkAnswer& answer);
    void ask(bool firstTry);
    void cancelSecondTry();
};

extern engine::Global<VkManager> vkManager;
