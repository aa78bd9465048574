#pragma once

#include <memory>
#include <vector>

#include "src/view/ingamenotification/customNotifications/customBanner.h"

namespace kit {
class RemoteSourceImage;
}

// Tells of new treasure cards: the backs of up to five of them rise into a
// fan and then bob in turn every 3 s; a tap opens the cards in their
// card-check mode. A card whose rarity has no style is not drawn.
class TresureCardNewCardNotification final : public CustomBanner {
public:
    static constexpr const char* kFolder = "ingamenotification/treasure-cards/";
    static constexpr const char* kMask = "assets/masks/ingamenotification/notifiaciton_mask.png";
    static constexpr int kShownCards = 5;
    static constexpr std::int64_t kIdleMs = 3000;
    static std::shared_ptr<TresureCardNewCardNotification> create();
    // A card back of a style, as the content server names it.
    static std::string backOf(const std::string& style);

    struct Card {
        int place = 0;  // 1 to 5 in the fan
        std::string style;
        std::shared_ptr<kit::RemoteSourceImage> image;
    };
    const std::vector<Card>& cards() const { return cards_; }
    ~TresureCardNewCardNotification() override;
    void destroy() override;

private:
    void build(Banner& banner) override;
    void place(Banner& banner) override;
    void show(Banner& banner) override;
    double topOffset() const override { return 5; }
    void bob(Banner& banner);
    void dropCards();

    std::shared_ptr<kit::TextObject> title_, subtitle_;
    std::shared_ptr<engine::Group> cardGroup_;
    std::vector<Card> cards_;
};
