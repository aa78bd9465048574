/*
 * Builds the map selection window and registers the factories of the journey's overlays. present
 * reads the current entries, lays the background and titles, and collects a row of elements: the
 * info box first, then one card per entry. The info box's width sets the spacing of the whole row,
 * and the row's total length decides whether its holder is a plain group in the content or the
 * content of a scroll view. The elements are then placed the same way in either holder.
 */
#include "src/view/jackpot-journey/layers/map-selection.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/jackpot-journey/layers/MapCardActive.h"
#include "src/view/jackpot-journey/layers/JourneyText.h"
#include "src/view/jackpot-journey/layers/end-journey.h"
#include "src/view/jackpot-journey/layers/MapCardLocked.h"
#include "src/view/jackpot-journey/layers/help/overlayStart.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace {

using journeymaps::image;

constexpr std::int64_t kCompassTurnMs = 120000;
// How far the close button stands in from the window's corner when the screen is wider.
constexpr double kCloseInset = 6;

}  // namespace

void JourneyMapSelection::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

std::shared_ptr<engine::Group> JourneyMapSelection::infoBox() {
    // Created without a parent, since present inserts the box into the row's holder later.
    auto box = kit::_newGrp();
    box->setName(std::string(kName) + ".info");
    auto background = kit::_newImg(box, image("jj_bg_info"));
    // The picture is centred on the box's origin, so its top edge is at minus half its height, and
    // -2 * top is the full height again.
    const double w = background->width(), top = -background->height() / 2;
    struct Line {
        const char* key;
        double maxHeight;
    };
    // Each line starts a fixed gap below the one before, whatever it wraps to,
    // so the three stand evenly spaced; the block stands in the box's middle.
    constexpr double kGap = 14;
    // The lines are stacked from 0 first and moved afterwards, because the block's height is known
    // only once every line has wrapped.
    double y = 0;
    std::vector<std::shared_ptr<kit::TextObject>> texts;
    for (const Line& line : {Line{"jackpotjourney.mapselection_line1", 30}, Line{"jackpotjourney.mapselection_line2", 40},
                             Line{"jackpotjourney.mapselection_line3", 50}}) {
        kit::TextOption o;
        o.text = kit::S_(line.key);
        o.size = 10;
        o.align = "left";
        // Both anchors at 0 make x and y the text's top left corner, so the next line's y is this
        // one's plus its height and the gap.
        o.anchorX = 0;
        o.anchorY = 0;
        o.x = -w / 2 + 12;
        o.y = y;
        o.maxAreaWidth = w - 24;
        o.maxHeight = line.maxHeight;
        auto text = kit::Utils::createTextOption(box.get(), o);
        y += text->group()->height() + kGap;
        texts.push_back(std::move(text));
    }
    // y has run one gap past the last line, so y - kGap is the block's height. In a box 200 high,
    // lines of 20, 30 and 40 leave y at 132 and a block of 118; half the free space is 41, so the
    // shift is -100 + 41 = -59. A block of 190 would leave only 5 above it, so the minimum of 12
    // applies.
    const double shift = top + std::max(12.0, (-2 * top - (y - kGap)) / 2);
    for (const auto& text : texts) text->group()->setY(text->group()->y() + shift);
    return box;
}

void JourneyMapSelection::present() {
    BaseOverlay::present();
    auto* group = content().get();
    entries_ = journeymaps::entriesOfCurrentMap();

    auto background = kit::_newImg(group, image("jj_bg_full"));
    const double bgW = background->width(), bgH = background->height();
    auto compass = kit::_newImg(group, image("jj_compass_bg"));
    compass->setAlpha(0.6);
    // A relative turn of 360 repeated without end keeps the compass rotating evenly.
    tweenGroup()->to(compass, {.rotation = 360, .relative = true, .timeMs = kCompassTurnMs, .iterations = -1});
    journeyText(group, kit::S_("jackpotjourney.mapselection_title"), 18, 0, -bgH / 2 + 30);
    journeyText(group, kit::S_("jackpotjourney.mapselection_subtitle"), 15, 0, -bgH / 2 + 52);

    // The info box must stay first, because row.front() supplies the width used for every element.
    std::vector<std::shared_ptr<engine::Group>> row{infoBox()};
    for (const auto& entry : entries_) {
        row.push_back(journeymaps::showsLocked(entry) ? MapCardLocked::create(entry, tweenGroup())
                                                      : MapCardActive::create(entry, tweenGroup()));
    }
    // Every element counts as wide as the info box, neighbours 10 apart.
    const double w = row.front()->width();
    // Three elements 150 wide count as 3 * 160 = 480. A background 600 wide allows 500, so the row
    // stands still; one 560 wide allows 460, so it scrolls.
    const double length = static_cast<double>(row.size()) * (w + kGap);
    scrolls_ = length > bgW - kMargin;
    std::shared_ptr<engine::Group> holder;
    if (!scrolls_) {
        holder = kit::_newGrp(group);
        // The length counts one gap more than the row shows, and the 5 is half of that gap. With a
        // length of 480 the elements span -235 to 235, which is centred.
        holder->setPosition(-length / 2 + 5, 20);
    } else {
        auto scroll = engine::widgets::ScrollView::create(group, {.x = 0,
                                                         .y = bgH / 2 + 20,
                                                         .width = bgW - kMargin,
                                                         .height = bgH,
                                                         .scrollWidth = length,
                                                         .verticalLocked = true,
                                                         .scrollBar = false});
        scroll->setName(std::string(kName) + ".scroll");
        holder = scroll->content();
    }
    holder->setName(std::string(kName) + ".row");
    for (std::size_t i = 0; i < row.size(); ++i) {
        const double n = static_cast<double>(i + 1);
        // x is the element's centre: at a width of 150 the first stands at 75 and the second at
        // 235.
        row[i]->setX((n - 0.5) * w + (n - 1) * kGap);
        holder->insert(row[i]);
    }
    kit::Anim::bounce(content());

    // With a background 560 wide, a visible width of 480 puts the button at x 210, while a visible
    // width of 700 would give 320 and is held at 274.
    const auto& metrics = engine::displayMetrics();
    auto closeButton = kit::Interface::createCloseButton(group, [] { uiManager->hideOverlay(); },
                                                         "jackpotjourney/btn_close");
    // 30 in from the visible top right corner, but on a screen wider than
    // the window no further out than the window's own corner.
    closeButton.view->setPosition(std::min(metrics.actualContentWidth / 2 - 30, bgW / 2 - kCloseInset),
                                  std::max(-metrics.actualContentHeight / 2 + 30, -bgH / 2 + kCloseInset));
    closeButton.view->setName(std::string(kName) + ".close");
}

// Each factory makes a new object when called, so an overlay's fields start from their defaults.
void registerJackpotJourneyOverlays(OverlayRegistry& registry) {
    registry.add(JackpotJourneyManager::kMapSelection, [] { return std::make_shared<JourneyMapSelection>(); });
    registry.add(JackpotJourneyManager::kHelp, [] { return std::make_shared<JourneyHelpOverlay>(); });
    registry.add(JackpotJourneyManager::kEndJourney, [] { return std::make_shared<JourneyEndLayer>(); });
}
