#pragma once

#include <memory>
#include <string>

#include "src/view/eventsystem/generic/infoteaser.h"

// The Halloween scrapbook introduction, with and without prizes: the
// generic info teaser over "scrapbook-events/<slug>/intro/" pictures, the
// headline inside the header, no badge, the member's own lower half and
// white texts of "halloween2017.".
class HalloweenIntroLayer : public LegacyInfoTeaser {
public:
    explicit HalloweenIntroLayer(bool prizes);
    void destroy() override;

    const std::shared_ptr<engine::Group>& headline() const { return headline_; }

protected:
    void go() override { goUnlessReplaced(); }
    Look look() const override;
    std::string pictureUrl(const std::string& role) const override;
    void addPictures(BulkImageList& list) override;
    void arrangeExtras(BulkImageList& list) override;

private:
    std::string introPicture(const std::string& name, bool translated) const;

    bool prizes_;
    std::shared_ptr<engine::Group> headline_;
};

void registerHalloweenIntroLayer(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers);
