#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "src/view/eventsystem/generic/additionalTextSuperTeaser.h"

// The Halloween scrapbook card: the additional-text variant with the round
// countdown, a header that drops in once the background is there, and the
// active field's parts as the text, built once per view.
class HalloweenSuperTeaser : public AdditionalTextSuperTeaser {
public:
    static constexpr std::int64_t kHeaderSoundMs = 600, kHeaderDelayMs = 650, kHeaderMs = 500;
    static constexpr double kHeaderDrop = 60;
    HalloweenSuperTeaser();

    struct Label {
        std::string text, colour;
    };
    // The text and its colour for the scrapbook's current standing.
    static Label currentLabel();
    const std::shared_ptr<engine::Group>& header() const { return header_; }

protected:
    std::string labelText() const override { return currentLabel().text; }
    std::string labelColour() const override { return currentLabel().colour; }
    void backgroundArrived() override;
    void onDestroy() override;

private:
    std::shared_ptr<engine::Group> header_;
    engine::Handle headerSound_ = {};
};

void registerHalloweenSuperTeaser(LegacyTeaserRegistry& registry);
