#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
namespace engine::platform {
class WebView;
}
namespace kit {
class TouchGroupButton;
}

namespace dbc {

class SubViewOpener;
class MiniGame;
class WinningSymbols;

// The stream's native web view in a box or panel, with the switch to full
// screen: a black layer that swallows touches, and a button on the layer and
// one on the box. The web view is made 500 ms after construction and loads
// the broadcast's link only when it passes the one address rule; a switch
// before it exists does nothing.
class VideoFrame {
public:
    static constexpr double kWidth = 224, kHeight = 126;
    // The video's top below its box's top: room for the title and the
    // full-screen button above it, and for the prize below it.
    static constexpr double kTopInBox = 32;
    static constexpr std::int64_t kCreateMs = 500;

    // The size in the box, and where the full-screen video's centre lies
    // from the screen's centre, or from the page's centre (the origin of
    // the layer's parent, which the host may have shifted beside its menu).
    struct Geometry {
        double width = kWidth, height = kHeight;
        double fullScreenDx = 0, fullScreenDy = 0;
        bool fromPageCentre = false;
    };
    // Told after every switch whether full screen is on.
    using OnSwitch = std::function<void(bool fullScreen)>;

    // The frame is centred at (x, y) in `panel`; the layer goes into `layerParent`.
    VideoFrame(const std::shared_ptr<TweenGroup>& tweenGroup, const std::shared_ptr<engine::Group>& panel, double x,
               double y, const std::shared_ptr<engine::Group>& layerParent, std::string link);
    VideoFrame(const std::shared_ptr<TweenGroup>& tweenGroup, const std::shared_ptr<engine::Group>& panel, double x,
               double y, const std::shared_ptr<engine::Group>& layerParent, std::string link, Geometry geometry,
               OnSwitch onSwitch);
    ~VideoFrame();
    VideoFrame(const VideoFrame&) = delete;
    VideoFrame& operator=(const VideoFrame&) = delete;

    void toggleFullScreen();
    void destroy();

    bool fullScreen() const { return fullScreen_; }
    const std::shared_ptr<engine::platform::WebView>& webView() const { return webView_; }
    const std::shared_ptr<engine::Group>& layer() const { return layer_; }
    const std::shared_ptr<engine::Group>& boxButton() const { return boxButton_; }
    const std::shared_ptr<engine::Group>& layerButton() const { return layerButton_; }

private:
    void create();
    void placeInBox();
    void placeLayerButton(double videoRight);
    void placeBoxButton(double x, double y);

    std::weak_ptr<engine::Group> panel_;
    double x_, y_;
    std::string link_;
    Geometry geometry_;
    OnSwitch onSwitch_;
    std::shared_ptr<engine::Group> layer_;
    std::shared_ptr<engine::Group> boxButton_, layerButton_;
    std::shared_ptr<kit::TouchGroupButton> boxTouch_, layerTouch_;
    std::shared_ptr<engine::platform::WebView> webView_;
    bool fullScreen_ = false;
    bool destroyed_ = false;
};

// The prize's centre above its box's bottom edge, its title under it: low
// enough that the video above leaves the picture whole.
constexpr double kPrizeFromBottom = 44;
// The prize of a broadcast at a box's lower left, inside the box whose left
// edge is `boxLeft`: "lotterie/prizes_small/" + its checked slug and its
// title; nothing without a prize.
void addPrize(engine::Group& parent, const std::string& broadcastSlug, double boxLeft, double y, double scale);

// Places object at the screen's top-left corner once its parent has its
// place (the next frame), as the hide-and-seek badge stands.
void pinToTopLeft(const std::shared_ptr<TweenGroup>& tweenGroup, const std::shared_ptr<engine::Group>& object);

// The left-hand box of a broadcast that has not ended: the stream with the
// drawn symbols while it runs (following pushed drawings), else the
// announcement with the start time; the prize, and the hide-and-seek badge
// while it runs and the game is on. Its form is chosen once.
class VideoClass {
public:
    VideoClass(std::weak_ptr<SubViewOpener> parent, const std::string& broadcastSlug);
    ~VideoClass();
    VideoClass(const VideoClass&) = delete;
    VideoClass& operator=(const VideoClass&) = delete;
    void destroy();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::unique_ptr<VideoFrame>& frame() const { return frame_; }
    const std::unique_ptr<WinningSymbols>& symbols() const { return symbols_; }
    const std::unique_ptr<MiniGame>& miniGame() const { return miniGame_; }
    const std::shared_ptr<engine::DisplayObject>& announcement() const { return announcement_; }

private:
    void update();

    std::string slug_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::unique_ptr<VideoFrame> frame_;
    std::unique_ptr<WinningSymbols> symbols_;
    std::unique_ptr<MiniGame> miniGame_;
    std::shared_ptr<engine::DisplayObject> announcement_;
    bool listening_ = false;
    bool destroyed_ = false;
};

namespace modules {
using VideoClassMake = std::unique_ptr<VideoClass>(std::weak_ptr<SubViewOpener> parent,
                                                   const std::string& broadcastSlug);
}  // namespace modules

}  // namespace dbc
