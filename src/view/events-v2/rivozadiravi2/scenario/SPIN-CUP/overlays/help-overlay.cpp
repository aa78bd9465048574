/*
 * Loads the help pictures as one bulk list and lays them out once they are in. init() clears what
 * an earlier showing left and calls present(), which puts up the spinner and starts the load;
 * build() then takes the spinner down and places the pictures. list_ ties the steps together: the
 * loader reads it through a callback, and destroy() hands it back to the asset manager.
 */
#include <string>
#include <utility>

#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/spinCupKit.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/overlays/spinCupOverlays.h"
#include "src/view/factory/overlay-pictures.h"
#include "utils/kit/Globals.h"

namespace {

constexpr double kEventDisplayY = 3, kTextX = 3, kHelpTextY = 30, kHelpLogoY = -120;

}  // namespace

void SpinCupHelpOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    list_.reset();
    closeButton_.reset();
    present();
}

void SpinCupHelpOverlay::present() {
    BaseOverlay::present();
    addSpinner();
    // Used for the help text alone, which differs by locale; the other four names are fixed.
    const std::string ending = _getImageSuffix() + ".png";
    auto list = BulkImageList::create();
    const std::pair<const char*, std::string> images[] = {
        {"bg", "bg.png"},
        {"button", "close_btn.png"},
        {"event_display", "event_display.png"},
        {"help_text_event", "event_text_" + localizationManager->getLocaleShort() + ending},
        {"logo", "logo.png"}};
    for (const auto& [key, name] : images) (*list)[key].url = std::string(kFolder) + name;
    // Stored before the load starts, because the first callback below reads list_.
    list_ = list;
    loadShowingPictures(
        *this, list, [](BaseOverlay& o) { return static_cast<SpinCupHelpOverlay&>(o).list_.get(); },
        [](BaseOverlay& o, BulkImageList& loaded) { static_cast<SpinCupHelpOverlay&>(o).build(loaded); },
        "spin cup help");
}

void SpinCupHelpOverlay::build(BulkImageList& list) {
    removeSpinner();
    // A picture that is missing from the list or has no group is left out, and the rest are still
    // placed.
    const auto place = [&](const char* key, double x, double y) -> std::shared_ptr<engine::Group> {
        auto* image = list.find(key);
        if (!image || !image->group) return nullptr;
        image->group->setPosition(x, y);
        addToContent(image->group);
        return image->group;
    };
    if (auto bg = place("bg", 0, 0)) {
        spincup::coverScreen(*bg);
        // The background covers the screen and answers true to touches and taps, which keeps them
        // from whatever lies beneath the overlay.
        bg->setHitTestable(true);
        bg->addTouchListener([](const engine::TouchEvent&) { return true; });
        bg->addTapListener([](const engine::TapEvent&) { return true; });
    }
    if (auto* button = list.find("button"); button && button->group) {
        closeButton_ = addSpinCupCloseButton(*this, button->group);
    }
    place("event_display", 0, kEventDisplayY);
    place("help_text_event", kTextX, kHelpTextY);
    place("logo", 0, kHelpLogoY);
}

void SpinCupHelpOverlay::destroy() {
    // The list is null if init() never ran or destroy() ran before.
    if (list_) assetManager->destroyBulkList(list_);
    list_.reset();
    closeButton_.reset();
    BaseOverlay::destroy();
}
