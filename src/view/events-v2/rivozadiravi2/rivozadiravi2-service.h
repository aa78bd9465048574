#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The team competition service, made when its event first starts it. Until
// it is built each call is recorded and logged; it holds no data and is
// hidden unless a test says otherwise.
class Rivozadiravi2Service : public RecordedCalls {
public:
    Rivozadiravi2Service() : RecordedCalls("Rivozadiravi2") {}
    void init(const nlohmann::json& event);
    bool isVisible() const { return visible; }
    void reset();
    // Opened by a teaser action; recorded until the feature is built.
    void showScenarioOverlay(const std::string& name) { recordWith("showScenarioOverlay", name); }

    bool visible = false;  // tests set it
};

extern engine::Global<Rivozadiravi2Service> Rivozadiravi2;
