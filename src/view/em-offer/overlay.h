#pragma once

#include <memory>
#include <vector>

#include "src/view/scrapbook/scrapbookPanel.h"

namespace kit {
class RemoteSourceImage;
}

// The games offer of the collection event: the games it names, each as its
// thumbnail with its name below, with the offer's configuration.
class EmOfferOverlay : public ScrapbookPanel {
public:
    static constexpr const char* kModule = "src.view.em-offer.overlay";
    void init(const OverlayParams& params) override;
    void destroy() override;

    // The games shown: two rows of four.
    static constexpr std::size_t kMostGames = 8;

private:
    std::vector<std::shared_ptr<kit::RemoteSourceImage>> thumbnails_;
};
