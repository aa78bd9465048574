#pragma once

// A race service stand-in linked into the derby holder: it notes each call
// its callers make ("init", "disconnect", ...) and starts games at once.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/derby/derbyManager.h"

struct DerbyProbe : DerbyManager::Work {
    std::vector<std::string>* calls;
    explicit DerbyProbe(std::vector<std::string>* into) : calls(into) {}

    void init(const nlohmann::json&) override { calls->push_back("init"); }
    bool isActive() const override { return false; }
    void startGame(const std::string&, std::function<void()> onContinue) override {
        calls->push_back("startGame");
        if (onContinue) onContinue();
    }
    bool hasLobbySelected() const override { return false; }
    void disconnect() override { calls->push_back("disconnect"); }
    void showAchievementWon(const nlohmann::json&) override { calls->push_back("showAchievementWon"); }
    void showMetaAchievementWon(const nlohmann::json&) override { calls->push_back("showMetaAchievementWon"); }
    bool isRunning() const override { return false; }
    double getOffsetTop() const override { return 0; }
    void onSlotStarted(double, double, double, double) override {}
    const std::string& getTheme() const override { return theme; }
    std::string theme;
};

// Links a probe noting into `calls`.
inline void linkDerbyProbe(std::vector<std::string>& calls) { derby->link(std::make_unique<DerbyProbe>(&calls)); }
