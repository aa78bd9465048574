/*
 * Fills the tall board-game teaser with two captions, a progress bar and an extra tap area over
 * them. The base class drives the hooks: requestExtras builds the bar and gives the boardgame
 * manager a refresher, and onDestroy withdraws both. Progress is read from the manager at each
 * refresh and is not stored here beyond what the bar shows.
 */
#include "src/view/eventsystem/boardgame-treasurehunt/superteaser.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/eventsystem/boardgame-treasurehunt/fillbar.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

LegacyTeaserModule<BoardSuperTeaser> boardSuperTeaser;

namespace {

// Upper-cased by letter, not by byte: "Nächster" reads "NÄCHSTER".
std::string upper(const std::string& text) { return kit::Utils::toUpper(text); }

SuperTeaserOptions boardOptions() {
    SuperTeaserOptions o;
    o.fixedWidth = BoardSuperTeaser::kWidth;
    o.fixedHeight = BoardSuperTeaser::kHeight;
    o.alwaysTranslated = true;
    o.infoButtonSize = std::pair{57.0, 60.0};
    o.closeTimerTap = true;
    o.shadowRight = true;
    return o;
}

}  // namespace

BoardSuperTeaser::BoardSuperTeaser() : SuperTeaserBase(boardOptions()) {}

// Passes an empty frame to the base's init, for callers that need no callbacks.
std::shared_ptr<engine::Group> BoardSuperTeaser::init(const nlohmann::json& record, const std::string& eventSlug) {
    return init(record, eventSlug, {});
}

// The board's texts and bar exist before any picture arrives; the bar
// follows the manager's progress for as long as the module holds it.
void BoardSuperTeaser::requestExtras() {
    auto texts = kit::_newGrp(view());
    texts->setY(102);
    kit::Utils::createTextOption(texts.get(), {.text = upper(kit::S_("boardgame.fill_dice")), .size = 7,
                                               .font = FNT->bold(), .color = "FFFFFF", .y = -22, .maxWidth = 100});
    kit::Utils::createTextOption(texts.get(), {.text = upper(kit::S_("boardgame.fill_dice_price")),
                                               .size = 9,
                                               .font = FNT->bold(),
                                               .color = "FFFFFF",
                                               .y = -12,
                                               .shadowColor = "000000",
                                               .shadowAlpha = 0.6});
    bar_ = std::make_shared<BoardFillBar>(texts, kBarWidth, 0.8);
    bar_->set(boardgameManager->getRollProgress());
    // The manager's refresher holds the bar weakly: bar_ remains the owner, and a refresh after
    // its reset does nothing.
    std::weak_ptr<BoardFillBar> bar = bar_;
    boardgameManager->superTeaserRefresher([bar] {
        if (auto b = bar.lock()) b->set(boardgameManager->getRollProgress());
    });
    // Asks for the status only when no board data is there yet; until a refresh comes, the bar
    // shows the progress read above.
    if (!boardgameManager->hasBoardgameData()) boardgameManager->getStatus();
}

void BoardSuperTeaser::addWinAmounts() {
    if (!view()) return;
    auto area = engine::Rect::create(view().get(), -20, 64, 180, 66);
    // Not drawn, yet still hit by taps, so the area reacts without covering the picture.
    area->setVisible(false);
    area->setHitTestable(true);
    // The listener belongs to a shape inside this teaser's own view; a strong pointer here would
    // let the two keep each other alive.
    std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
    area->addTapListener([weak](const engine::TapEvent&) {
        if (auto self = std::static_pointer_cast<BoardSuperTeaser>(weak.lock())) self->runInfoTap();
        return true;
    });
}

void BoardSuperTeaser::onDestroy() {
    bar_.reset();
    // Replaces the refresher with an empty function. The exists() check avoids reaching for the
    // manager when it is already gone.
    if (boardgameManager.exists()) boardgameManager->superTeaserRefresher({});
}
