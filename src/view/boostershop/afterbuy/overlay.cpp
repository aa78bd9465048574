/*
 * Builds the screen shown after a booster purchase from the item handed over in the overlay's
 * parameters, without asking the server for anything. init presents at once, so the stage,
 * description, picture and OK button exist as soon as it returns, while the close button follows
 * from a timer 300 ms later. The description and icon path are kept as plain strings beside the
 * views, so both can be read back without searching the display tree.
 */
#include "src/view/boostershop/afterbuy/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/boostershop/boosterIcons.h"
#include "src/view/boostershop/boosterStage.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr const char* kFolder = "boostershop/main/";

// The parameter as text; empty when missing.
std::string param(const nlohmann::json& params, const char* key) {
    const auto& value = engine::json::field(params, key);
    if (value.is_string()) return value.get<std::string>();
    // A number is written out as its JSON text, so 2 becomes "2". The string case above must not
    // use dump, which would keep the quotes.
    if (value.is_number()) return value.dump();
    return {};
}

}  // namespace

void BoosterAfterBuyOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

void BoosterAfterBuyOverlay::present() {
    BaseOverlay::present();
    const auto& item = params().data();
    boostershop::buildStage(*this, kFolder, "boostershop.awesome");

    const auto& descParams = engine::json::getObject(item, "descriptionParams", "booster item");
    description_ = kit::S_("boostershop.booster_bought_desc", {{"sub_type", param(descParams, "sub_type")},
                                                               {"type", param(descParams, "type")},
                                                               {"duration", param(descParams, "duration")}});
    auto text = kit::Utils::createTextOption(content().get(), {.text = description_,
                                                               .size = 18,
                                                               .font = FNT->bold(),
                                                               .y = -60,
                                                               .shadowColor = "000000",
                                                               .maxWidth = 250.0});
    text->group()->setName("afterbuy.description");
    // Modes without an after-buy picture give an empty path, and the screen then shows the text
    // alone.
    icon_ = boostershop::afterBuyIcon(item);
    if (!icon_.empty()) {
        auto image = kit::_newImg(content(), icon_);
        image->setName("afterbuy.icon");
        image->setY(30);
    }

    ok_ = kit::Interface::createTextButton(content().get(), {.text = kit::S_("button.ok"), .size = 16, .font = FNT->bold()},
                                           std::string(kFolder) + "cta_button", [this] { close(); });
    ok_.view->setName("afterbuy.ok");
    // The y axis starts at the screen's centre and grows downwards, so this puts the button 50
    // above the bottom edge.
    ok_.view->setY(kit::_screenHeight() / 2 - 50);
    kit::Anim::squeeze(ok_.view, 0.5);
    std::weak_ptr<Overlay> weak = weak_from_this();
    tweenGroup()->timer(300, [this, weak] {
        // The overlay may be gone before the 300 ms pass; `this` may be used only after this
        // check.
        if (weak.expired()) return;
        close_ = boostershop::addCloseButton(*this, "afterbuy.close");
        kit::Anim::squeeze(close_.view, 0.5);
    });
}

void BoosterAfterBuyOverlay::destroy() {
    ok_ = {};
    close_ = {};
    BaseOverlay::destroy();
}
