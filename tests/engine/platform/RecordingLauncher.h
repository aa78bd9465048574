#pragma once

#include <string>
#include <vector>

#include "engine/platform/url/UrlOpener.h"

// A URL launcher that only notes the URLs it was handed, and takes them all.
class RecordingLauncher : public engine::platform::UrlLauncher {
public:
    std::vector<std::string> launched;
    bool launch(const std::string& url) override {
        launched.push_back(url);
        return true;
    }
};
