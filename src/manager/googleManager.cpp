/*
 * Carries a sign-in request to the native side and its id token back to the caller. Both request
 * methods register the event listener on first use, store the callback in one shared slot and then
 * call the native side. The token event empties that slot through onToken.
 */
#include "src/manager/googleManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/native/nativeLibs.h"

engine::Global<GoogleManager> googleManager;

namespace {
constexpr const char* kTokenEvent = "onGoogleSignInTokenReceived";
}

GoogleManager::GoogleManager() = default;

GoogleManager::~GoogleManager() {
    if (listener_) engine::runtime().events().removeEventListener(listener_);
}

void GoogleManager::listen() {
    if (listener_) return;
    listener_ = engine::runtime().events().addEventListener(kTokenEvent, [](const engine::NamedEvent& event) {
        // The handler goes through the global and checks that it exists, so a late event does not
        // create or touch a missing manager.
        if (googleManager.exists()) googleManager->onToken(engine::json::getString(event.fields, "idToken"));
    });
}

void GoogleManager::googleSignIn(TokenFn callback) {
    listen();
    waiting_ = std::move(callback);
    nativeLibs->showGoogleSignIn();
}

void GoogleManager::reLogin(TokenFn callback) {
    listen();
    // There is one slot, so a new request replaces a callback that is still waiting.
    waiting_ = std::move(callback);
    nativeLibs->googleSignInRefreshToken();
}

void GoogleManager::onToken(const std::string& idToken) {
    if (!waiting_) {
        ++ignoredTokens;
        engine::log::info("a Google sign-in token arrived that no request waited for; it was ignored");
        return;
    }
    // The slot is emptied before the call, so the callback can start another request without
    // having it wiped afterwards.
    auto done = std::move(waiting_);
    waiting_ = {};
    done(idToken);
}
