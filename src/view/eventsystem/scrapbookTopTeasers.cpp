/*
 * Shows one of two modes on an event's tile: a parts counter while getActiveStageId is not -1,
 * otherwise a tilted ticket with a lot number. Once the background is there the tile subscribes to
 * scrapbookEventManager, and each notification runs updateParts. That removes the objects of the
 * mode that ended, has addBiggestWinAmount build the current ones without text, and then fills
 * them. The flag behind addedAmounts_ blocks a second build; tiles from one registration share it,
 * so init and both remove methods have to clear it.
 */
#include "src/view/eventsystem/scrapbookTopTeasers.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/eventsystem/halloween2017-sb-noprizes/topteaser.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kContext = "scrapbook topteaser";
// The count and the raffle ticket stand in the tile's lower part, below the
// band that carries the event's name.
constexpr double kCounterY = 9, kTicketY = 6, kTilt = -5;
// The box setCounter fits each new text into.
constexpr double kCounterWidth = 58, kCounterHeight = 11;

// The text object starts empty; updateParts writes to it later. x and y count from the parent,
// which is the tile's content for the counter and the tilted group for the ticket.
std::shared_ptr<kit::TextObject> boldText(engine::Group& parent, double x, double y, double size, const char* colour,
                                          double alpha) {
    auto text = kit::Utils::createTextOption(
        &parent, {.size = size, .font = UiManager::getBoldFont(), .color = colour, .x = x, .y = y});
    text->setAlpha(alpha);
    return text;
}

// Recolours a standing text, so the counter can change colour without being rebuilt. A text
// without a field is left as it is.
void paint(kit::TextObject& text, const std::string& hex) {
    if (!text.field()) return;
    const auto rgb = kit::Utils::hex2rgb(hex);
    text.field()->setFillColor(rgb.r, rgb.g, rgb.b);
}

}  // namespace

// The base is initialised first, so reportsFailure is read before look is moved into look_. A null
// flag is replaced by one of the tile's own, which is why addedAmounts_ is dereferenced elsewhere
// without a check.
ScrapbookTopTeaser::ScrapbookTopTeaser(Look look, std::shared_ptr<bool> addedAmounts)
    : LegacyTopTeaser({.width = 75, .height = 41.5, .reportsFailure = look.reportsFailure}),
      look_(std::move(look)),
      addedAmounts_(addedAmounts ? std::move(addedAmounts) : std::make_shared<bool>(false)) {}

// Forgets the objects of an earlier view before the base builds the new one, so a
// backgroundArrived during that call starts from nothing. Only the handles are dropped; nothing is
// taken off the display here.
std::shared_ptr<engine::Group> ScrapbookTopTeaser::init(const json& record, const std::string& eventId,
                                                        LegacyTeaserFrame frame) {
    *addedAmounts_ = false;
    counter_.reset();
    counterShadow_.reset();
    ticketLabel_.reset();
    ticketLabelShadow_.reset();
    ticketGroup_.reset();
    ticketPicture_.reset();
    counterColour_.clear();
    return LegacyTopTeaser::init(record, eventId, std::move(frame));
}


void ScrapbookTopTeaser::backgroundArrived() {
    std::weak_ptr<LegacyTopTeaser> weak = weak_from_this();
    // Copied, because the listener needs the key to unsubscribe when the tile, and look_ with it,
    // no longer exists.
    const std::string key = look_.listenerKey;
    // A later tile of the same key takes the listener over.
    scrapbookEventManager->addUpdateListener(key, [weak, key](double, double) {
        auto self = std::static_pointer_cast<ScrapbookTopTeaser>(weak.lock());
        // The listener does not keep the tile alive; the first notification after the tile's end
        // removes it.
        if (!self) return scrapbookEventManager->removeUpdateListener(key);
        self->updateParts();
    });
    // Without an active collection the tile stays bare until the first notification.
    if (scrapbookEventManager->hasCollectionActive()) updateParts();
}

// The cleared flag is what allows addBiggestWinAmount to build the ticket afterwards.
void ScrapbookTopTeaser::removeCounter() {
    *addedAmounts_ = false;
    for (auto* text : {&counter_, &counterShadow_}) {
        if (*text) (*text)->group()->removeSelf();
        text->reset();
    }
}

// Picture, check and both labels are children of the group and leave the display with it, so only
// their handles are left to drop.
void ScrapbookTopTeaser::removeTicket() {
    *addedAmounts_ = false;
    if (ticketGroup_) ticketGroup_->removeSelf();
    ticketGroup_.reset();
    ticketPicture_.reset();
    ticketLabel_.reset();
    ticketLabelShadow_.reset();
}

