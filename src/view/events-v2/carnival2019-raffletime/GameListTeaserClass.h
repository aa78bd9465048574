#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/view/events-v2/carnival2019-raffletime/nextRaffle.h"
#include "src/view/events-v2/components/ImageTeaser.h"

// The carnival collection's games-list tile for its raffle days: the event's
// picture with the next live raffle below it (a later day's date and time,
// today's time, or that today's raffle runs); while a raffle counts as
// started a tap runs the record's second action.
class GameListTeaserCarnivalRaffleTime final : public ImageTeaser {
public:
    static constexpr const char* kFolder = "carnival2019-raffletime";
    static constexpr std::int64_t kTickMs = 1000;

    static std::shared_ptr<ImageTeaser> create(const std::string& slug);
    explicit GameListTeaserCarnivalRaffleTime(std::string slug, ImageTeaserLook look);

    void onTouch() override;

    // The raffle the block shows (tests read it); none without one.
    const std::optional<carnival::NextRaffle>& shownRaffle() const { return shown_; }
    // The block's lines, top to bottom.
    std::vector<std::string> statusLines() const;

protected:
    void drawExtras(engine::Group& content) override;

private:
    nlohmann::json settings() const;
    void tick();
    void drawStatus(const carnival::NextRaffle& raffle);

    std::shared_ptr<engine::Group> status_;
    std::vector<std::shared_ptr<kit::TextObject>> labels_;
    std::optional<carnival::NextRaffle> shown_;
    engine::Group* content_ = nullptr;
};
