/*
 * Gives the bar's entries their common base, the label they share and a plain entry for features
 * without a class of their own. A subclass fills content_ in its constructor and runs its timers
 * on tween_; its own destroy() ends with the base one, which cancels those timers and removes the
 * view.
 */
#include "src/view/ui/bottombar-v2/components/BottomBarEntry.h"

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

BottomBarEntry::BottomBarEntry() : content_(_newGrp()), tween_(TWEEN->createTweenGroup()) {}

// A virtual call from here would no longer reach a subclass's destroy(), so an entry with more to
// release has to call it in its own destructor.
BottomBarEntry::~BottomBarEntry() {
    if (tween_) tween_->cancelAll();
}

void BottomBarEntry::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    tween_->cancelAll();
    content_->removeSelf();
}

std::shared_ptr<TextObject> createEntryLabel(engine::Group* parent, const std::string& text, double y, bool glow) {
    auto& theme = *themeManager;
    // A theme without this flag counts as on. With the flag off, glow has no effect even when
    // true.
    const bool shadow = theme.getDesignFlag("v2_bottombar_text_shadow").value_or(true);
    TextOption o;
    o.text = text;
    o.size = 8;
    o.font = UiManager::getItalicFont();
    o.color = Utils::gradient(theme.getDesignText("v2_bottombar_icon_label_color_1").value_or("ffffff"),
                              theme.getDesignText("v2_bottombar_icon_label_color_2").value_or("ffffff"));
    o.y = y;
    o.maxWidth = 70;
    if (shadow) {
        o.shadowColor = "000000";
        o.shadowAlpha = 0.7;
        o.shadowSizeX = 0;
        o.shadowSizeY = 1;
        if (glow) o.glowColor = "000000";
    }
    return Utils::createTextOption(parent, o);
}

StandInEntry::StandInEntry(std::string module, const std::string& icon, const std::string& labelSlug)
    : module_(std::move(module)) {
    content_->setName(module_);
    auto image = _newImg(icon);
    // Captures the shared counter and a copy of the name instead of the entry itself, so the
    // callback does not depend on the entry's lifetime.
    button_ = TouchGroupButton::create(image, [taps = taps_, module = module_] {
        ++*taps;
        engine::log::info(module + ": tapped (the feature is not built yet)");
    });
    button_->view()->setName(module_ + ".button");
    content_->insert(button_->view());
    createEntryLabel(content_.get(), S_(labelSlug), kEntryLabelY);
}