void ScrapbookTopTeaser::addBiggestWinAmount() {
    if (*addedAmounts_ || !view() || view()->isRemoved()) return;
    *addedAmounts_ = true;
    if (scrapbookEventManager->getActiveStageId() != -1) {
        // The shadow stands 0.5 to the right of the white text and 1 below it, at y 10 against 9.
        counterShadow_ = boldText(*content(), 0.5, kCounterY + 1, 12, "000000", 0.8);
        counter_ = boldText(*content(), 0, kCounterY, 12, "FFFFFF", 1);
        counter_->group()->setName("legacyteaser.counter");
        return;
    }
    ticketGroup_ = kit::_newGrp(content());
    ticketGroup_->setName("legacyteaser.ticket");
    ticketGroup_->setPosition(0, kTicketY);
    ticketGroup_->setRotation(kTilt);
    std::string picture = look_.ticket;
    // Here look_.ticket is only the beginning of a path and the slug from the stage data completes
    // it, so the result is checked before it is loaded. A rejected path costs the ticket its
    // picture and check mark; the labels are still built.
    if (look_.ticketPerStage) {
        const std::string slug = jr::getString(scrapbookEventManager->getHighestCompletedStage(), "slug", {}, kContext);
        picture += slug;
        if (!kit::isSafeAssetPath(picture)) {
            engine::log::info("scrapbook topteaser: no ticket picture for the stage slug");
            picture.clear();
        }
    }
    if (!picture.empty()) {
        ticketPicture_ = kit::_newImg(ticketGroup_, picture);
        ticketPicture_->setScale(0.3, 0.3);
        auto check = kit::_newImg(ticketGroup_, look_.check);
        check->setScale(0.5, 0.5);
        // On the ticket's right end, below the event's name and inside the
        // tile's frame even tilted.
        check->setPosition(ticketPicture_->width() * 0.13, -ticketPicture_->height() * 0.05);
    }
    ticketLabelShadow_ = boldText(*ticketGroup_, 0, 1, 10, "000000", 0.8);
    ticketLabel_ = boldText(*ticketGroup_, 0, 0, 10, "FFFFFF", 1);
}

// The order matters. When the last stage closes, counter_ is set and stageOpen is false:
// removeCounter clears the flag, addBiggestWinAmount can then build the ticket, and only after
// that is there a label to write to. With the build first, the flag would still be set and no
// ticket would appear.
void ScrapbookTopTeaser::updateParts() {
    if (!view() || view()->isRemoved()) {
        scrapbookEventManager->removeUpdateListener(look_.listenerKey);
        return;
    }
    const bool stageOpen = scrapbookEventManager->getActiveStageId() != -1;
    if (counter_ && !stageOpen) removeCounter();
    if (ticketLabel_ && stageOpen) removeTicket();
    addBiggestWinAmount();
    if (!stageOpen) {
        const json& first = scrapbookEventManager->getStage(1);
        // Without a first stage in the data the ticket stands with empty labels. The label can
        // also be missing when the build flag was already set.
        if (!first.is_object() || !ticketLabel_) return;
        const json& stage = look_.ticketPerStage ? scrapbookEventManager->getHighestCompletedStage() : first;
        // The key for the lottery number depends on the look: the stageId of the highest completed
        // stage with ticketPerStage, else the lot of stage 1.
        const std::string lot = legacyteaser::numberText(jr::field(stage, look_.ticketPerStage ? "stageId" : "lot"));
        const std::string number = legacyteaser::numberText(scrapbookEventManager->getLotNumber(lot));
        ticketLabel_->setText(number);
        ticketLabelShadow_->setText(number);
        return;
    }
    updateCounter();
}

// With 3 hidden parts the text is "3" in fae903. With none hidden and 4 of 9 parts collected it is
// "4/9" in fce883.
void ScrapbookTopTeaser::updateCounter() {
    const double hidden = scrapbookEventManager->getHiddenPartsCount();
    if (hidden > 0) return setCounter(legacyteaser::numberText(hidden), "fae903");
    setCounter(legacyteaser::numberText(scrapbookEventManager->getCurrentStagePartsCount()) + "/" +
                   legacyteaser::numberText(scrapbookEventManager->getCurrentStageTotalPartsCount()),
               "fce883");
}

// Does nothing in ticket mode, where counter_ is null. The size limit is applied after each new
// text because the lengths differ. Only the front text is repainted; the shadow keeps its black.
void ScrapbookTopTeaser::setCounter(const std::string& text, const std::string& colour) {
    if (!counter_) return;
    counter_->setText(text);
    counterShadow_->setText(text);
    counter_->setMaxSize(kCounterWidth, kCounterHeight);
    counterShadow_->setMaxSize(kCounterWidth, kCounterHeight);
    paint(*counter_, colour);
    counterColour_ = colour;
}

void registerScrapbookTopTeasers(LegacyTeaserRegistry& registry) {
    using Look = ScrapbookTopTeaser::Look;
    const auto add = [&registry](const char* folder, Look look) {
        // One flag per folder, shared by the tiles its factory makes. Each tile's init sets it
        // back to false.
        auto flag = std::make_shared<bool>(false);
        registry.addView(folder, "topteaser",
                         [look, flag] { return std::make_shared<ScrapbookTopTeaser>(look, flag); });
    };
    add("easter2017-sb-noprizes",
        {.ticket = "easter2017teaser/ticket", .check = "easter2017teaser/ico_check", .reportsFailure = true});
    add("easter2017-sb", {.ticket = "easter2017teaser/ticket", .check = "easter2017teaser/ico_check"});
    add("karneval2017-sb", {.ticket = "karneval2017Teaser/ticket", .check = "karneval2017Teaser/ico_check"});
    // This entry has a listener key of its own. The other Look entries here keep the default one,
    // so the latest of their tiles holds the listener.
    add("newyear2016-sb", {.listenerKey = "newyear2016-sbtopbar",
                           .ticket = "newyear2016Teaser/ticket",
                           .check = "newyear2016Teaser/ico_check"});
    // The ticket value ends in a dash because the stage's slug is appended to it.
    add("oktoberfest2017-sb", {.ticket = "oktoberfest2017Teaser/congrats/ticket-",
                               .check = "oktoberfest2017Teaser/ico_check",
                               .ticketPerStage = true});
    // The Halloween tile has its own class and no Look here, but gets a build flag shared in the
    // same way.
    auto halloween = std::make_shared<bool>(false);
    registry.addView("halloween2017-sb-noprizes", "topteaser",
                     [halloween] { return std::make_shared<HalloweenTopTeaser>(halloween); });
}
