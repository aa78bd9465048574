/*
 * Lays out a game's jackpot screen from one parameter record: game data, score rows and session
 * data. init() closes the overlay again if the record is empty; otherwise build() sets up the
 * pile, panel, header, icon and close button, then calls addRules() for the scrolling text and
 * addBar() for the winners. The session's jackpot type selects the picture folder and the rule
 * texts. Later steps measure panel_, so it has to exist before the rules and the bar are added,
 * and the order of adding decides what covers what.
 */
#include "src/view/jackpotwheel/info-overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/jackpotwheel/components/gameThumbnail.h"
#include "src/view/jackpotwheel/components/jackpotInfoList.h"
#include "src/view/jackpotwheel/components/jackpotInfoListItem.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr double kViewDrop = 45, kDarkness = 0.75, kIconScale = 0.75, kRuleWidth = 320, kRuleTop = 7;
constexpr const char* kContext = "jackpotwheel.info-overlay";

}  // namespace

void JackpotInfoOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    if (params.data().empty()) {
        // Nothing to show: the overlay goes again.
        tweenGroup()->timer(kNoParamsCloseMs, [this] {
            // hideOverlay() is not told which overlay to hide, so it must not be called on behalf
            // of one that is already gone.
            if (!isDestroyed()) uiManager->hideOverlay();
        });
        return;
    }
    setDarkenerAlpha(kDarkness);
    present();
    build();
}

void JackpotInfoOverlay::build() {
    const json& data = params().data();
    const json& game = jr::getObject(data, "gameData", kContext);
    const bool joker = JackpotWheelManager::isJokerJackpot(jr::field(data, "gameSessionData"));
    const std::string folder = joker ? "jackpotbet-joker/" : "jackpotbet/";
    content()->setY(content()->y() + kViewDrop);

    // Added before the panel, so that the panel is drawn over it.
    auto chips = kit::_newImg("jackpotbet/info/top_chips");
    addToContent(chips);
    panel_ = kit::_newImg(folder + "info/mainui");
    addToContent(panel_);
    // The panel is centred on the content's origin, which makes its top edge negative: a height of
    // 280 gives -140.
    const double top = -panel_->height() / 2;
    // The pile rests on the panel's top edge, its lower half behind it.
    chips->setY(top - 10);
    // The file name ends in the locale, so each supported locale needs a header picture in both
    // folders.
    auto header = kit::_newImg(folder + "jackpot_header_" + kit::_locale());
    header->setScale(kIconScale, kIconScale);
    // Near the panel's top, under the icon: where the winners' tab, shown,
    // still leaves it readable above its own top.
    header->setY(top + 17);
    addToContent(header);

    const std::string slug = jr::getString(game, "slug", "", "GameRecord");
    icon_ = kit::RemoteSourceImage::create({.url = gameThumbnailPath(slug, game),
                                            .placeholder = "games/game_empty",
                                            .fromContentServer = true});
    icon_->getDisplayGroup()->setScale(kIconScale, kIconScale);
    // On the pile, above the header, and within the screen's top edge.
    icon_->getDisplayGroup()->setY(top - 34);
    icon_->getDisplayGroup()->setName("jackpotwheel.info.icon");
    addToContent(icon_->getDisplayGroup());

    auto close = kit::_newImg(folder + "close_button");
    close->setName("jackpotwheel.info.close");
    // Taking kViewDrop off again cancels the drop given to the content, so the button stays 30
    // units from the screen's top and right edges.
    close->setPosition(kit::_screenCenterX() - 30, -kit::_screenCenterY() + 30 - kViewDrop);
    close->addTapListener([](const engine::TapEvent&) {
        uiManager->hideOverlay();
        return true;
    });
    addToContent(close);

    addRules(joker ? "jackpotbetlayer.info_joker_" : "jackpotbetlayer.info_");
    addBar();
}

