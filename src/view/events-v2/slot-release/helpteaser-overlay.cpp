/*
 * Opens the slot releases' help in two stages: present shows a spinner and starts loading the
 * layer's pictures, and build lays out the screen when they have arrived. build places the
 * background, an optional button, the scroll list, the close button and the header, in that order
 * from back to front. addElement runs once per release and starts that element's tweens. Callbacks
 * that can outlive the overlay hold it or its views weakly.
 */
#include "src/view/events-v2/slot-release/helpteaser-overlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/gameManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/slotReleaseManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/factory/overlay-pictures.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;
namespace jr = engine::json;

namespace {

constexpr const char* kContext = "slot-release help";
// The custom button bounces once in this interval to draw the eye.
constexpr std::int64_t kBounceEveryMs = 5000;
constexpr double kReleasesLeft = 20, kReleasesTop = 10, kReleasesHeight = 250;
// The releases show in turn, each growing a little later than the one before;
// past a few dozen none would grow within a visit, so a longer list is cut.
constexpr std::size_t kMostReleases = 24;

const nlohmann::json& teaserDataOf(const OverlayParams& params) {
    return jr::getObject(params.data(), "teaserData", kContext);
}

// Gives the file name part for the language, such as _en, or an empty string when the teaser isn't
// marked multilanguage. The header, the custom button and the live picture use it.
std::string localePart(const nlohmann::json& teaserData) {
    return jr::getBool(teaserData, "multilanguage", false, kContext) ? "_" + localizationManager->getLocaleShort()
                                                                      : std::string();
}

// For the slug abc and an empty image suffix this gives games-live/abc/thumbnail.png.
std::string thumbnailPath(const std::string& slug) {
    return "games-live/" + slug + "/thumbnail" + assetManager->getImageSuffix() + ".png";
}

}  // namespace

void SlotReleaseHelpOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // Elements of an earlier opening are dropped here, because build only appends.
    elements_.clear();
    present();
}

void SlotReleaseHelpOverlay::present() {
    BaseOverlay::present();
    loadAssets();
}

void SlotReleaseHelpOverlay::loadAssets() {
    addSpinner();
    const auto& teaserData = teaserDataOf(params());
    std::string folder = jr::getString(teaserData, "theme", "", kContext);
    // A theme takes precedence as the event folder; without one the teaser's slug names it.
    if (folder.empty()) folder = jr::getString(teaserData, "slug", "", kContext);
    const std::string locale = localePart(teaserData);
    auto list = BulkImageList::create();
    (*list)["bg"].url = "events/" + folder + "/infolayer/bg.png";
    (*list)["header"].url = "events/slot-release/header" + locale + assetManager->getImageSuffix() + ".png";
    // The button is requested only when the record asks for it. build therefore treats a missing
    // entry as normal and draws no button.
    if (jr::getBool(teaserData, "custom_button", false, kContext)) {
        (*list)["button"].url = "events/" + folder + "/infolayer/button" + locale + ".png";
    }
    // Set before the load starts, because the first callback below reads the current list from
    // this member.
    list_ = list;
    loadShowingPictures(
        *this, list, [](BaseOverlay& o) { return static_cast<SlotReleaseHelpOverlay&>(o).list_.get(); },
        [](BaseOverlay& o, BulkImageList& loaded) { static_cast<SlotReleaseHelpOverlay&>(o).build(loaded); },
        kContext);
}

