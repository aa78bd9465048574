/*
 * Shows an event's help picture as an overlay, with a close button and, if the event asks for one,
 * a picture button that also closes it. init ends in present, which calls loadAssets; that puts up
 * a spinner and requests the pictures, and build places them once they are loaded. The picture
 * list is shared between these steps through list_, and destroy() gives it up.
 */
#include "src/view/events-v2/default/helpteaser-overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/factory/overlay-pictures.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;
namespace jr = engine::json;

namespace {
constexpr const char* kHelpTeaserContext = "help teaser";
}

// The theme, when set, takes the slug's place, so several events can share one folder. With theme
// "winter", multilanguage on and a short locale of "en", "bg" becomes
// events/winter/infolayer/bg_en.png.
std::string HelpTeaserOverlay::assetPath(const nlohmann::json& teaserData, const std::string& name) {
    std::string slug = jr::getString(teaserData, "theme", "", kHelpTeaserContext);
    if (slug.empty()) slug = jr::getString(teaserData, "slug", "", kHelpTeaserContext);
    const std::string locale = jr::getBool(teaserData, "multilanguage", false, kHelpTeaserContext)
                                   ? "_" + localizationManager->getLocaleShort()
                                   : std::string();
    return "events/" + slug + "/infolayer/" + name + locale + ".png";
}

void HelpTeaserOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // Both views are made anew in build; clearing them keeps a repeated showing from holding the
    // last one's buttons while it loads.
    pictureButton_.reset();
    closeButton_.reset();
    enableBackgroundTapClose();
    present();
}

void HelpTeaserOverlay::present() {
    BaseOverlay::present();
    loadAssets();
}

void HelpTeaserOverlay::loadAssets() {
    addSpinner();
    const auto& teaserData = jr::getObject(params().data(), "teaserData", kHelpTeaserContext);
    auto list = BulkImageList::create();
    (*list)["bg"].url = assetPath(teaserData, "bg");
    // Requested only when the event has one, so build finds no entry otherwise and leaves the
    // button out.
    if (jr::getBool(teaserData, "custom_button", false, kHelpTeaserContext)) (*list)["button"].url = assetPath(teaserData, "button");
    addPictures(*list);
    // Must be stored before the load starts, since the first function passed there reads the list
    // from this member.
    list_ = list;
    loadShowingPictures(
        *this, list, [](BaseOverlay& o) { return static_cast<HelpTeaserOverlay&>(o).list_.get(); },
        [](BaseOverlay& o, BulkImageList& loaded) { static_cast<HelpTeaserOverlay&>(o).build(loaded); },
        "event help");
}

void HelpTeaserOverlay::build(BulkImageList& list) {
    removeSpinner();
    if (auto* bg = list.find("bg"); bg && bg->group) {
        bg->group->setPosition(0, 0);
        addToContent(bg->group);
    }
    if (auto* button = list.find("button"); button && button->group) {
        auto b = TouchGroupButton::create(button->group, [] { uiManager->hideOverlay(); });
        pictureButton_ = b->view();
        pictureButton_->setName("helpteaser.button");
        pictureButton_->setY(_screenCenterY() - 30);
        addToContent(pictureButton_);
        // The repeating timer holds the button weakly, so it doesn't keep it alive and skips the
        // bounce once it is gone.
        std::weak_ptr<engine::Group> weak = pictureButton_;
        tweenGroup()->timer(kBounceEveryMs, [weak] {
            if (auto view = weak.lock()) Anim::bounce(view, 0.7);
        }, 0, true);
    }
    auto close = Interface::createCloseButton(content().get(), [] { uiManager->hideOverlay(); });
    closeButton_ = close.view;
    closeButton_->setName("helpteaser.close");
    // Measured from the centre, 30 in from the top right corner: a 480 by 320 screen gives (210,
    // -130).
    closeButton_->setPosition(_screenCenterX() - 30, -_screenCenterY() + 30);
    offer_ = std::make_shared<EventOfferBlock>();
    // Only the view is given, so the block adds no price, icons or buy button; it merely tags the
    // content when the offer's item is known.
    EventOfferBlock::Content fields;
    fields.view = content();
    offer_->init(fields, params().data());
    addToDestroy(offer_);
    builtOver(list);
}

void HelpTeaserOverlay::destroy() {
    // Cleared first, so the function handed to the picture loader yields null from here on.
    list_.reset();
    BaseOverlay::destroy();
}

void registerEventHelpOverlay(OverlayRegistry& registry) {
    registry.add(HelpTeaserOverlay::kModule, [] { return std::make_shared<HelpTeaserOverlay>(); });
}
