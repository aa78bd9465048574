#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "utils/ownerToken.h"

// Named flags with parameters ("achievements-unclaimed", "challenge-hint",
// ...) that live for the calendar day the app was started on, kept in the
// stored table "states", with at most one listener per flag. The first start
// on another local date begins with no flags.
class StateChangeManager {
public:
    static constexpr const char* kTable = "states";
    static constexpr const char* kDateKey = "__date";

    using Listener = std::function<void(const nlohmann::json& state)>;
    // What happens to the present parameters when none are given.
    enum class ParamsRule { Keep, Clear };

    StateChangeManager();
    ~StateChangeManager();

    // The start-of-day step: loads the table and begins a new one, stored at
    // once, when it is not today's. Done at the latest on first use.
    void init();

    // The stored state; false when the flag has no entry.
    nlohmann::json getState(const std::string& slug);
    // The stored parameters; an empty table when the flag has no entry.
    nlohmann::json getStateParams(const std::string& slug);
    // Stores {state, params}, saves the table and tells the listener, also
    // when nothing changed. Without params the present ones stay (Keep) or
    // an empty table is stored (Clear).
    void setState(const std::string& slug, const nlohmann::json& state, ParamsRule rule = ParamsRule::Keep);
    void setState(const std::string& slug, const nlohmann::json& state, const nlohmann::json& params);
    // Tells the listener only; nothing is stored.
    void callState(const std::string& slug, const nlohmann::json& state);
    // Replaces the flag's listener and calls it at once with getState(slug).
    // With an owner (a view's token, loginSession->token()) the listener
    // goes when the owner does. The handle removes this listener only, not
    // one that replaced it since.
    engine::Handle addListener(const std::string& slug, Listener fn, OwnerToken owner = {});
    void removeListener(const std::string& slug);
    void removeListener(engine::Handle listener);

private:
    struct State;
    std::unique_ptr<State> s_;

    const nlohmann::json* entry(const std::string& slug);
    void store(const std::string& slug, const nlohmann::json& state, const nlohmann::json& params);
    void notify(const std::string& slug, const nlohmann::json& state);
};

extern engine::Global<StateChangeManager> stateChangeManager;
