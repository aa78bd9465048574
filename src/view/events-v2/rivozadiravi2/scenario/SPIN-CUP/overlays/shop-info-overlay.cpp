/*
 * Lays out a static info page from scenario images, with the shared close button on top of the
 * background. init() leads straight to present(), as there is nothing to load first.
 */
#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/spinCupKit.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/overlays/spinCupOverlays.h"
#include "utils/kit/Globals.h"

using spincup::image;

void SpinCupShopInfoOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    // present() makes a new button on every init, so the handle of the former one is dropped
    // first.
    closeButton_.reset();
    present();
}

void SpinCupShopInfoOverlay::present() {
    BaseOverlay::present();
    auto background = kit::_newImg(image("infolayer/bg"));
    spincup::coverScreen(*background);
    addToContent(background);
    auto logo = kit::_newImg(image("infolayer/logo"));
    logo->setY(-125);
    addToContent(logo);
    closeButton_ = addSpinCupCloseButton(*this, kit::_newImg(image("infolayer/close_btn")));
    auto centre = kit::_newGrp();
    // The text is itself a picture, one for each short locale name.
    auto text = kit::_newImg(centre, image("infolayer/help_text_shop_" + localizationManager->getLocaleShort()));
    text->setPosition(70, 20);
    kit::_newImg(centre, image("infolayer/shop_img"))->setPosition(-160, 20);
    addToContent(centre);
}
