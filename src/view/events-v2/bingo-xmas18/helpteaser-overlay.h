#pragma once

#include <memory>

#include "src/view/events-v2/default/helpteaser-overlay.h"

// The winter edition's bingo help: the event help with a card about the
// winter edition laid over it. The card swallows every tap; a tap on its
// picture removes it and uncovers the help.
class BingoXmasHelpOverlay : public HelpTeaserOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.bingo-xmas18.helpteaser-overlay";
    static constexpr const char* kBingoModule = "src.view.events-v2.bingo.helpteaser-overlay";

    const std::shared_ptr<engine::Group>& winterCard() const { return card_; }

protected:
    void addPictures(BulkImageList& list) override;
    void builtOver(BulkImageList& list) override;

private:
    std::shared_ptr<engine::Group> card_;
};

// The bingo help under its own path, and its winter edition.
void registerBingoHelpOverlays(OverlayRegistry& registry);
