/*
 * Builds a message box in one of six looks and takes it down again. create makes the object and
 * then runs build, which hands the two classic looks to buildClassic. Both paths place the
 * darkener, plate, title and text before the buttons, and limit the text's lines by the room
 * between the title's lower edge and the buttons' row. A button's tap runs the caller's callback
 * and then destroy, through the wrapper that thenDestroy makes. destroy stops the tweens, removes
 * the buttons and the view, and shows again what coverPage had hidden.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/TextMetrics.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

// Half the distance between two buttons: they stand at x 60 and -60, so their centres are 120
// apart.
constexpr double kButtonsApart = 60;
constexpr double kNoTitleLift = 20;
// Without a title or sub-head, the text and the buttons below it rise
// together by this much, so they stand in the plate's middle instead of
// under an empty band where the title would be.
constexpr double kBareRise = 24;
constexpr const char* kPurple = "5a1a78";

kit::TextOption textOf(const std::string& text, double size, double y) {
    kit::TextOption option;
    option.text = text;
    option.font = FontManager().bold();
    option.size = size;
    option.y = y;
    return option;
}

// The lines a wrapped message centred at y may take between the top and
// the bottom of its room, so a long server message ends in an ellipsis
// above the buttons instead of running over them.
int linesBetween(double top, double bottom, double y, const kit::TextOption& option) {
    // Measured with the same font and size as the message, so the limit follows the real line
    // height.
    engine::TextStyle style;
    style.font = option.font;
    style.fontSize = option.size;
    const double line = engine::textMetrics().measure("X", style).height;
    // The text grows equally up and down from y, so the nearer edge decides. With top -60, bottom
    // 20, y 0 and a line height of 16, half is 20 and 40 / 16 is cut to 2 lines.
    const double half = std::min(y - top, bottom - y);
    // At least one line comes back, even when there is no room or the measured height is zero.
    return line > 0 && half > 0 ? std::max(1, static_cast<int>(2 * half / line)) : 1;
}

// The room of a layer's message: below its title, above its buttons.
constexpr double kButtonRoom = 24, kEdgeRoom = 16;

// The option is taken by value: the shadow colour goes on the copy and the caller's option stays
// as it was.
std::shared_ptr<kit::TextObject> shadowed(engine::Group& parent, kit::TextOption option) {
    option.shadowColor = "000000";
    auto text = kit::Utils::createTextOption(nullptr, option);
    parent.insert(text->group());
    return text;
}

std::shared_ptr<kit::TextObject> glowing(engine::Group& parent, const kit::TextOption& option) {
    auto text = kit::Utils::createGlowTextOption(option, "FFFFFF", "000000");
    parent.insert(text->group());
    return text;
}

}  // namespace

// Two steps, because build wraps the button callbacks with weak_from_this, which is still empty
// while the constructor runs and works once make_shared has returned.
std::shared_ptr<MessageLayer> MessageLayer::create(LayerStyle style, const std::shared_ptr<TweenGroup>& tweenGroup,
                                                   LayerContent content) {
    auto layer = std::make_shared<MessageLayer>(Key{}, tweenGroup);
    layer->build(style, std::move(content));
    return layer;
}

// The layer gets a group of its own, under the caller's or standing alone when none is given, so
// the cancelAll in destroy is called on this layer's group and not on the caller's.
MessageLayer::MessageLayer(Key, const std::shared_ptr<TweenGroup>& tweenGroup)
    : tweenGroup_(tweenGroup ? tweenGroup->createSubTweenGroup() : TweenGroup::create()), view_(kit::_newGrp()) {}

MessageLayer::~MessageLayer() { destroy(); }

void MessageLayer::buildClassic(LayerStyle style, LayerContent content) {
    const bool halloween = style == LayerStyle::HalloweenInfo;
    if (content.darkener) {
        auto dark = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth() + 200, kit::_screenHeight());
        dark->setFillColor(0, 0, 0);
        dark->setAlpha(0.7);
        kit::Utils::stopPropagation(*dark);
        darkener_ = dark;
    }
    auto background = kit::_newImg(view_, themeImage("infolayer/infolayer_bg"));
    const double width = background->width();
    // In the halloween look the text is centred 10 above the plate's middle, with or without a
    // title; the classic one starts at 0 and moves to -20 when the title is missing.
    double textY = halloween ? -10 : 0;
    if (content.title) {
        auto option = textOf(halloween ? *content.title : kit::Utils::toUpper(*content.title), 17, -40);
        if (halloween) {
            option.y = -77;
            // Near the plate's top the rounded corners take 15 on each side.
            option.maxWidth = width - 40;
            option.glowColor = kPurple;
        } else {
            option.maxAreaWidth = width - 50;
            option.shadowColor = "000000";
        }
        title_ = kit::Utils::createTextOption(view_.get(), option);
    } else if (!halloween) {
        textY -= kNoTitleLift;
    }
    const double buttonsY = background->height() / 2 - 50;
    auto body = textOf(content.subTitle, 14, textY);
    body.maxAreaWidth = width - 50;
    // Coordinates run from the plate's middle, so the upper edge is minus half the height. With a
    // title the room begins at its lower edge, its y plus half its measured height; without one,
    // 16 below the plate's upper edge.
    const double roomTop = title_ ? title_->group()->y() + title_->getHeight() / 2 : -background->height() / 2 + kEdgeRoom;
    body.maxLines = linesBetween(roomTop, buttonsY - kButtonRoom, textY, body);
    if (halloween) body.shadowColor = kPurple;
    else body.color = "eeddb1";
    text_ = kit::Utils::createTextOption(view_.get(), body);

    // The classic looks take their buttons from the registry alone. Without a registered confirm
    // button the method ends here, the layer has no buttons and confirm_ stays null.
    auto& registry = calendarModules();
    const auto confirm = registry.find<modules::ThemedButtonMake>("components.theme.ConfirmButtonClass");
    if (!confirm) return;
    confirm_ = confirm(tweenGroup_, view_.get(), content.confirmText, thenDestroy(std::move(content.onConfirm)), {},
                       std::nullopt);
    confirm_->view()->setName("dbc.message.confirm");
    confirm_->view()->setY(buttonsY);
    // A single confirm button keeps its place in the middle. It moves aside further down, once the
    // second button has been made, so an unregistered alternative does not leave it off centre.
    if (!content.alternativeText) return;
    const auto alternative = registry.find<modules::ThemedButtonMake>("components.theme.AlternativeButtonClass");
    if (!alternative) return;
    alternative_ = alternative(tweenGroup_, view_.get(), *content.alternativeText,
                               thenDestroy(std::move(content.onAlternative)), {}, std::nullopt);
    confirm_->view()->setX(kButtonsApart);
    alternative_->view()->setPosition(-kButtonsApart, buttonsY);
}

void MessageLayer::build(LayerStyle style, LayerContent content) {
    if (style == LayerStyle::ClassicInfo || style == LayerStyle::HalloweenInfo) {
        return buildClassic(style, std::move(content));
    }
    if (content.darkener) {
        // Beyond the screen on every side, so a layer inside a page moved off
        // the screen's centre still darkens all of it.
        auto dark = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth() + 200, kit::_screenHeight() + 200);
        dark->setFillColor(0, 0, 0);
        dark->setAlpha(0.7);
        kit::Utils::stopPropagation(*dark);
        darkener_ = dark;
    }
    const bool plain = style == LayerStyle::PlainInfo;
    auto background = kit::_newImg(view_, themeImage(plain ? "infolayer/infolayer_bg" : "popup/bg_small"));
    const double width = background->width();
    // With a plate 200 high, top is -100, the title stands at -60, the sub-head at -36 and the
    // buttons at 60.
    const double top = -background->height() / 2;
    // The plain look leaves the extra image out even when the content brings one.
    if (content.extraImage && !plain) {
        const auto& extra = *content.extraImage;
        // The popup's path brings its own leading "/" after the sub-theme's folder.
        const std::string path =
            style == LayerStyle::Popup ? themeFolder() + extra.path : themeImage("popup/" + extra.path);
        kit::_newImg(view_, path)->setPosition(extra.x, extra.y);
    }

    double textY = 0;
    if (content.title) {
        auto option = textOf(*content.title, 17, top + 40);
        if (style == LayerStyle::PlainInfo) {
            option.text = kit::Utils::toUpper(*content.title);
            option.maxAreaWidth = width - 50;
            title_ = shadowed(*view_, option);
        } else if (style == LayerStyle::GlowingInfo) {
            option.size = 16;
            option.maxAreaWidth = 140;
            option.maxHeight = 40;
            // The glow colour comes from the running calendar's theme; with no calendar running, a
            // default ThemeConfig supplies it.
            const auto* calendar = runningCalendar();
            title_ = kit::Utils::createGlowTextOption(option, "FFFFFF", calendar ? calendar->edition().theme.glow()
                                                                                 : ThemeConfig{}.glow());
            view_->insert(title_->group());
        } else if (style == LayerStyle::ThemedInfo) {
            option.size = 16;
            option.maxWidth = 200;
            title_ = kit::Utils::createBorderTextOption(option, "FFFFFF", "000000", 1, 0.75);
            view_->insert(title_->group());
        } else {
            option.maxWidth = width - 10;
            title_ = glowing(*view_, option);
        }
    } else if (plain) {
        textY -= kNoTitleLift;
    }
    // A sub-head given to a look other than the popup is ignored, here and in the room worked out
    // below.
    if (content.subHead && style == LayerStyle::Popup) {
        auto option = textOf(*content.subHead, 14, top + 64);
        option.maxWidth = width - 10;
        subHead_ = glowing(*view_, option);
    }
    double buttonsY = background->height() / 2 - 40;
    // On a plate 200 high the text goes from 0 to -24 and the buttons from 60 to 36. This has to
    // come before the line limit, which reads both values.
    if (!plain && !title_ && !subHead_) {
        textY -= kBareRise;
        buttonsY -= kBareRise;
    }
    auto body = textOf(content.subTitle, style == LayerStyle::Popup ? 13 : 14, textY);
    body.maxAreaWidth = width - 50;
    // The later assignment wins: the sub-head stands 24 below the title, so its lower edge
    // replaces the title's, and the bare plate's edge counts when neither is there.
    double roomTop = top + kEdgeRoom;
    if (title_) roomTop = title_->group()->y() + title_->getHeight() / 2;
    if (subHead_) roomTop = subHead_->group()->y() + subHead_->getHeight() / 2;
    body.maxLines = linesBetween(roomTop, buttonsY - kButtonRoom, textY, body);
    text_ = shadowed(*view_, body);

    confirm_ =
        editionConfirmButton(tweenGroup_, view_.get(), content.confirmText, thenDestroy(std::move(content.onConfirm)));
    confirm_->view()->setName("dbc.message.confirm");
    confirm_->view()->setY(buttonsY);
    if (!content.alternativeText) return;
    alternative_ = makeAlternativeButton(tweenGroup_, view_.get(), *content.alternativeText,
                                         thenDestroy(std::move(content.onAlternative)));
    confirm_->view()->setX(kButtonsApart);
    alternative_->view()->setPosition(-kButtonsApart, buttonsY);
}

// The wrapper holds the layer weakly, because the layer owns the button and the button keeps the
// callback: a strong pointer would close a circle and the layer would never be freed.
std::function<void()> MessageLayer::thenDestroy(std::function<void()> callback) {
    std::weak_ptr<MessageLayer> weak = weak_from_this();
    return [weak, callback = std::move(callback)] {
        // The callback may destroy the layer itself (callers do); the
        // destroy that follows then does nothing.
        auto self = weak.lock();
        // The strong pointer taken above keeps the layer alive through the callback, even if that
        // drops the last outside reference. An unset callback still leads to destroy, so the tap
        // closes the layer anyway.
        if (callback) callback();
        if (self) self->destroy();
    };
}

void MessageLayer::setPos(double x, double y) { view_->setPosition(x, y); }

// Pieces that are already hidden are not noted, so destroy does not bring up something the page
// itself had hidden. For the same reason a second call notes nothing twice.
void MessageLayer::coverPage(engine::Group& page) {
    for (const auto& piece : page.children()) {
        if (piece == view_ || !piece->isVisible()) continue;
        piece->setVisible(false);
        covered_.push_back(piece);
    }
    page.insert(view_);
}

void MessageLayer::destroy() {
    if (destroyed_) return;
    // Set before the work starts, so a call that comes back in from one of the steps below returns
    // at once.
    destroyed_ = true;
    tweenGroup_->cancelAll();
    if (confirm_) confirm_->destroy();
    if (alternative_) alternative_->destroy();
    view_->removeSelf();
    // The covered pieces are held weakly: one that was freed while the layer stood is skipped.
    for (const auto& piece : covered_) {
        if (auto shown = piece.lock()) shown->setVisible(true);
    }
    covered_.clear();
}

}  // namespace dbc
