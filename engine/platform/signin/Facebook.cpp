/*
 * Passes login and dialog calls to a replaceable backend, traces them, and keeps a list of the
 * dialogs requested. A login answer returns through a wrapper that drops it after a reset, traces
 * it with the token masked and then calls the listener. The scripted backend queues prepared
 * answers and uses up one per login.
 */
#include "engine/platform/signin/Facebook.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

namespace engine::platform {
namespace {

class AbsentFacebook : public FacebookBackend {
public:
    bool present() const override { return false; }
    void login(const std::vector<std::string>&, std::function<void(FacebookEvent)>) override {}
    void showDialog(const std::string&, const nlohmann::json&) override {}
};

}  // namespace

Facebook::Facebook() {
    reset();
    runtime().addResetHook([this] { reset(); });
}

bool Facebook::present() const { return backend_->present(); }

void Facebook::login(FacebookListener listener, const std::vector<std::string>& permissions) {
    trace::emit("signin", {{"provider", "facebook"}, {"call", "login"}, {"permissions", permissions}});
    std::weak_ptr<int> alive = alive_;
    backend_->login(permissions, [alive, listener = std::move(listener)](FacebookEvent event) {
        // Only reset() renews alive_; setBackend() alone leaves it in place, so a login begun on
        // the earlier backend can still be answered.
        if (alive.expired()) return;
        trace::emit("signin", {{"provider", "facebook"},
                               {"type", event.type},
                               {"phase", event.phase},
                               {"token", trace::mask(event.token)}});
        if (listener) listener(event);
    });
}

void Facebook::showDialog(const std::string& kind, const nlohmann::json& params) {
    trace::emit("signin", {{"provider", "facebook"}, {"call", "showDialog"}, {"dialog", kind}});
    // Recorded before the backend is asked, so the list also holds dialogs requested while no real
    // backend is set.
    dialogs_.push_back({kind, params.dump()});
    backend_->showDialog(kind, params);
}

void Facebook::setBackend(std::shared_ptr<FacebookBackend> backend) {
    // A null argument becomes the absent backend, which keeps backend_ callable without null
    // checks.
    backend_ = backend ? std::move(backend) : std::make_shared<AbsentFacebook>();
}

void Facebook::reset() {
    setBackend(nullptr);
    dialogs_.clear();
    alive_ = std::make_shared<int>(0);
}

Facebook& facebook() {
    static Facebook instance;
    return instance;
}

std::shared_ptr<ScriptedFacebook> ScriptedFacebook::install() {
    auto scripted = std::make_shared<ScriptedFacebook>();
    facebook().setBackend(scripted);
    return scripted;
}

void ScriptedFacebook::scriptLogin(FacebookEvent answer, Timing timing) {
    scripts_.push_back({std::move(answer), timing});
}

void ScriptedFacebook::login(const std::vector<std::string>& permissions, std::function<void(FacebookEvent)> answer) {
    logins_.push_back(permissions);
    if (scripts_.empty()) return;
    // Copied out before the erase, which destroys or overwrites the front element.
    Scripted next = scripts_.front();
    scripts_.erase(scripts_.begin());
    deliver(next.timing, alive_, "scripted facebook", [answer = std::move(answer), event = next.event] {
        answer(event);
    });
}

}  // namespace engine::platform
