#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/components/RecordTeaser.h"

struct BulkImageList;
class TeaserClassRegistry;
namespace kit {
class RemoteSourceImage;
class TextObject;
}

namespace dbc {

// What the donation teasers read of the running calendar, which lives in a
// library beside the lobby's: given at start-up.
struct DonationTeaserSource {
    std::function<nlohmann::json(const std::string& kind)> donator;  // {name, avatarUrl}; null for none
    std::function<double()> total;                                  // the donation total
    std::function<std::string()> themeFont;                         // empty without a calendar
    std::function<std::string()> themeFolder;                       // "dbc" + sub-theme; empty without one
};

// The background from the content server under a spinner; a failed load is
// tried again at the next showing. Members draw over it once it is there.
class DonationTeaser : public RecordTeaser {
public:
    static constexpr const char* kFolder = "daily-bonus-calendar-spring20.donation";
    static constexpr const char* kWinterFolder = "daily-bonus-calendar-xmas19.donation";
    static constexpr const char* kXmas18Folder = "daily-bonus-calendar-xmas18.donation";

    void inView(bool visible) override;
    void destroy() override;

    bool failed() const { return failed_; }
    bool loaded() const { return loaded_; }
    int loads() const { return loads_; }

protected:
    DonationTeaser(std::string slug, TeaserKind kind);
    void load();
    virtual void build(engine::Group& content) = 0;
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    // The donation total, bold 15, read once here: it stays until the next build.
    static std::shared_ptr<kit::TextObject> drawTotal(engine::Group& content, double x, double y);

private:
    std::shared_ptr<BulkImageList> list_;
    std::shared_ptr<engine::Group> content_, spinner_;
    std::shared_ptr<engine::DisplayObject> rotator_;
    bool failed_ = false;
    bool loaded_ = false;
    int loads_ = 0;
};

// The lobby teaser: the top donators of today, yesterday and the last hour
// in turn, one card every 5000 ms; the xmas18 calendar's shows the
// donation total instead, read once per build.
class DonationLobbyTeaser : public DonationTeaser {
public:
    enum class Shows { Donators, Total };
    static constexpr std::int64_t kCardMs = 5000;
    static constexpr std::int64_t kFadeMs = 500;
    static constexpr std::int64_t kFadeOutAtMs = 4500;
    static constexpr std::int64_t kRemoveAtMs = 6000;
    static std::shared_ptr<DonationLobbyTeaser> create(const std::string& slug, Shows shows = Shows::Donators);
    explicit DonationLobbyTeaser(std::string slug, Shows shows = Shows::Donators);
    void destroy() override;
    // The total drawn (Shows::Total), null before the background.
    const std::shared_ptr<kit::TextObject>& total() const { return total_; }

    struct Card {
        std::string kind, name;
        std::shared_ptr<engine::Group> view;
        std::shared_ptr<kit::RemoteSourceImage> avatar;
    };
    // The cards on the teaser, oldest first.
    const std::vector<Card>& cards() const { return cards_; }

protected:
    void build(engine::Group& content) override;

private:
    void drawCard();
    void removeCard(const std::shared_ptr<engine::Group>& view);

    Shows shows_;
    std::vector<Card> cards_;
    std::size_t next_ = 0;
    std::shared_ptr<kit::TextObject> total_;
};

// The games-list teaser: the donation total, read once the background is there.
class DonationGameListTeaser : public DonationTeaser {
public:
    static std::shared_ptr<DonationGameListTeaser> create(const std::string& slug);
    explicit DonationGameListTeaser(std::string slug);
    const std::shared_ptr<kit::TextObject>& total() const { return total_; }

protected:
    void build(engine::Group& content) override;

private:
    std::shared_ptr<kit::TextObject> total_;
};

void registerDonationTeasers(TeaserClassRegistry& registry, DonationTeaserSource source);

}  // namespace dbc
