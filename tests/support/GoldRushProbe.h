#pragma once

// A race service stand-in linked into the gold rush holder: it notes each
// call its callers make ("init", "disconnect", ...) and starts games at once.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/goldrush/goldrushManager.h"

struct GoldRushProbe : GoldrushManager::Work {
    std::vector<std::string>* calls;
    explicit GoldRushProbe(std::vector<std::string>* into) : calls(into) {}

    void init(const nlohmann::json&) override { calls->push_back("init"); }
    bool isActive() const override { return false; }
    void startGame(const std::string&, std::function<void()> onContinue) override {
        calls->push_back("startGame");
        if (onContinue) onContinue();
    }
    bool hasLobbySelected() const override { return false; }
    void disconnect() override { calls->push_back("disconnect"); }
    bool isRunning() const override { return false; }
    double getOffsetTop() const override { return 0; }
    void onSlotStarted(double, double, double, double) override {}
};

inline void linkGoldRushProbe(std::vector<std::string>& calls) {
    goldrush->link(std::make_unique<GoldRushProbe>(&calls));
}
