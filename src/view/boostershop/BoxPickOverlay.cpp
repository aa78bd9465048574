#include "src/view/boostershop/BoxPickOverlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

void BoxPickOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

void BoxPickOverlay::present() {
    BaseOverlay::present();
    ++showing_;
    boxes_ = {};
    tapped_ = endState_ = false;
    tappedId_ = 0;
    close_ = {};
    ok_ = {};
    stage_ = boostershop::buildStage(*this, folder_, "boostershop.pick_title");

    tweenGroup()->timer(50, [this] { addBox(2, 0, 0.5); });
    tweenGroup()->timer(100, [this] { addBox(1, -156, 0.7); });
    tweenGroup()->timer(150, [this] { addBox(3, 156, 0.8); });
    tweenGroup()->timer(kCloseButtonMs, [this] {
        close_ = boostershop::addCloseButton(*this, "boxpick.close");
    });
}

void BoxPickOverlay::addBox(int id, double x, double strength) {
    auto box = std::make_shared<ChooseBox>(tweenGroup(), id, [this, id] { tapBox(id); }, folder_, mystery_);
    content()->insert(box->view());
    box->view()->setX(x);
    // A little above the middle: the chosen box grows and its two caption
    // lines must still end above the OK button at the bottom.
    box->view()->setY(kBoxY);
    kit::Anim::bounce(box->view(), strength);
    boxes_.at(static_cast<std::size_t>(id - 1)) = box;
}

void BoxPickOverlay::tapBox(int id) {
    // Before the close button there is no choice yet; after the first, none.
    if (isDestroyed() || !close_.view || tapped_) return;
    tapped_ = true;
    tappedId_ = id;
    close_.view->removeSelf();
    close_ = {};
    boostershop::hideHeader(*this, stage_);
    std::weak_ptr<Overlay> weak = weak_from_this();
    const auto showing = showing_;
    sendRequest([weak, showing](const nlohmann::json& reply) {
        auto self = std::dynamic_pointer_cast<BoxPickOverlay>(weak.lock());
        if (!self || self->isDestroyed() || self->showing_ != showing) return;
        self->openBoxes(reply);
    });
    tweenGroup()->timer(kEndStateMs, [this] { showEndState(); });
}

void BoxPickOverlay::openBoxes(const nlohmann::json& reply) {
    BoxPrize picked;
    std::vector<BoxPrize> missed;
    if (!readPrizes(reply, picked, missed)) return onNoPrize();
    prizeShown_ = true;
    // A reply later than the end state still brings its congratulations.
    if (endState_) showCongratulations();
    std::size_t next = 0;
    for (int id = 1; id <= 3; ++id) {
        const auto& box = boxes_.at(static_cast<std::size_t>(id - 1));
        if (!box) continue;
        if (id == tappedId_) {
            box->selectPickedBox(std::move(picked));
        } else if (next < missed.size()) {
            // A reply with fewer missed prizes leaves the rest closed.
            box->selectMissedBox(std::move(missed[next++]));
        }
    }
}

void BoxPickOverlay::showEndState() {
    if (endState_) return;
    endState_ = true;
    // Without a prize (a failed or empty reply) the player only gets the way out.
    if (prizeShown_) showCongratulations();
    ok_ = kit::Interface::createTextButton(content().get(), {.text = kit::S_("button.ok"), .size = 16, .font = FNT->bold()},
                                           folder_ + "cta_button", [this] { close(); });
    ok_.view->setName("boxpick.ok");
    // Near the screen's bottom edge, clear of it, below the prize lines under the boxes.
    ok_.view->setY(kit::_screenHeight() / 2 - 10 - ok_.view->height() / 2);
    kit::Anim::squeeze(ok_.view, 0.5);
}

void BoxPickOverlay::showCongratulations() {
    if (congratulated_ || isDestroyed()) return;
    congratulated_ = true;
    auto congratulations = kit::_newImg(content(), folder_ + "congratulations_text/" + kit::_locale());
    congratulations->setName("boxpick.congratulations");
    congratulations->setY(-kit::_screenHeight() / 2 + 60);
    kit::Anim::flash(congratulations);
    kit::Anim::bounce(congratulations, 1.5);
}

void BoxPickOverlay::destroy() {
    boxes_ = {};
    close_ = {};
    ok_ = {};
    stage_ = {};
    BaseOverlay::destroy();
}
