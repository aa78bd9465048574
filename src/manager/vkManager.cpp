/*
 * Runs the VK sign-in as a small state machine around one pending login. login stores the two
 * callbacks and asks the native plug-in; on Android it also arms a timer for a second ask, and the
 * answers to both asks arrive in onAnswer. completed_ tells whether a success has been taken, and
 * secondTry_ holds the timer while it is pending.
 */
#include "src/manager/vkManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/native/NativePlugin.h"
#include "src/manager/deviceConfigManager.h"

engine::Global<VkManager> vkManager;

VkManager::VkManager() = default;

VkManager::~VkManager() { cancelSecondTry(); }

void VkManager::cancelSecondTry() {
    if (secondTry_) engine::runtime().cancelTimer(secondTry_);
    secondTry_ = {};
}

void VkManager::ask(bool firstTry) {
    engine::platform::nativePlugin().vkLogin(
        [alive = std::weak_ptr<int>(alive_)](const engine::platform::VkAnswer& answer) {
            // An answer can come after the manager is destroyed; the weak pointer drops it then.
            if (!alive.expired()) vkManager->onAnswer(answer);
        },
        firstTry);
}

void VkManager::login(SuccessFn onSuccess, ErrorFn onError) {
    completed_ = false;
    onSuccess_ = std::move(onSuccess);
    onError_ = std::move(onError);
    cancelSecondTry();
    if (!engine::platform::nativePlugin().present()) {
        engine::log::info("the VK sign-in is not available here");
        return;
    }
    ask(true);
    if (deviceConfig->isAndroidDevice()) {
        secondTry_ = engine::runtime().performWithDelay(
            kSecondTryDelayMs, [alive = std::weak_ptr<int>(alive_)](const engine::TimerEvent&) {
                if (alive.expired()) return;
                // The timer has fired, so its handle is emptied before asking again and
                // cancelSecondTry finds nothing to cancel.
                vkManager->secondTry_ = {};
                vkManager->ask(false);
            });
    }
}

void VkManager::onAnswer(const engine::platform::VkAnswer& answer) {
    // An error stops the pending second ask just as a success does.
    cancelSecondTry();
    if (answer.isError) {
        token_.clear();
        email_.clear();
        userId_.clear();
        if (auto onError = onError_) onError();
        return;
    }
    if (completed_) return;  // a further answer of the second call
    token_ = answer.accessToken;
    userId_ = answer.accessUserId;
    email_ = answer.accessEmail;
    completed_ = true;
    // The callback is run from a local copy because it may call login, which replaces onSuccess_
    // while the function is still running.
    if (auto onSuccess = onSuccess_) onSuccess(token_, userId_, email_);
}
