/*
 * Keeps a scrapbook card in step with the scrapbook manager. Completing the card registers a
 * listener and draws at once; from then on each notification runs updateParts, which removes the
 * objects of a mode that has ended, lets addWinAmounts draw the current mode and then refreshes
 * the texts. Two fields hold this together: addedAmounts_ lets a mode be drawn only once and is
 * cleared whenever its objects are removed, and a non-empty listening_ means that a listener is
 * registered and still has to be removed.
 */
#include "src/view/eventsystem/karneval2017-sb/superteaser.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kScrapbookTeaserContext = "scrapbook superteaser";
constexpr double kCounterSize = 26, kCheckX = 54, kCheckY = -20;

// A lottery number or stage key as text: whole numbers without a fraction.
std::string asText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Rounded and converted to an integer first, since std::to_string on the double 12 would give
    // "12.000000". NaN and infinity fall through to the empty text, which callers take as "no
    // value".
    if (value.is_number() && std::isfinite(value.get<double>())) return std::to_string(engine::json::wholeNumber(std::round(value.get<double>()), 0, engine::json::range::kAmount));
    return {};
}

std::shared_ptr<kit::TextObject> ticketText(engine::Group& parent, const std::string& text, double y, double size,
                                            bool bold, bool shadow, std::optional<double> width = std::nullopt) {
    return kit::Utils::createTextOption(
        &parent, {.text = text, .size = size, .font = bold ? UiManager::getBoldFont() : UiManager::getRegularFont(),
                  .color = kit::ColorSpec("ffffff"), .y = y,
                  .shadowColor = shadow ? std::optional<std::string>("000000") : std::nullopt, .shadowAlpha = 0.8,
                  .shadowSizeX = 0, .shadowSizeY = 1, .maxAreaWidth = width});
}

}  // namespace

// Leaves ticketOfHighestStage off, so the ticket picture is fixed and the lottery number is looked
// up through stage 1.
ScrapbookSuperTeaser::Member ScrapbookSuperTeaser::carnival() {
    return {.options = {.fixedWidth = 213, .fixedHeight = 360, .infoButtonSize = std::pair<double, double>{44, 44}},
            .heading = "karneval2017-sb.lotnumber",
            .smallText = "karneval2017-sb.unlocknextlotterys",
            .listenerKey = "karneval2017-sbsuperteaser",
            .ticket = "karneval2017Teaser/ticket",
            .check = "karneval2017Teaser/ico_check"};
}

// The base is initialised before member_, so the options are read before the member is moved from.
ScrapbookSuperTeaser::ScrapbookSuperTeaser(Member member)
    : SuperTeaserBase(member.options), member_(std::move(member)) {}

ScrapbookSuperTeaser::~ScrapbookSuperTeaser() {
    // Covers a card that goes without onDestroy, which would have emptied listening_. The manager
    // may already be gone by then, hence the question whether it exists.
    if (!listening_.empty() && scrapbookEventManager.exists()) scrapbookEventManager->removeUpdateListener(listening_);
}

void ScrapbookSuperTeaser::completed() {
    addedAmounts_ = false;
    listening_ = member_.listenerKey;
    // The manager holds this listener, so a strong pointer in it would keep the card alive for as
    // long as it is registered.
    std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
    scrapbookEventManager->addUpdateListener(listening_, [weak](double parts, double hidden) {
        if (auto self = std::static_pointer_cast<ScrapbookSuperTeaser>(weak.lock())) self->updateParts(parts, hidden);
    });
    // Fills the card right away instead of waiting for the first notification.
    updateParts();
}

// The order matters: old objects go first, then the new mode is drawn, then the texts are set.
// When the last stage closes, the counter is removed and the flag cleared, addWinAmounts finds
// stage -1 and draws the ticket, and the last line gives it its number, all in one call.
void ScrapbookSuperTeaser::updateParts(double, double) {
    if (!view() || view()->isRemoved()) {
        // A card removed with its parent hears nothing more.
        if (!listening_.empty()) scrapbookEventManager->removeUpdateListener(listening_);
        listening_.clear();
        return;
    }
    const auto& book = *scrapbookEventManager;
    // Without an active collection nothing is touched; whatever was drawn before stays as it is.
    if (!book.hasCollectionActive()) return;
    const bool stageOpen = book.getActiveStageId() != -1;
    if (counter_ && !stageOpen) {
        addedAmounts_ = false;
        removeCounter();
    }
    if (ticketMode_ && stageOpen) {
        addedAmounts_ = false;
        removeTicket();
    }
    addWinAmounts();
    if (counter_) {
        // Hidden parts take precedence over progress: with 3 hidden the text is "3" in the hidden
        // colour, with none hidden and 12 of 40 parts collected it is "12/40" in the parts colour.
        const double hidden = book.getHiddenPartsCount();
        const bool someHidden = hidden > 0;
        const std::string text =
            someHidden ? asText(hidden)
                       : asText(book.getCurrentStagePartsCount()) + "/" + asText(book.getCurrentStageTotalPartsCount());
        counterColour_ = someHidden ? kHiddenColour : kPartsColour;
        counter_->setText(text);
        counter_->field()->setFill(kit::Utils::toPaint(kit::ColorSpec(counterColour_)));
    }
    // Null while the counter is shown, because removeTicket resets it. The number is read anew
    // each time, as it can change while the ticket stays.
    if (ticketLabel_) ticketLabel_->setText(lotNumber());
}

