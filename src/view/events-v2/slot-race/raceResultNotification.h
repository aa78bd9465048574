#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/slot-race/slotRaceBanner.h"

#include "utils/kit/ColorKit.h"

namespace kit {
class RemoteSourceImage;
}

// A slot race's result in three steps: the own place as a headline beside
// the own avatar, for the first three the own bonus (chips and flags), then
// the standings, three rows at a time. Only the standings close on a tap,
// or after 10 s; a place worse than third first shows the own row under
// the two before the podium's end and then scrolls up to the podium.
class RaceResultNotification final : public SlotRaceBanner {
public:
    static constexpr const char* kModule = "src.view.events-v2.slot-race.raceResultNotification";
    static constexpr std::int64_t kStepMs = 2000, kListingCloseMs = 10000, kScrollAfterMs = 3500, kScrollMs = 1000;
    static constexpr std::int64_t kRowSlideMs = 500, kPopMs = 1000;
    static constexpr double kWindowWidth = 230, kWindowHeight = 47, kRowGap = 15, kRowSlide = 200;

    // The text of a place: the winner's, second's, third's or the numbered one.
    static std::string placeText(int rank, bool headline);
    // The colour a place is drawn in: gold, silver, bronze into white, else plain.
    static kit::ColorSpec placeColor(int rank);

    void destroy() override;

    enum class Step { None, Headline, Bonus, Listing };
    // What shows (tests read these).
    Step step() const { return step_; }
    struct Row {
        int rank = 0;
        std::string name;
        bool highlighted = false, amounts = false;
        std::shared_ptr<engine::Group> group;
    };
    const std::vector<Row>& rows() const { return rows_; }
    // The rows' offset in the window (scrolls from -3 to -2 rows for a low place).
    double rowsY() const;
    const std::shared_ptr<kit::TextObject>& headline() const { return headline_; }
    const std::shared_ptr<kit::RemoteSourceImage>& ownAvatar() const { return ownAvatar_; }

private:
    void build(Banner& banner) override;
    bool tapCloses() const override { return step_ == Step::Listing; }
    double startY() const override;
    void showHeadline(Banner& banner);
    void showBonus(Banner& banner);
    void showListing(Banner& banner);
    void addRow(Banner& banner, const nlohmann::json& entry, int index, std::int64_t delayMs);
    std::shared_ptr<engine::Group> stepGroup(Banner& banner);

    int rank_ = 0;
    double flags_ = 0, winamount_ = 0;
    std::shared_ptr<nlohmann::json> ranking_;
    Step step_ = Step::None;
    std::vector<Row> rows_;
    std::shared_ptr<engine::Group> current_, rowsGroup_;
    std::shared_ptr<kit::TextObject> headline_;
    std::shared_ptr<kit::RemoteSourceImage> ownAvatar_;
    std::vector<std::shared_ptr<kit::RemoteSourceImage>> avatars_;
};
