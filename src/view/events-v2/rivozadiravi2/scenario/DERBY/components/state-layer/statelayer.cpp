/*
 * Provides the common parts of the state layers: the box with logo and description, the loader,
 * and buttons that can turn grey. A derived layer calls the add methods from its constructor, and
 * their order is the drawing order in the shared view. Timers and the logo's animation use the
 * layer's own tween group, which is cancelled on destroy and again in the destructor. The two
 * waiting layers differ only in text and name, so one local type serves both.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/state-layer/statelayer.h"

#include <utility>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/logo.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace {
// The description wraps with a margin to the 120-unit box's rims.
constexpr double kLogoY = -45, kLogoScale = 0.8, kDescriptionY = -5, kDescriptionWidth = 100;
constexpr double kLoaderY = 35, kLoaderFlash = 0.5;
// The label keeps clear of the button's rounded ends.
constexpr double kIconGap = 4, kLabelInset = 24, kIconRoom = 20;
}  // namespace

DerbyStateLayer::DerbyStateLayer(const DerbySetup& setup)
    : setup_(setup), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {}

// Covers a layer dropped without destroy(): its repeating timers end here, though the view is not
// taken from its parent.
DerbyStateLayer::~DerbyStateLayer() { tweens_->cancelAll(); }

void DerbyStateLayer::destroy() {
    tweens_->cancelAll();
    view_->removeSelf();
}

void DerbyStateLayer::addBox(const std::string& descriptionKey) {
    box_ = kit::_newImg(view_, slotrace::asset(setup_, "pistol/vyk_uibox"));
    kit::Utils::stopPropagation(*box_);
    // The logo is given the layer's tween group by reference. The group is declared before the
    // logo in the class, so it is released after it; keep that order.
    logo_ = std::make_unique<DerbyLogo>(setup_, *tweens_);
    view_->insert(logo_->getView());
    logo_->getView()->setScale(kLogoScale, kLogoScale);
    logo_->getView()->setY(kLogoY);
    logo_->animate();
    description_ = kit::Utils::createTextOption(view_.get(), {.text = kit::S_(descriptionKey),
                                                       .size = 12,
                                                       .font = "Lato-Bold",
                                                       .y = kDescriptionY,
                                                       .maxAreaWidth = kDescriptionWidth});
}

void DerbyStateLayer::addLoader(double y) {
    auto group = kit::_newGrp(view_);
    group->setY(y);
    kit::_newImg(group, slotrace::asset(setup_, "pistol/vyk_loader_bg"));
    loader_ = kit::_newImg(group, slotrace::asset(setup_, "pistol/vyk_loader"));
    // The last argument, 0, makes the timer repeat without end until the tween group is cancelled.
    // The weak pointer keeps the timer from holding the loader alive, and a tick after its release
    // does nothing.
    tweens_->timer(
        kLoaderLoopMs,
        [weak = std::weak_ptr(loader_)] {
            auto loader = weak.lock();
            if (!loader) return;
            kit::Anim::hover(loader);
            kit::Anim::fadeInFlash(loader, kLoaderFlash);
        },
        0);
}

namespace {

std::unique_ptr<DerbyStateLayer> loaderLayer(const DerbySetup& setup, const char* descriptionKey, const char* name) {
    // Deriving locally gives access to the protected add methods without opening them to other
    // callers.
    struct Layer : DerbyStateLayer {
        Layer(const DerbySetup& setup, const char* key, const char* name) : DerbyStateLayer(setup) {
            view_->setName(name);
            addBox(key);
            addLoader(kLoaderY);
        }
    };
    return std::make_unique<Layer>(setup, descriptionKey, name);
}

}  // namespace

std::unique_ptr<DerbyStateLayer> makeDerbyConnectLayer(const DerbySetup& setup) {
    return loaderLayer(setup, "rivozadiravi2_derby2019.connect_desc", "derby.state.connect");
}

std::unique_ptr<DerbyStateLayer> makeDerbyMatchingLayer(const DerbySetup& setup) {
    return loaderLayer(setup, "rivozadiravi2_derby2019.race_prepare", "derby.state.matching");
}

void DerbyLayerButton::setGrey(bool value) {
    grey = value;
    // A default-constructed button has no picture yet; the state is recorded, but there is nothing
    // to tint.
    if (!picture) return;
    if (value) engine::setFillEffect(*picture, "grayscale");
    else engine::clearFillEffect(*picture);
}

DerbyLayerButton makeDerbyLayerButton(engine::Group& parent, const DerbySetup& setup, const std::string& picture,
                                      const std::string& text, const std::string& icon, std::function<void()> onTap) {
    DerbyLayerButton made;
    auto face = kit::_newGrp();
    made.picture = kit::_newImg(face, slotrace::asset(setup, picture));
    // The label shrinks to stay on its button (with the chip icon beside it where there is one).
    const double room = made.picture->width() - kLabelInset - (icon.empty() ? 0 : kIconRoom);
    // For a picture 110 wide the label may take 110 - 24 = 86, or 66 when an icon needs its 20.
    made.label = kit::Utils::createTextOption(face.get(), {.text = text, .size = 13, .font = "Lato-Bold", .maxWidth = room});
    if (!icon.empty()) {
        auto chip = kit::_newImg(face, icon);
        // Icon, gap and label are centred as one row. With an icon 20 wide and a label 40 wide,
        // half is (20 + 4 + 40) / 2 = 32, the icon sits at -22 and the label at 12, so the row
        // runs from -32 to 32. The label's width must be final by now.
        const double half = (chip->width() + kIconGap + made.label->group()->width()) / 2;
        chip->setX(-half + chip->width() / 2);
        made.label->group()->setX(-half + chip->width() + kIconGap + made.label->group()->width() / 2);
    }
    made.view = kit::Interface::createTouchButton(&parent, face, std::move(onTap)).view;
    return made;
}
