#pragma once

#include <functional>
#include <string>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"

// The bridge to the native Google sign-in. Each request waits for one id
// token: the first token event after it answers it, and any later or
// unasked-for token is ignored, so one sign-in never logs in twice.
class GoogleManager {
public:
    using TokenFn = std::function<void(const std::string& idToken)>;

    GoogleManager();
    ~GoogleManager();
    GoogleManager(const GoogleManager&) = delete;
    GoogleManager& operator=(const GoogleManager&) = delete;

    // Opens the native sign-in.
    void googleSignIn(TokenFn callback);
    // Asks for a fresh token without the sign-in screen.
    void reLogin(TokenFn callback);

    int ignoredTokens = 0;  // token events that no request waited for (tests read it)

private:
    TokenFn waiting_;
    engine::Handle listener_;

    void listen();
    void onToken(const std::string& idToken);
};

extern engine::Global<GoogleManager> googleManager;
