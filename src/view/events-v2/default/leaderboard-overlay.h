#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"
#include "utils/JsonBox.h"

namespace engine::widgets {
class ScrollView;
class RowWindow;
}
namespace kit {
class RowPictures;
class TextObject;
}

// The ranking of a live event's board: header picture, title, in the round
// mode a round countdown and tabs for the previous and the current round,
// the time to the board's next update, column labels and the rows, the
// player's own rows pinned on top. Opened with {eventSlug, boardSlug,
// boardSpan ("day" when absent), rounds, spanTime}; it reopens itself with
// the same parameters to switch rounds and to refresh. Closes on a failed
// request, a reply without `leaderboard`, or when the event's leaderboard
// teaser is gone; a reply after closing is dropped.
//
// The older event views show the same board under paths of their own, with
// the rows of a second layout: the header by the event's slug, the wait
// blocker while asking, the close button as the only way out; their daily
// boards show one board of the day without spans, tabs or prizes.
class LeaderboardOverlay : public BaseOverlay {
public:
    static constexpr const char* kPath = "src.view.events-v2.default.leaderboard-overlay";
    static constexpr const char* kLegacyPath = "src.view.eventsystem.generic.leaderboard";
    static constexpr const char* kAmericanDaysPath = "src.view.eventsystem.american-days.leaderboard";
    static constexpr const char* kPresentHunterPath = "src.view.eventsystem.present-hunter.leaderboard";
    static constexpr std::size_t kBatchRows = 10;
    static constexpr std::int64_t kBatchDelayMs = 50;

    struct Layout {
        const char* path;  // the one it reopens
        // The older views' header, blocker, closing and prize pictures.
        bool legacy;
        // One board of the day: no spans, tabs, batches, prize column or
        // other event's row limit.
        bool daily;
        // Sent instead of `boardSlug` when set.
        const char* boardType;
        // Reopens with {eventSlug, multilanguage} instead of the same record.
        bool reopenWithSlugOnly;
        double tableShare;  // of the visible width
        double rowHeight, rowStep;
    };
    static const Layout kEventLayout, kLegacyLayout, kPresentHunterLayout, kAmericanDaysLayout;

    static std::shared_ptr<LeaderboardOverlay> create(const Layout& layout = kEventLayout);

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;
    // The scrolling rows in a new group at y, its left edge at -width / 2.
    std::shared_ptr<engine::Group> showAchievementBoard(double x, double y, double width, double height);

    // What the last showing holds (tests read these).
    const nlohmann::json& ranking() const { return *ranking_; }
    std::size_t rowLimit() const { return limit_; }
    std::size_t rowsDrawn() const { return rowsDrawn_; }
    std::size_t ownRowsDrawn() const { return ownRows_; }
    std::string nextUpdateText() const;
    std::string roundClockText() const;
    // "previous" or "current"; "" outside the round mode.
    const std::string& selectedTab() const { return selectedTab_; }
    // Per placed row (own rows first), its view while made near the frame, else null.
    const std::vector<std::shared_ptr<engine::Group>>& rows() const { return rowViews_; }
    explicit LeaderboardOverlay(const Layout& layout = kEventLayout);

private:
    void load();
    void onReply(const nlohmann::json& reply);
    // False when the event board's teaser is gone.
    bool findHeaderAndEvents(std::string& headerUrl);
    void buildHeader(const std::string& url);
    void buildRoundBar(double y);
    void buildNextUpdate(double y);
    void buildLabels(double y);
    std::size_t limitFor(const nlohmann::json& event) const;
    // A row placed below the ones before it; made once it comes near the frame.
    void placeRow(std::size_t row, bool own);
    void makeRow(std::size_t index, double width);
    void drawBatch(double width);
    void tickNextUpdate();
    void chooseSpan(const nlohmann::json& span);
    // Closes and opens again with `params_`, outside the current callback.
    void reopen();

    const Layout& layout_;
    // event_ limits the rows; baseEvent_ gives the round countdown.
    JsonBox params_, ranking_, event_, baseEvent_;
    // Null while no span is known; a reply without a collection keeps them.
    JsonBox currentSpan_, previousSpan_;
    std::optional<double> nextRun_;
    std::size_t limit_ = 100;
    std::size_t rowsDrawn_ = 0, ownRows_ = 0;
    std::string selectedTab_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::shared_ptr<engine::Group> board_;
    double nextRowY_ = 0;
    std::shared_ptr<kit::TextObject> nextUpdate_, roundClock_;
    struct Place {
        std::size_t row;  // in the ranking
        bool own;
        double y;
    };
    std::vector<Place> places_;
    std::vector<std::shared_ptr<engine::Group>> rowViews_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
    std::shared_ptr<kit::RowPictures> avatars_;
    std::optional<double> rowReach_;  // a made row's extent below its centre
    std::uint64_t showing_ = 0;
    // The refresh for the next update: once per nextRun value, and never
    // within 10 s of the last such refresh, so a stale time gives no loop.
    std::optional<double> refreshedFor_;
    std::optional<double> refreshedAtMs_;
};
