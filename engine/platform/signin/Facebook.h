#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/Timing.h"

namespace engine::platform {

// What the login listener receives: type "session" with phase "login" (and
// the access token), "loginFailed" or "loginCancelled".
struct FacebookEvent {
    std::string type = "session";
    std::string phase;
    std::string token;
};

using FacebookListener = std::function<void(const FacebookEvent&)>;

class FacebookBackend {
public:
    virtual ~FacebookBackend() = default;
    virtual bool present() const = 0;
    // Answers, if at all, through `answer`, later on the loop.
    virtual void login(const std::vector<std::string>& permissions, std::function<void(FacebookEvent)> answer) = 0;
    virtual void showDialog(const std::string& kind, const nlohmann::json& params) = 0;
};

struct FacebookDialog {
    std::string kind;  // "feed"
    std::string params;  // JSON text: {description, picture, link}
};

// The Facebook login plug-in. Absent in the app unless configured; scripted
// in tests. Login phases are traced without the token.
class Facebook {
public:
    Facebook();
    bool present() const;
    void login(FacebookListener listener, const std::vector<std::string>& permissions);
    void showDialog(const std::string& kind, const nlohmann::json& params);

    const std::vector<FacebookDialog>& dialogs() const { return dialogs_; }
    // nullptr brings back the default: absent.
    void setBackend(std::shared_ptr<FacebookBackend> backend);
    void reset();

private:
    std::shared_ptr<FacebookBackend> backend_;
    std::vector<FacebookDialog> dialogs_;
    std::shared_ptr<int> alive_;
};

Facebook& facebook();

// Tests: each login takes the next scripted answer; with none left it stays
// unanswered.
class ScriptedFacebook : public FacebookBackend {
public:
    static std::shared_ptr<ScriptedFacebook> install();

    void scriptLogin(FacebookEvent answer, Timing timing = {});
    bool present() const override { return true; }
    void login(const std::vector<std::string>& permissions, std::function<void(FacebookEvent)> answer) override;
    void showDialog(const std::string&, const nlohmann::json&) override {}

    const std::vector<std::vector<std::string>>& logins() const { return logins_; }

private:
    struct Scripted {
        FacebookEvent event;
        Timing timing;
    };
    std::vector<Scripted> scripts_;
    std::vector<std::vector<std::string>> logins_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::platform
