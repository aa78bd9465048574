#pragma once

#include <memory>
#include <string>

#include "src/view/eventsystem/generic/superteaserBase.h"

// A super teaser sized by its background, with a bold label over a black
// shadow and the symbol of the scrapbook's active field beside it, built
// once when the gate opens. The background and the info button come at
// their own size; the info button asks the frame to keep the teaser.
class AdditionalTextSuperTeaser : public SuperTeaserBase {
public:
    static constexpr double kLabelWidth = 100, kSymbolOffset = 48, kSymbolScale = 0.9;
    // `roundCountdown`: the frame's second countdown beside the first.
    AdditionalTextSuperTeaser(std::string labelName, bool backgroundFromAsset, bool roundCountdown = false);

    void addAdditionalText();
    std::string additionalText() const;
    const std::shared_ptr<engine::Group>& symbol() const { return symbol_; }

protected:
    virtual std::string labelText() const = 0;
    virtual std::string labelColour() const { return "#FFFFFF"; }
    void setAdditionalText(const std::string& text);
    void beforeShow() override { addAdditionalText(); }
    void onDestroy() override;

private:
    std::string labelName_;
    std::shared_ptr<engine::Group> textGroup_, symbol_;
    std::shared_ptr<kit::TextObject> label_;
};
