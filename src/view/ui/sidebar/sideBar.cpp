#include "src/view/ui/sidebar/sideBar.h"

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/barFade.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

engine::Global<SideBar> sideBar;

// The captions are the titles the screens themselves show, so the game
// server's catalogue already holds them.
const std::array<SideBar::Entry, 4> SideBar::kEntries = {{
    {"sidemenu.settings", "sidebar/icon_settings", "sidemenu.settings", "src.view.settings.settings"},
    {"sidemenu.appfaq", "sidebar/icon_faq", "appfaq.helpview_title", "src.view.appfaq.overlay"},
    {"sidemenu.language", "sidebar/icon_language", "settings.label_change_language",
     "src.view.language-selection.overlay"},
    {"sidemenu.switchuser", "sidebar/icon_switchuser", "login.welcome_title", "src.view.switchuser.overlay"},
}};

namespace {
// The band between the top bar (44) and the bottom bar (60), less a margin.
constexpr double kTopBar = 44, kBottomBar = 60, kMargin = 4;
constexpr double kIconSize = 28, kCaptionGap = 2, kCaptionSize = 7, kCaptionLines = 2;
// Clear of the strip's rim on its left.
constexpr double kCaptionWidth = SideBar::kWidth - 16;
}  // namespace

SideBar::SideBar() : tween_(TWEEN->createTweenGroup()) {}

SideBar::~SideBar() {
    if (barLinks.exists()) barLinks->unlink(static_cast<StripBarLink*>(this));
    drop();
}

void SideBar::drop() {
    tween_->cancelAll();
    if (languageListener_ && localizationManager.exists()) localizationManager->removeLanguageChangeListener(languageListener_);
    languageListener_ = {};
    for (auto& button : buttons_) {
        if (button) button->destroy();
        button.reset();
    }
    for (auto& caption : captions_) caption.reset();
    if (view_) view_->removeSelf();
    view_.reset();
}

void SideBar::init(bool) {
    drop();
    view_ = _newGrp();
    view_->setName(kModule);
    engine::stage().topLayer()->insert(0, view_);
    const double band = layoutManager->getHeight() - kTopBar - kBottomBar - 2 * kMargin;
    view_->setPosition(layoutManager->getRight() - kWidth / 2, layoutManager->getTop() + kTopBar + kMargin + band / 2);

    // The strip is a picture only: it takes no touch, so a tap beside the
    // entries reaches the lobby.
    auto strip = _newImg(view_, kImage);
    if (strip->width() > 0 && strip->height() > 0) strip->setScale(kWidth / strip->width(), band / strip->height());

    const double pitch = band / static_cast<double>(kEntries.size());
    const double captionHeight = kCaptionSize * 1.25 * kCaptionLines;
    const double blockHeight = kIconSize + kCaptionGap + captionHeight;
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        const auto& entry = kEntries[i];
        auto face = _newGrp();
        auto icon = _newImg(face, entry.icon);
        if (icon->width() > 0) icon->setScale(kIconSize / icon->width(), kIconSize / icon->width());
        if (*entry.caption) {
            icon->setY(-blockHeight / 2 + kIconSize / 2);
            // Hung from the icon's lower edge: one line or two, it starts
            // right under the icon.
            TextOption o;
            o.size = kCaptionSize;
            o.font = FNT->bold();
            o.color = "ffffff";
            o.shadowColor = "000000";
            o.shadowAlpha = 0.7;
            o.shadowSizeX = 0;
            o.shadowSizeY = 1;
            o.maxAreaWidth = kCaptionWidth;
            o.maxWidth = kCaptionWidth;
            o.maxHeight = captionHeight;
            o.anchorY = 0;
            o.y = -blockHeight / 2 + kIconSize + kCaptionGap;
            captions_[i] = Utils::createTextOption(face.get(), o);
            captions_[i]->group()->setName(std::string(entry.name) + ".caption");
        }
        const std::string overlay = entry.overlay;
        buttons_[i] = TouchGroupButton::create(face, [overlay] {
            if (sideBar.exists()) sideBar->openEntry(overlay);
        });
        buttons_[i]->view()->setName(entry.name);
        buttons_[i]->view()->setY(-band / 2 + pitch * (static_cast<double>(i) + 0.5));
        view_->insert(buttons_[i]->view());
    }
    setCaptions();
    languageListener_ = localizationManager->addLanguageChangeListener([] {
        if (sideBar.exists()) sideBar->setCaptions();
    });
    // Hidden until the lobby shows it.
    shown_ = false;
    view_->setVisible(false);
}

void SideBar::setCaptions() {
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        if (captions_[i]) captions_[i]->setText(S_(kEntries[i].caption));
    }
}

bool SideBar::openEntry(const std::string& overlay) {
    // A tap that lands while the strip fades out, or under an overlay that
    // opened on the same frame, opens nothing.
    if (!view_ || !shown_ || uiManager->isAnyOverlayShown()) return false;
    engine::log::info("side menu: " + overlay);
    uiManager->showOverlay(overlay);
    return true;
}

void SideBar::show() {
    if (!view_) return;
    shown_ = true;
    showBarView(*tween_, view_);
}

void SideBar::hide(bool atOnce) {
    shown_ = false;
    if (view_) hideBarView(*tween_, view_, atOnce);
}
