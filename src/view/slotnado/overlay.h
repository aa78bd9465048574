#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
namespace kit {
class RemoteSourceImage;
}

// Tells the player that the server unlocked a slot ({gameSlug}, optional
// buttonX/buttonY for the play button): the game's announcement picture
// from the content server with a close button and a play button that starts
// the game, from a running slot after going back to the lobby.
class SlotnadoOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.slotnado.overlay";
    static constexpr const char* kPlay = "slotnado.play";
    static constexpr const char* kClose = "slotnado.close";
    static constexpr const char* kPicture = "slotnado.picture";
    static constexpr std::int64_t kLoadCheckMs = 10000;
    static constexpr std::int64_t kCloseMs = 250;
    static constexpr std::int64_t kStartGameMs = 1000;
    static constexpr std::int64_t kWaitBlockerMs = 2000;

    // One showing at a time: an opening while the views stand changes nothing.
    void init(const OverlayParams& params) override;
    void destroy() override;

    // Clears `loaded` and closes the overlay 10 s later unless the picture
    // has arrived by then.
    void killCheck();
    bool loaded() const { return loaded_; }

private:
    void build();
    void onPictureArrived();
    // Only the first request counts.
    void closeAnimated();
    void play();

    std::string slug_;
    bool loaded_ = false;
    bool closing_ = false;
    std::shared_ptr<engine::Group> pictureGroup_;
    std::shared_ptr<engine::DisplayObject> loading_;  // turns until the picture is there
    std::shared_ptr<engine::Group> closeButton_, playButton_;
    std::shared_ptr<kit::RemoteSourceImage> picture_;
};

void registerSlotnadoOverlay(OverlayRegistry& registry);
