/*
 * Adapts the lobby carousel to the frame interface of the main lobby and registers a factory for
 * it, so that the lobby scene can build one without knowing the carousel's class.
 */
#include "src/view/events-v2/components/LobbyCarouselFrame.h"

#include <memory>

#include "src/view/events-v2/components/LobbyTeaserComponentClass.h"
#include "src/view/scenes/mainLobby.h"

namespace {

// The carousel as the lobby holds its frame; the frame goes with it.
class CarouselFrame final : public LobbyTeaserFrame {
public:
    CarouselFrame() : frame_(LobbyFrame::create()) {}
    // The lobby may already have called destroy; LobbyFrame ignores the second call.
    ~CarouselFrame() override { frame_->destroy(); }
    std::shared_ptr<engine::Group> content() override { return frame_->content(); }
    bool hasTeasers() const override { return !frame_->teasers().empty(); }
    void keepDotsLeftOf(double x) override { frame_->keepDotsLeftOf(x); }
    void destroy() override { frame_->destroy(); }

private:
    std::shared_ptr<LobbyFrame> frame_;
};

}  // namespace

void linkLobbyCarousel() {
    MainLobbyScene::setTeaserFrameFactory([] { return std::make_unique<CarouselFrame>(); });
}