void SlotReleaseHelpOverlay::build(BulkImageList& list) {
    removeSpinner();
    if (auto* bg = list.find("bg"); bg && bg->group) {
        bg->group->setPosition(0, 0);
        // The backdrop spans the screen's width as the list below does, so on
        // a wide screen no release stands beside it.
        if (const double width = bg->group->width(); width > 0 && width < _screenWidth()) {
            // Stretches in x only, and never shrinks: a background 800 wide on a screen 1000 wide
            // gets an x scale of 1.25 and keeps its height. The check for a width above 0 keeps
            // the division valid.
            bg->group->setXScale(_screenWidth() / width);
        }
        addToContent(bg->group);
    }
    if (auto* button = list.find("button"); button && button->group) {
        std::weak_ptr<Overlay> self = weak_from_this();
        auto b = TouchGroupButton::create(button->group, [self] {
            if (auto overlay = std::static_pointer_cast<SlotReleaseHelpOverlay>(self.lock())) overlay->close();
        });
        auto view = b->view();
        view->setName("slot-release.help.button");
        // The content's origin is the screen's centre, so this is 30 above the bottom edge.
        view->setY(_screenCenterY() - 30);
        addToContent(view);
        std::weak_ptr<engine::Group> weak = view;
        // The timer holds the view weakly, so it neither keeps the button alive nor bounces one
        // that is gone.
        tweenGroup()->timer(kBounceEveryMs, [weak] {
            if (auto v = weak.lock()) Anim::bounce(v, 0.7);
        }, 0, true);
    }

    // The list's place counts from the screen's top left corner (the content's
    // origin is the screen's centre); it keeps the same margin on the right as
    // on the left, so that it ends on the screen.
    auto scroll = engine::widgets::ScrollView::create(
        content().get(), {.left = -_screenCenterX() + kReleasesLeft, .top = -_screenCenterY() + kReleasesTop,
                          .width = _screenWidth() - 2 * kReleasesLeft, .height = kReleasesHeight, .verticalLocked = true,
                          .scrollBar = false});
    scroll->setName("slot-release.help.list");
    auto releases = slotReleaseManager::getFullGamesList();
    if (releases.size() > kMostReleases) {
        engine::log::warn(std::string(kContext) + ": shows the first " + std::to_string(kMostReleases) + " of " +
                          std::to_string(releases.size()) + " releases");
        releases.erase(releases.begin() + kMostReleases, releases.end());
    }
    // Runs after the cut, so the count passed on is the number really shown and the last shown
    // element gets no divider.
    for (std::size_t i = 0; i < releases.size(); ++i) addElement(releases[i], i, releases.size(), *scroll);

    std::weak_ptr<Overlay> self = weak_from_this();
    auto close = Interface::createCloseButton(content().get(), [self] {
        if (auto overlay = std::static_pointer_cast<SlotReleaseHelpOverlay>(self.lock())) overlay->close();
    });
    close.view->setName("slot-release.help.close");
    close.view->setPosition(_screenCenterX() - 30, -_screenCenterY() + 30);

    if (auto* header = list.find("header"); header && header->group) {
        header->group->setPosition(0, -_screenCenterY() + 30);
        // The header starts at scale 0 and springs to full size, so it isn't seen before its tween
        // begins.
        header->group->setScale(0, 0);
        addToContent(header->group);
        tweenGroup()->to(header->group, {.xScale = 1, .yScale = 1, .timeMs = 600, .delayMs = 100,
                                         .easing = engine::easing::outElastic});
    }
}

