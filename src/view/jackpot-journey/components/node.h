#pragma once

#include <memory>

#include "engine/display/Forward.h"
#include "src/view/jackpot-journey/journeyRecords.h"

class TweenGroup;
namespace kit {
class RemoteSourceImage;
class TouchGroupButton;
}  // namespace kit

// One node of the journey map: its picture by type (a game's thumbnail from
// the content server), its stars, the look of its state and its tap.
class JourneyNode : public std::enable_shared_from_this<JourneyNode> {
public:
    static constexpr const char* kName = "jj.node";
    struct StarPlace {
        double x, y;
    };
    static constexpr StarPlace kStarPositions[3] = {{-19, -4}, {-14.14, -14.14}, {-4, -19}};

    static std::shared_ptr<JourneyNode> create(const journey::NodeVO& node);
    JourneyNode(const journey::NodeVO& node);
    ~JourneyNode();
    JourneyNode(const JourneyNode&) = delete;
    JourneyNode& operator=(const JourneyNode&) = delete;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The tap by type; nothing before the picture is there.
    void onTap() const;
    void destroy();

    // What the node shows (tests read these).
    bool hasButton() const { return button_ != nullptr; }
    bool tapBlocked() const;
    bool isRunningLook() const { return running_; }
    int litStars() const { return lit_; }
    bool nodeBadgeShown() const;
    const std::shared_ptr<engine::DisplayObject>& picture() const { return picture_; }
    const journey::NodeVO& record() const { return node_; }

private:
    void build();
    // picture: what the button carries; image: what the grey goes on.
    void pictureReady(const std::shared_ptr<engine::DisplayObject>& picture,
                      const std::shared_ptr<engine::DisplayObject>& image);
    void lookByState(const std::string& mapStatus);
    void startRunning();

    journey::NodeVO node_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::DisplayObject> glow_, picture_, image_, badge_;
    std::shared_ptr<kit::RemoteSourceImage> thumbnail_;
    std::shared_ptr<kit::TouchGroupButton> button_;
    bool running_ = false, ready_ = false, destroyed_ = false;
    int lit_ = 0;
};
