#include "src/view/personal-jackpots/ui/ScreenKit.h"

#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/display/Text.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

namespace pjpscreen {

namespace {
constexpr std::int64_t kTapDelayMs = 300;
}  // namespace

kit::Interface::TextButton ctaButton(engine::Group* parent, const std::shared_ptr<TweenGroup>& tween,
                                     const std::string& label, std::function<void()> onTap, const char* image) {
    auto holder = std::make_shared<std::weak_ptr<engine::DisplayObject>>();
    std::weak_ptr<TweenGroup> weakTween = tween;
    kit::TextOption o;
    o.text = label;
    o.size = 16;
    o.font = FNT->bold();
    o.color = PJPManagerClass::THEMEWHITE.textColor1;
    auto button = kit::Interface::createTextButton(
        parent, o, image, [holder, weakTween, onTap = std::move(onTap)] {
            if (auto view = holder->lock()) kit::Anim::bounce(view);
            if (auto group = weakTween.lock()) group->timer(kTapDelayMs, onTap);
        });
    button.button->setClickSound("click1");
    *holder = button.view;
    return button;
}

std::shared_ptr<engine::Group> header(engine::Group* parent, double width, double scale) {
    auto group = kit::_newGrp(parent);
    auto logo = kit::_newImg(group, "personaljackpots/logo_header");
    logo->setScale(scale, scale);
    logo->setAnchor(0, 0.5);
    logo->setX(-width / 2 + width * 0.08);
    auto slogan = text(group.get(), kit::S_("pjp.slogan"), 12, 0);
    slogan->group()->setX(logo->x() + logo->width() * scale + 10);
    slogan->field()->setAnchor(0, 0.5);
    return group;
}

std::shared_ptr<kit::TextObject> text(engine::Group* parent, const std::string& shown, double size, double y,
                                      bool white, std::optional<double> wrapWidth) {
    const auto& theme = white ? PJPManagerClass::THEMEWHITE : PJPManagerClass::THEME;
    kit::TextOption o;
    o.text = shown;
    o.size = size;
    o.y = y;
    o.font = FNT->bold();
    o.color = theme.textColor1;
    o.shadowColor = theme.textShadow1;
    if (wrapWidth) {
        o.maxAreaWidth = wrapWidth;
    } else {
        o.maxWidth = 420;
    }
    return kit::Utils::createTextOption(parent, o);
}

std::shared_ptr<engine::DisplayObject> swipeArea(engine::Group* parent, double width, double height,
                                                 std::function<void()> onPrevious, std::function<void()> onNext,
                                                 double distance) {
    auto area = engine::Rect::create(parent, 0, 0, width, height);
    area->setAlpha(0);
    area->setHitTestable(true);
    auto done = std::make_shared<bool>(false);
    area->addTouchListener([done, distance, onPrevious = std::move(onPrevious), onNext = std::move(onNext)](
                               const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) {
            *done = false;
        } else if (!*done && (e.phase == engine::TouchPhase::Moved || e.phase == engine::TouchPhase::Ended)) {
            const double moved = e.x - e.xStart;
            if (moved >= distance) {
                *done = true;
                onPrevious();
            } else if (moved <= -distance) {
                *done = true;
                onNext();
            }
        }
        return true;
    });
    return area;
}

}  // namespace pjpscreen