// Builds one release's column: divider, thumbnail, provider logo and either the live mark or the
// date. The elements start stacked at x 60, unseen, and fan out to their places.
void SlotReleaseHelpOverlay::addElement(const nlohmann::json& release, std::size_t index, std::size_t count,
                                        engine::widgets::ScrollView& scroll) {
    const auto i = static_cast<double>(index);
    const std::string slug = jr::getString(release, "slug", "", kContext);
    // Decides the lower half of the column: a released game gets a tap, a badge and the live
    // picture, the others only their date.
    const bool released = slotReleaseManager::isReleased(release);
    auto element = _newGrp();
    element->setName("slot-release.help.element");
    element->setPosition(60, kReleasesHeight / 2);
    element->setAlpha(0);
    // A clear rectangle that still takes hits, so a tap between the pictures counts too. At 150
    // wide it stays within the 160 step between elements, so neighbours don't overlap once they
    // are in place.
    auto area = engine::Rect::create(element.get(), 0, 0, 150, _screenHeight() * 0.8);
    area->setFillColor(0, 0, 0, 0);
    area->setHitTestable(true);
    scroll.insert(element);
    // Each call overwrites the last, so the final element sets the width. With five releases that
    // is 4 * 220 = 880, while the last one is centred at 4 * 160 + 90 = 730.
    scroll.setScrollWidth(i * 220);
    // x 80 is half the step of 160, midway to the next element.
    if (index + 1 < count) _newImg(element, "slot-release/div_vertical")->setX(80);

    // The first two grow in 1200 ms, as index 0 would otherwise get no time at all; index 2 takes
    // 2400 ms and index 3 takes 3600.
    const std::int64_t growMs = index < 2 ? 1200 : static_cast<std::int64_t>(index) * 1200;
    auto thumbnail = RemoteSourceImage::create({.url = thumbnailPath(slug), .fromContentServer = true});
    const auto& picture = thumbnail->getDisplayGroup();
    picture->setY(-20);
    picture->setScale(0.2, 0.2);
    element->insert(picture);
    tweenGroup()->to(picture, {.xScale = 1, .yScale = 1, .timeMs = growMs, .delayMs = 500,
                               .easing = engine::easing::outElastic});

    if (released) {
        // The slug is copied into the listener, because the release record belongs to a local list
        // in build that is gone by the time of a tap.
        element->addTapListener([slug](const engine::TapEvent&) {
            gameManager->startGame(slug);
            return true;
        });
        auto badge = _newImg(element, "slot-release/badge_" + localizationManager->getLocaleShort());
        // Placed from the thumbnail's position, up and to the right: with the picture at y -20 the
        // badge stands at y -56.
        badge->setPosition(picture->x() + 36, picture->y() - 36);
        badge->setScale(0, 0);
        tweenGroup()->to(badge, {.xScale = 1, .yScale = 1, .timeMs = growMs / 2, .delayMs = 750,
                                 .easing = engine::easing::outElastic});
        const auto& teaserData = teaserDataOf(params());
        auto live = RemoteSourceImage::create(
            {.url = "events/slot-release/txt_live" + localePart(teaserData) + assetManager->getImageSuffix() + ".png",
             .fromContentServer = true});
        live->getDisplayGroup()->setY(85);
        element->insert(live->getDisplayGroup());
    }
    // Index 0 goes to x 90, index 1 to 250 and index 2 to 410. Later ones travel longer, 300 ms
    // more per index, so the row opens outwards.
    tweenGroup()->to(element, {.x = i * 160 + 90, .timeMs = static_cast<std::int64_t>(i * 300), .delayMs = 500,
                               .easing = engine::easing::outCirc});
    // The fade grows by index as well: index 3 waits 650 ms and then takes 1200, while index 0
    // appears at once after 500.
    tweenGroup()->to(element, {.alpha = 1, .timeMs = static_cast<std::int64_t>(i * 400),
                               .delayMs = 500 + static_cast<std::int64_t>(i * 50)});
    // Stored before the loop below, so that the new element is ordered too. The loop goes from
    // last to first, which leaves index 0 on top.
    elements_.push_back({slug, released, element});
    // Each element lies above the ones after it.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) it->view->toFront();

    // A release without a provider gets no logo, since the name is part of the picture's path.
    if (const std::string prov = jr::getString(release, "prov", "", kContext); !prov.empty()) {
        _newImg(element, "slot-release/logo_" + prov)->setY(45);
    }
    _newImg(element, "slot-release/div_horizontal")->setY(80);
    // The date takes the same height, 85, at which a released game has its live picture.
    if (!released) {
        TextOption o;
        o.text = slotReleaseManager::releaseDate(release);
        o.font = UiManager::getBoldFont();
        o.size = 20;
        o.x = 2;
        o.y = 85;
        auto date = Utils::createGlowTextOption(o, "FFFFFF", "FF8227", 20, 15, 0.7);
        element->insert(date->group());
    }
}

void SlotReleaseHelpOverlay::destroy() {
    // From here the accessor given to the loader yields null instead of the list.
    list_.reset();
    elements_.clear();
    BaseOverlay::destroy();
}

void registerSlotReleaseHelpOverlay(OverlayRegistry& registry) {
    registry.add(SlotReleaseHelpOverlay::kModule, [] { return std::make_shared<SlotReleaseHelpOverlay>(); });
}
