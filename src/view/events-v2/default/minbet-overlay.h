#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
namespace kit {
class RemoteSourceImage;
}

// The live event's minimum bet before a slot opens: the event's themed
// picture with the bet and one button. Without a theme, or when the picture
// cannot be loaded, it closes at once and the opener goes on.
class MinBetOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.events-v2.default.minbet-overlay";
    static constexpr const char* kPlayButton = "minbet.playnow";

    void init(const OverlayParams& params) override;
    void destroy() override;

    // The picture's path on the content server ("" without a theme).
    const std::string& picturePath() const { return picturePath_; }

private:
    void arrived(std::uint64_t showing, double minBet, kit::RemoteSourceImage& picture);
    void failed(std::uint64_t showing);

    std::shared_ptr<kit::RemoteSourceImage> picture_;
    std::string picturePath_;
    std::uint64_t showing_ = 0;
};

void registerMinBetOverlay(OverlayRegistry& registry);
