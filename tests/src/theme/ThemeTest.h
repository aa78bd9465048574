#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "src/theme/HexColour.h"
#include "tests/support/AppTest.h"

// A clean app with the log captured, for the themes' tests.
// A colour the test writes as the themes write theirs ("#rrggbb").
inline engine::Color hex(const char* text) { return theme::colourFromHex(text).value(); }

class ThemeTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::log::setMinimumLevel(engine::log::Level::Debug);
        previousSink_ = engine::log::setSink([this](engine::log::Level, std::string_view m) { lines.emplace_back(m); });
    }
    void TearDown() override {
        engine::log::setSink(std::move(previousSink_));
        engine::log::setMinimumLevel(engine::log::Level::Info);
        AppTest::TearDown();
    }

    bool logged(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    engine::log::Sink previousSink_;
};
