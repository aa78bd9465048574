#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"

// Minimal panels the splash shows until the real fallback login and the
// banned-player view are built: the panel with its titles (and, for the
// fallback, the e-mail it was given), nothing to press. Each keeps one view
// at a time; init replaces an earlier one.
class FallbackLoginStandIn {
public:
    void init(const nlohmann::json& params);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();
    const nlohmann::json& params() const { return params_; }

private:
    std::shared_ptr<engine::Group> view_;
    nlohmann::json params_;
};

class BannedLoginStandIn {
public:
    void init();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

private:
    std::shared_ptr<engine::Group> view_;
};
