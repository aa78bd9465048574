#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

struct changedInfo;

// The login flag, the last deep-link login value and the change
// notification: views register one listener per key and every dispatch
// calls each of them with a fresh change record. Part of connectionManager.
class ChangeNotification {
public:
    using ChangeListener = std::function<void(const changedInfo&)>;

    // --- Login status -----------------------------------------------------
    void setLoginStatus(bool isLogin);
    // True unless the flag says logged out; unset counts as logged in.
    bool isUserLoggedIn() const;
    std::optional<bool> hasLoggedOut;  // read directly by the heartbeat and the socket

    const std::optional<std::string>& getLastDlLogin() const;
    void setLastDlLogin(const std::string& dl);

    // --- Change notification -------------------------------------------------
    // Replaces a listener of the same key.
    void addUpdateListener(const std::string& key, ChangeListener listener);
    void removeUpdateListener(const std::string& key);
    bool hasUpdateListener(const std::string& key) const { return wsListener_.count(key) > 0; }
    // Builds the record and calls every listener registered when the
    // dispatch starts and still registered when its turn comes. A listener
    // that throws is skipped silently and called again next time.
    void _dispatchChangeEvent(std::optional<bool> isSpinUpdate = std::nullopt);

    int changeEvents = 0;  // dispatches so far (tests read it)

private:
    std::optional<std::string> lastDLlink_;
    std::map<std::string, ChangeListener> wsListener_;
};
