#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/components/RecordTeaser.h"

struct BulkImageList;
class RewardIcon;
namespace kit {
class RemoteSourceImage;
}

namespace dbc::worldevent {

// The world event's lobby teaser: the top contributors of the last hour and
// of yesterday in turn, or, while a milestone waits, its reward.
class WorldEventLobbyTeaser : public RecordTeaser {
public:
    static constexpr const char* kFolder = "daily-bonus-calendar-spring20.worldevent";
    static constexpr const char* kWonTheme = "dbc-spring20-worlddonate-won";
    static constexpr std::int64_t kCardMs = 5000;
    static std::shared_ptr<WorldEventLobbyTeaser> create(const std::string& slug);
    explicit WorldEventLobbyTeaser(std::string slug);

    void inView(bool visible) override;
    void destroy() override;

    bool failed() const { return failed_; }
    bool loaded() const { return loaded_; }
    // "lastHour" or "yesterday" of the card shown; empty before the first.
    const std::string& cardKind() const { return cardKind_; }
    bool cardHasAvatar() const { return avatar_ != nullptr; }
    const std::string& cardName() const { return cardName_; }
    const std::string& wonTitle() const { return wonTitle_; }

private:
    void load();
    void build();
    void drawCard();
    bool won() const;
    std::string assetSlug() const;

    std::shared_ptr<BulkImageList> list_;
    std::shared_ptr<engine::Group> spinner_, card_;
    std::shared_ptr<engine::DisplayObject> rotator_;
    std::shared_ptr<kit::RemoteSourceImage> avatar_;
    std::shared_ptr<RewardIcon> rewardIcon_;
    std::string nextKind_ = "lastHour";
    std::string cardKind_, cardName_, wonTitle_;
    bool failed_ = false;
    bool loaded_ = false;
};

}  // namespace dbc::worldevent

class TeaserClassRegistry;
namespace dbc {
// What the teaser reads of the running calendar, which lives in a library
// beside the lobby's: given at start-up.
struct WorldEventTeaserSource {
    std::function<nlohmann::json()> worldEvent;                      // null without a calendar
    std::function<nlohmann::json(const nlohmann::json&)> collectable;  // the waiting milestone of a world event
    std::function<std::string()> themeFont;                          // empty without a calendar
};
void registerWorldEventTeaser(TeaserClassRegistry& registry, WorldEventTeaserSource source);
}