void JackpotInfoOverlay::addRules(const std::string& prefix) {
    // The margins leave room for the frame at the sides, the header above and the winners' bar
    // below.
    const double width = panel_->width() - 40, height = panel_->height() - 110;
    rules_ = engine::widgets::ScrollView::create(
        nullptr, {.x = 0, .y = -5, .width = width, .height = height, .horizontalLocked = true, .scrollBar = false});
    rules_->setName("jackpotwheel.info.rules");
    addToContent(rules_);
    double y = kRuleTop;
    for (int i = 1; i <= kRuleCount; ++i) {
        const std::string slug = prefix + std::to_string(i);
        // A missing text is skipped before y moves on, so a locale or jackpot type with fewer
        // rules leaves no gap. kRuleCount is an upper limit, and a new rule beyond it needs a
        // higher count.
        if (!localizationManager->hasLocaSlug(slug)) continue;
        auto row = kit::_newGrp();
        row->setName("jackpotwheel.info.rule");
        auto dot = engine::Circle::create(nullptr, 0, 0, 2);
        row->insert(dot);
        kit::TextOption o{.text = kit::S_(slug), .size = 11, .x = 8, .maxAreaWidth = kRuleWidth, .align = "left",
                          .anchorX = 0, .anchorY = 0};
        auto text = kit::Utils::createTextOption(row.get(), o);
        // The row stands at y + 6 and the text goes back up by 6, so the text starts at y while
        // the dot sits beside its first line.
        text->group()->setY(-6);
        row->setPosition(15, y + 6);
        rules_->insert(row);
        // The measured height counts, since a rule may wrap. The first rule starts at 7; if its
        // text is 26 high, the next one starts at 7 + 26 + 4 = 37.
        y += text->getHeight() + 4;
    }
}

void JackpotInfoOverlay::addBar() {
    const json& data = params().data();
    // The manager hands over the score rows' fields; the rows take entries.
    json scores = json::array();
    const json& rows = jr::getArray(data, "scoreList", kContext);
    // If the score list is no array, scores stays empty and the bar shows the text for no winners.
    if (rows.is_array()) {
        for (const json& row : rows) {
            scores.push_back(JackpotInfoListItem::createDataVo(jr::field(row, "userName"), jr::field(row, "userPic"),
                                                               jr::field(row, "winAmount"), jr::field(row, "date"),
                                                               jr::field(row, "gameId")));
        }
    }
    const double bottom = panel_->height() / 2;
    // The tab slides inside a masked group, so only what lies within shows.
    auto masked = kit::_newGrp();
    engine::setMask(*masked, "assets/masks/jackpotbet/info/expandedtab_mask.png");
    addToContent(masked);
    // The list is handed all entries, the first one included; the bar below gets its own copy of
    // that one.
    list_ = JackpotInfoList::init(JackpotInfoList::createDataVo(scores, kListHideY, kListShowY));
    masked->insert(list_->getView());
    addToDestroy(list_);

    // Added after the masked tab, so the bar is drawn over the list sliding behind it.
    auto bar = kit::_newGrp();
    bar->setY(bottom - 15);
    auto barImage = kit::_newImg(bar, "jackpotbet/info/yellowbar");
    addToContent(bar);
    if (!scores.empty()) {
        // A copy, so that the change of style does not reach the entry in scores.
        json first = scores[0];
        first["style"] = JackpotInfoListItem::STYLE::BAR;
        barRow_ = JackpotInfoListItem::init(first);
        bar->insert(barRow_->getView());
        addToDestroy(barRow_);
        auto button = kit::_newGrp(bar);
        button->setName("jackpotwheel.info.show_more");
        auto face = kit::_newImg(button, "jackpotbet/info/button");
        // Inside the bar's right end, not hanging over the panel's edge.
        button->setX(barImage->width() / 2 - face->width() / 2 - 5);
        kit::TextOption o{.text = kit::S_("jackpotbetlayer.show_more"), .size = 10, .font = UiManager::getBoldFont(),
                          .width = 60};
        button->insert(kit::Utils::createBorderTextOption(o, "FFFFFF", "000000")->group());
        button->addTapListener([this](const engine::TapEvent&) {
            // destroy() resets list_, so a late tap has to find out whether it is still there.
            if (list_) list_->switchView();
            return true;
        });
    } else {
        kit::TextOption o{.text = kit::S_("jackpotbetlayer.info_no_winner_yet"), .size = 12, .shadowColor = "000000",
                          .shadowAlpha = 0.5};
        auto text = kit::Utils::createTextOption(bar.get(), o);
        text->group()->setName("jackpotwheel.info.no_winner");
    }
}

// The icon is ended by hand because it was not registered with addToDestroy(), as list_ and
// barRow_ were. For those two and the remaining members only this class's pointers are dropped
// before the base class cleans up.
void JackpotInfoOverlay::destroy() {
    if (icon_) icon_->destroy();
    icon_.reset();
    list_.reset();
    barRow_.reset();
    rules_.reset();
    panel_.reset();
    BaseOverlay::destroy();
}

void registerJackpotInfoOverlay(OverlayRegistry& registry) {
    // The registry gets a factory, so every overlay it makes starts with empty members.
    registry.add(JackpotWheelManager::kInfoOverlay, [] { return std::make_shared<JackpotInfoOverlay>(); });
}
