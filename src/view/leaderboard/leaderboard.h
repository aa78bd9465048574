#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/ui/popup.h"
#include "utils/JsonBox.h"

namespace engine {
struct TouchEvent;
}
namespace engine::widgets {
class ScrollView;
class RowWindow;
}
namespace kit {
class RowPictures;
class TextObject;
}
class OverlayRegistry;

// The older ranking screen: four boards of the best players (win-to-bet
// ratio, total win, level-ups, biggest win), each over a day, a week or a
// month, in a framed popup with a countdown to the boards' next
// recomputation. A board and span once loaded is shown again from the
// overlay's cache; the countdown's end drops the current board's cache and
// reloads it. Opened with {open = board tag}, "totalwin" without.
class LegacyLeaderboardOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.leaderboard.leaderboard";
    static constexpr const char* kProfile = "src.view.profile.otherprofile";
    static constexpr std::size_t kRowLimit = 100;
    static constexpr double kSwipeDistance = 50, kSwipeDownLimit = 10;

    ~LegacyLeaderboardOverlay() override;
    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // A missing board or span keeps the current one; ignored while loading.
    void load(const std::optional<std::string>& board = {}, const std::optional<std::string>& span = {});
    // "left": the next span, "right": the previous one; nothing past the ends.
    void nextSlide(const std::string& direction);
    // Starts the countdown, or only replaces the seconds left while it runs;
    // 0 or less starts nothing, so a bad answer cannot reload every second.
    void setUpdateTimer(double seconds);
    void onOrientation(const std::string& orientation);

    const std::string& board() const { return board_; }
    const std::string& span() const { return span_; }
    bool loading() const { return loading_; }
    // The time left as the line shows it ("62:05"); empty before a countdown.
    const std::string& countdownClock() const { return clock_; }
    // Per placed row (the own row first), its view while made near the frame, else null.
    const std::vector<std::shared_ptr<engine::Group>>& rows() const { return rows_; }
    const std::shared_ptr<engine::widgets::ScrollView>& list() const { return list_; }
    bool boardCached(const std::string& board, const std::string& span) const;

private:
    void onReply(const nlohmann::json& reply);
    void showBoard(const nlohmann::json& ranking);
    void removeBoard();
    // The line the board area shows when its board could not be loaded.
    void showLoadFailed();
    void makeRow(std::size_t place, double width);
    void markSpans();
    void tick();
    void showClock();
    void onSwipe(const engine::TouchEvent& event);

    JsonBox params_;
    std::string board_ = "totalwin", span_ = "day", orientation_, clock_;
    bool loading_ = false, swiped_ = false;
    std::optional<double> secondsLeft_;
    std::map<std::string, JsonBox> cache_;
    Popup popup_;
    std::shared_ptr<engine::Group> boardArea_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::shared_ptr<engine::Group> loadFailed_;
    std::shared_ptr<kit::TextObject> countdown_;
    std::map<std::string, std::shared_ptr<engine::Group>> spanButtons_, menuButtons_;
    std::map<std::string, std::shared_ptr<engine::RoundedRect>> spanBoxes_;
    std::vector<std::shared_ptr<engine::Group>> rows_;
    struct Place {
        std::size_t row;  // in the shown ranking
        bool own;
        double y;
    };
    std::vector<Place> places_;
    JsonBox shown_;  // the shown ranking, apart from the cache a countdown may empty
    std::shared_ptr<engine::widgets::RowWindow> window_;
    std::shared_ptr<kit::RowPictures> avatars_;
    std::uint64_t showing_ = 0;
    engine::Handle orientationListener_;
};

void registerLegacyLeaderboard(OverlayRegistry& registry);
