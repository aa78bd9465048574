#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Global.h"
#include "src/manager/taggedListeners.h"
#include "utils/JsonBox.h"

// The biggest-winner event: the ladder of win steps the server reports, the
// climb-down progress it moves, and the theme's screens (the win overview,
// the win layer paying a reached step, the in-game banner). The ladder and
// the progress stay across a logout (the next login's event pass replaces
// them before a screen reads them); what a request started for one login
// (its answer, the climb-down's one-shot listener, a retried win layer) ends
// with that login.
class BigWinnerManager {
public:
    static constexpr const char* kTopBarTag = "maintopbar";
    static constexpr const char* kClimbDownTag = "climbdownupdate";

    // What a theme selects: the module folder of its screens, its asset
    // pack and the picture folder inside the pack.
    struct ThemeNames {
        std::string folder, pack, images;
    };
    // The names of a theme key; none for a key outside the fixed table
    // (no theme, "inferno", "olymp"), so server text never builds a path.
    static std::optional<ThemeNames> namesOf(const std::optional<std::string>& theme);

    BigWinnerManager();
    ~BigWinnerManager();

    // A theme that is no text, or one outside the table, is refused: the
    // manager then opens nothing until a usable theme comes.
    void setTheme(const nlohmann::json& theme);
    void updateEventData();
    // Whether a ladder request is on its way.
    bool isAskingLadder() const { return asking_; }
    // Null before the first reply that held a ladder.
    const nlohmann::json* getServerData() const;
    // The win of the first "active" step; -1 without one.
    double getNextWinStep() const;
    std::optional<double> getClimbProgress() const { return climbProgress_; }
    void setClimbDownProgress(const nlohmann::json& value);
    void addUpdateListener(const std::string& tag, std::function<void()> fn);
    void removeUpdateListener(const std::string& tag);

    void onInteractTopTeaser(const std::string& param = {});
    void openWinInfoLayer(const std::string& param = {});
    void showClimbDownLayer();
    void showWinLayer(const nlohmann::json& record);
    // Claims the bonus; then the ladder is asked for again and callback
    // hears whether the claim succeeded.
    void claimReward(double amount, std::function<void(bool ok)> callback);
    // The end of the running event in server seconds (not the time left); 0
    // without one.
    double getTimeLeft() const;

    // The names of the theme in force; none while a refused theme holds.
    std::optional<ThemeNames> names() const;
    const std::optional<std::string>& theme() const { return theme_; }
    bool themeRefused() const { return themeRefused_; }
    bool hasUpdateListener(const std::string& tag) const { return listeners_.has(tag); }

private:
    std::optional<std::string> theme_;
    bool themeRefused_ = false;
    std::optional<JsonBox> steps_;
    std::optional<double> climbProgress_ = 0;
    std::uint64_t replies_ = 0;  // ladder replies taken
    bool asking_ = false;        // a ladder request is on its way
    TaggedListeners<> listeners_;

    void notify();
    void openOverview(bool climbDown);
    void showBanner(const ThemeNames& names);
    void loadWinLayer(const ThemeNames& names, const nlohmann::json& params);
};

extern engine::Global<BigWinnerManager> bigWinnerManager;
