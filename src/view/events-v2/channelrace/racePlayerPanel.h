#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class TextObject;
}

namespace channelrace {

// The player's own panel of a race frame: the wallet (a tap opens the
// shop), the avatar under its league frame, the level bar showing the
// level progress through its mask and the level number. It follows every
// change notification under its key until destroyed. Each frame gives its
// pictures, masks and sizes; a frame that draws the wallet apart gives its
// own background for it (walletView), and a tap on the avatar and level
// area runs onTap when given.
class RacePlayerPanel {
public:
    struct Look {
        std::string background, levelFill;  // pictures
        std::string levelMask;              // a resource mask file
        double levelMaskScale = 0.25;
        double avatarSize = 28, avatarScale = 0.6, avatarMaskScale = 0.2, frameScale = 0.5;
        double walletWidth = 47;
        std::string listenerKey;
        std::string walletBackground = {};  // a picture: the wallet in a block of its own
        std::function<void()> onTap = {};
    };

    RacePlayerPanel(engine::Group& parent, Look look);
    ~RacePlayerPanel();
    RacePlayerPanel(const RacePlayerPanel&) = delete;
    RacePlayerPanel& operator=(const RacePlayerPanel&) = delete;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The wallet's own block (inserted into the parent too), or null when
    // the wallet sits in view().
    const std::shared_ptr<engine::Group>& walletView() const { return walletView_; }
    // The texts and the bar again from the player's data.
    void refresh();
    void destroy();

    // The wallet figure the panel shows (tests read it).
    const std::string& panelWalletText() const;
    // The league frame's division (10 without league status).
    int division() const { return division_; }
    double levelMaskX() const { return levelMaskX_; }

private:
    Look look_;
    std::shared_ptr<engine::Group> view_, walletView_, levelBar_;
    std::shared_ptr<engine::DisplayObject> levelFill_;
    std::shared_ptr<kit::TextObject> wallet_, level_;
    int division_ = 10;
    double levelMaskX_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace channelrace
