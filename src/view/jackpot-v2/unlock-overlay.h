#pragma once

#include <memory>
#include <string>

#include "src/view/factory/base-overlay.h"

namespace kit {
class RemoteSourceImage;
}

// The lock notice of one fixed game: the lock header with its close, the
// title, the info text and four lines, and the game's thumbnail, whose tap
// closes the notice as well.
class UnlockOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.jackpot-v2.unlock-overlay";
    static constexpr double kDarkness = 0.9;

    // The game the notice shows (a slug of the game list).
    static void setFixedGame(std::string slug) { fixedGame_ = std::move(slug); }
    static const std::string& fixedGame() { return fixedGame_; }

    void init(const OverlayParams& params) override;
    void destroy() override;
    const std::shared_ptr<kit::RemoteSourceImage>& thumbnail() const { return thumbnail_; }

private:
    void addTitle(double y);

    inline static std::string fixedGame_ = "lucky-sevens";
    std::shared_ptr<kit::RemoteSourceImage> thumbnail_;
};