void ScrapbookSuperTeaser::addWinAmounts() {
    // Without a view the flag stays clear, so a later call can still draw.
    if (addedAmounts_ || !view()) return;
    addedAmounts_ = true;
    if (scrapbookEventManager->getActiveStageId() != -1) {
        drawCounter();
    } else {
        drawTicket();
    }
}

// The text is created empty; updateParts sets it after addWinAmounts returns. A direct call to
// addWinAmounts leaves it empty until the next notification.
void ScrapbookSuperTeaser::drawCounter() {
    counter_ = kit::Utils::createTextOption(
        view().get(), {.text = {}, .size = kCounterSize, .font = UiManager::getBoldFont(),
                       .color = kit::ColorSpec(kPartsColour), .y = kCounterY, .shadowColor = std::string("000000"),
                       .shadowAlpha = 0.8, .shadowSizeX = 0, .shadowSizeY = 1});
    counter_->group()->setName("scrapbook.superteaser.count");
    counterColour_ = kPartsColour;
    // Invisible, yet it takes the taps over the counter.
    auto area = engine::Rect::create(view().get(), 0, kCounterY, kTapWidth, member_.tapHeight);
    area->setName("scrapbookteaser.counter");
    area->setVisible(false);
    area->setHitTestable(true);
    area->addTapListener([](const engine::TapEvent&) {
        scrapbookEventManager->showScrapbook();
        return true;
    });
    hitBox_ = area;
}

// Draws the ticket with "-" as its number, which updateParts replaces in the same pass. The ticket
// and its texts are children of the turned group, and that group and the check mark are children
// of ticketMode_, so removing ticketMode_ takes everything along.
void ScrapbookSuperTeaser::drawTicket() {
    ticketMode_ = kit::_newGrp(view());
    ticketMode_->setName("scrapbook.superteaser.ticket");
    ticketMode_->setPosition(0, kCounterY);
    // The ticket and its texts lean together; the check mark stays upright.
    auto turned = kit::_newGrp(ticketMode_);
    turned->setRotation(kTicketTurn);
    ticket_ = assetManager->getImageRectAdd(turned.get(), ticketPicture());
    ticket_->setScale(kTicketScale, kTicketScale);
    label_ = ticketText(*turned, kit::S_(member_.heading), -24, 11, true, true);
    ticketLabel_ = ticketText(*turned, "-", -5, 20, true, member_.numberShadow);
    // Large enough to read on the shrunk card: a long line wraps in two
    // under the number, clear of the ticket's rim on either side.
    label2_ = ticketText(*turned, kit::S_(member_.smallText), 22, 13, false, true, 124);
    check_ = assetManager->getImageRectAdd(ticketMode_.get(), member_.check);
    // Inside the ticket's right end beside the short heading, clear of the
    // rim and of the number under it.
    check_->setPosition(kCheckX, kCheckY);
}

std::string ScrapbookSuperTeaser::ticketPicture() const {
    if (!member_.ticketOfHighestStage) return member_.ticket;
    const std::string slug = jr::getString(scrapbookEventManager->getHighestCompletedStage(), "slug", {}, kScrapbookTeaserContext);
    const std::string name = member_.ticket + slug;
    // The slug becomes part of an asset path, so an empty slug or an unusable path falls back to
    // the plain ticket name.
    if (slug.empty() || !kit::isSafeAssetPath(name)) {
        engine::log::warn("scrapbook superteaser: no ticket picture for the stage \"" + slug + "\"");
        return member_.ticket;
    }
    return name;
}

// Looks up in two steps: a stage gives the key, the key gives the number. A stage 1 with lot 7
// gives the key "7", and if the manager holds 512 under it the ticket shows "512". With no usable
// key the manager is not asked, and an empty result at either step shows as "-".
std::string ScrapbookSuperTeaser::lotNumber() const {
    const auto& book = *scrapbookEventManager;
    std::string key;
    if (member_.ticketOfHighestStage) {
        key = asText(jr::field(book.getHighestCompletedStage(), "stageId"));
    } else {
        key = asText(jr::field(book.getStage(1), "lot"));
    }
    const std::string number = key.empty() ? std::string() : asText(book.getLotNumber(key));
    return number.empty() ? "-" : number;
}


// Does nothing if no counter was drawn, so onDestroy can call it in either mode. The null counter_
// afterwards tells updateParts that this mode is off.
void ScrapbookSuperTeaser::removeCounter() {
    if (counter_) counter_->group()->removeSelf();
    if (hitBox_) hitBox_->removeSelf();
    counter_.reset();
    hitBox_.reset();
}

void ScrapbookSuperTeaser::removeTicket() {
    // Removing the group takes its children off the screen; the resets below only let go of them.
    // Resetting ticketLabel_ also stops updateParts from writing to a removed label.
    if (ticketMode_) ticketMode_->removeSelf();
    ticketMode_.reset();
    ticket_.reset();
    check_.reset();
    label_.reset();
    ticketLabel_.reset();
    label2_.reset();
}

void ScrapbookSuperTeaser::onDestroy() {
    if (!listening_.empty()) scrapbookEventManager->removeUpdateListener(listening_);
    // Emptied so that the destructor does not remove the listener a second time.
    listening_.clear();
    addedAmounts_ = false;
    removeCounter();
    removeTicket();
}

void registerCarnivalSuperTeaser(LegacyTeaserRegistry& registry) {
    // One card is made here and handed out on each request, so its state outlives a single
    // showing. That is why completed and onDestroy both reset the flag.
    auto card = std::make_shared<ScrapbookSuperTeaser>(ScrapbookSuperTeaser::carnival());
    registry.addView("karneval2017-sb", "superteaser", [card] { return card; });
}
