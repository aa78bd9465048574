/*
 * Shows the settings popup over the lobby and applies each change as it is tapped. init() builds a
 * new group on the stage's top layer, with a strip of language toggles above three columns for
 * sound, tracking and support. The toggles act directly on the managers, while currentCode_ holds
 * the chosen language and openingCode_ the one at opening; destroy() compares the two to decide
 * whether event data is loaded again. A language change that succeeds hides the screen and shows
 * it anew, so its captions are built from the new texts.
 */
#include "src/view/settings/settings.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/intercomManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/TouchToggleButton.h"
#include "src/view/ui/popup.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

using kit::S_;

namespace {

constexpr double kLanguageSpacing = 60;
// A row too wide for the screen is shrunk down to this, and scrolls beyond it.
constexpr double kLanguageMinScale = 0.6;
// The strip's frame around the toggles' centre line: the selected ring above,
// the outlined caption below.
constexpr double kLanguageStripTop = -34, kLanguageStripHeight = 76;
constexpr double kCaptionBelowImage = 30;

// A colour the theme does not give falls back to white.
std::string designHex(const char* id) { return themeManager->getDesignText(id).value_or("ffffff"); }

// The caption of a toggle state: regular 10, outlined in the theme's border colour.
std::shared_ptr<kit::TextObject> toggleCaption(const std::string& text, const char* colourId) {
    kit::TextOption o;
    o.text = text;
    o.size = 10;
    o.font = FNT->regular();
    o.y = kCaptionBelowImage;
    return kit::Utils::createBorderTextOption(o, designHex(colourId), designHex("settings_option_text_border_color"));
}

// The anchor also picks the alignment: 0 is left, 1 is right and anything else is centred. The
// version uses 1 and the footnote 0, so each grows inward from its own side of the frame.
std::shared_ptr<kit::TextObject> rowCaption(engine::Group* parent, const std::string& text, double size,
                                           const char* colourId, double x, double y, double anchorX = 0.5) {
    kit::TextOption o;
    o.text = text;
    o.size = size;
    o.font = FNT->regular();
    o.color = designHex(colourId);
    o.x = x;
    o.y = y;
    o.anchorX = anchorX;
    o.align = anchorX == 0 ? "left" : anchorX == 1 ? "right" : "center";
    return kit::Utils::createTextOption(parent, o);
}

}  // namespace

Settings::Settings() = default;
// Without an earlier destroy() only the group leaves the stage here; none of the reloading in
// destroy() runs.
Settings::~Settings() {
    if (group_) group_->removeSelf();
}

void Settings::init(const OverlayParams&) {
    googleAnalyticsManager->trackScreen("Settings");
    // Fetched once per object: destroy() leaves the list in place for the next showing.
    if (!languages_) languages_ = dataManager->getSupportedLocales();
    // An earlier showing is torn down before currentCode_ is read again, because destroy() still
    // needs the old pair of codes to notice a language change.
    if (group_) destroy();
    currentCode_ = localizationManager->getLocaleShort();
    openingCode_ = currentCode_;
    build();
    toFront();
}

// Builds the two faces of a toggle, each an image with an optional caption below it. The language
// toggles and support pass true for blockAutoToggle: the former get their state from
// changeLanguage(), the latter looks the same in both states.
std::shared_ptr<TouchToggleButton> Settings::makeToggle(const std::string& offImage, const std::string& onImage,
                                                        const std::string& offCaption, const std::string& onCaption,
                                                        std::function<void(bool)> onTap, bool blockAutoToggle) {
    auto onGroup = kit::_newGrp();
    kit::_newImg(onGroup, onImage);
    if (!onCaption.empty()) onGroup->insert(toggleCaption(onCaption, "settings_option_text_enable_color")->group());
    auto offGroup = kit::_newGrp();
    kit::_newImg(offGroup, offImage);
    if (!offCaption.empty()) offGroup->insert(toggleCaption(offCaption, "settings_option_text_color")->group());
    // Built off, then set by the caller.
    return TouchToggleButton::create(onGroup, offGroup, std::move(onTap), blockAutoToggle, false, false);
}

void Settings::build() {
    group_ = engine::Group::create(engine::stage().topLayer().get());
    group_->setName(kName);
    group_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());

    // The lobby under the screen takes no tap while it is open.
    auto darkener = engine::Rect::create(group_.get(), 0, 0, kit::_screenWidth() + 5, kit::_screenHeight() + 5);
    darkener->setName("settings.darkener");
    darkener->setFillColor(0, 0, 0, 0.6);
    kit::Utils::stopPropagation(*darkener);

    popup_ = std::make_unique<Popup>();
    popup_->init("settings", S_("sidemenu.settings"));
    group_->insert(popup_->view());

    const double innerTop = -popup_->getInnerHeight() / 2;
    auto bar1 = kit::_newImg(group_, "settings/bar_1_landscape");
    bar1->setY(innerTop + 60);
    auto bar2 = kit::_newImg(group_, "settings/bar_2_landscape");
    bar2->setY(20);

    rowCaption(group_.get(), S_("settings.label_language"), 8, "settings_option_title_text_color", 0, bar1->y());
    buildLanguages(bar1->y());

    struct Column {
        const char* caption;
        std::shared_ptr<TouchToggleButton>* toggle;
    };
    sound_ = makeToggle("settings/sound_off", "settings/sound_on", S_("settings.label_off"), S_("settings.label_on"),
                        [](bool on) {
                            // Switching off also ends what is playing now; switching on starts
                            // nothing by itself.
                            if (!on) soundManager->stopAll();
                            soundManager->enableSound(on);
                        },
                        false);
    sound_->setState(soundManager->isSoundEnabled());
    tracking_ = makeToggle("settings/analytics_off", "settings/analytics_on", S_("settings.label_off"),
                           S_("settings.label_on"), [](bool on) { firebaseManager->setEnabledTracking(on); }, false);
    tracking_->setState(firebaseManager->isTrackingEnabled());
    support_ = makeToggle("settings/support", "settings/support", {}, {}, [](bool) { gameManager->openHelpSupport(); },
                          true);
    sound_->view()->setName("settings.sound");
    tracking_->view()->setName("settings.tracking");
    support_->view()->setName("settings.support");
    // The table points at the members, so the loop places the very toggles made above. Its order
    // is the order of the columns from left to right.
    const Column columns[] = {{"settings.label_sound", &sound_},
                              {"settings.label_tracking", &tracking_},
                              {"settings.label_support", &support_}};
    const double columnSpacing = popup_->getInnerWidth() / 3;
    for (int i = 0; i < 3; ++i) {
        // The middle column stands at 0: an inner width of 420 puts the three at -140, 0 and 140.
        const double x = (i - 1) * columnSpacing;
        std::string caption = S_(columns[i].caption);
        // Index 1 is the tracking column; the asterisk refers to the footnote at the bottom, so
        // both move together if the table is reordered.
        if (i == 1) caption += "*";
        rowCaption(group_.get(), caption, 8, "settings_option_title_text_color", x, bar2->y());
        auto& toggle = *columns[i].toggle;
        toggle->view()->setPosition(x, bar2->y() + 35);
        group_->insert(toggle->view());
    }

    // The footnote and the version share the frame's bottom edge, inside it.
    const double frameHalfW = Popup::kWidth / 2 - 12, lineY = Popup::kHeight / 2 - 14;
    auto version = rowCaption(group_.get(), "Version: " + dataManager->getVersion(), 8, "settings_option_text_color",
                              frameHalfW, lineY, 1);
    version->group()->setName("settings.version");
    auto footnote = rowCaption(group_.get(), "*" + S_("settings.label_tracking_info"), 7, "settings_option_text_color",
                               -frameHalfW, lineY, 0);
    // The footnote gets what the version leaves of their shared line, less a gap of 10, so the
    // version has to be created and measured first.
    footnote->setMaxSize(2 * frameHalfW - version->getWidth() - 10, std::nullopt);
    footnote->group()->setName("settings.footnote");
}

// The toggles stand in a strip that makes only those in view, so a list of
// any length costs what its shown toggles cost. A row that fits stands
// centred as a plain row; a wider one is shrunk to fit, down to a floor, and
// past that scrolls sideways.
void Settings::buildLanguages(double barY) {
    auto row = kit::_newGrp(group_);
    row->setName("settings.languages");
    // Below the bar with a little air: the selected flag's ring (22 from
    // its centre) stays off the bar, its caption off the second bar.
    row->setY(barY + 31);
    const std::size_t count = languages_->size();
    const double rowWidth = static_cast<double>(count) * kLanguageSpacing;
    const double room = layoutManager->getWidth() - 20;
    // With 400 of room, five languages need 300: the scale is 1 and the row starts at 50. Twelve
    // need 720, and 400 / 720 is below the floor, so the scale is 0.6 and the row scrolls. The
    // check for a positive width keeps an empty list from dividing by zero.
    const double scale = rowWidth > room && rowWidth > 0 ? std::max(room / rowWidth, kLanguageMinScale) : 1;
    row->setScale(scale, scale);
    // The strip lies inside the scaled row, so its width is the room in unscaled units: 400 / 0.6
    // is about 667, which covers 400 on screen again.
    const double stripWidth = room / scale;
    const bool fits = rowWidth <= stripWidth;
    const double start = fits ? (stripWidth - rowWidth) / 2 : 0;
    languageStrip_ = engine::widgets::ScrollView::create(
        row.get(), {.left = -stripWidth / 2, .top = kLanguageStripTop, .width = stripWidth,
                    .height = kLanguageStripHeight, .scrollWidth = fits ? stripWidth : rowWidth,
                    .scrollHeight = kLanguageStripHeight, .horizontalLocked = fits, .verticalLocked = true,
                    .scrollBar = false});
    languageStrip_->setName("settings.languages.strip");
    // The slots have to exist before the window gets its rows, since its callbacks reach into this
    // vector by index.
    languageRow_.assign(count, nullptr);
    languageWindow_ = engine::widgets::RowWindow::create(
        languageStrip_, {.horizontal = true, .around = stripWidth,
                         .show = [this, start](std::size_t i) { makeLanguageToggle(i, start); },
                         .hide = [this](std::size_t i) { dropLanguageToggle(i); }});
    languageWindow_->setRows(engine::widgets::evenRows(count, start, kLanguageSpacing, kLanguageSpacing));
}

// Makes toggle i when the window asks for it. Its state comes from currentCode_, so a toggle that
// was scrolled away and returns shows the present choice, not the one at opening.
void Settings::makeLanguageToggle(std::size_t i, double start) {
    const std::string code = (*languages_)[i];
    const std::string caption = S_("settings.label_" + code);
    auto toggle = makeToggle("settings/" + code, "settings/" + code + "_selected", caption, caption,
                             [this, code](bool) { changeLanguage(code); }, true);
    toggle->view()->setName("settings.language." + code);
    // The half step centres the toggle in its slot: with a start of 50 the first two stand at 80
    // and 140. The strip begins 34 above the row's centre line, so 34 down inside it is that line.
    toggle->view()->setPosition(start + (static_cast<double>(i) + 0.5) * kLanguageSpacing, -kLanguageStripTop);
    toggle->setState(code == currentCode_);
    languageStrip_->insert(toggle->view());
    languageToggles_[code] = toggle;
    languageRow_[i] = std::move(toggle);
}

// Moving the toggle out empties the slot, so dropping the same row again finds null and returns.
void Settings::dropLanguageToggle(std::size_t i) {
    auto toggle = std::move(languageRow_[i]);
    if (!toggle) return;
    toggle->view()->removeSelf();
    // A code listed twice keeps the toggle still made.
    const auto known = languageToggles_.find((*languages_)[i]);
    if (known != languageToggles_.end() && known->second == toggle) languageToggles_.erase(known);
}

// Null also stands for a supported language whose toggle is not made at the moment because it is
// out of view; callers have to check.
TouchToggleButton* Settings::languageToggle(const std::string& code) const {
    auto it = languageToggles_.find(code);
    return it == languageToggles_.end() ? nullptr : it->second.get();
}

// Moves the mark at once and sets the locale before the texts are reloaded, as reload() is handed
// no language. Unmarking comes before marking, so a tap on the current language leaves it marked.
void Settings::changeLanguage(const std::string& code) {
    if (auto* current = languageToggle(currentCode_)) current->setState(false);
    if (auto* chosen = languageToggle(code)) chosen->setState(true);
    currentCode_ = code;
    dataManager->setLocale(code);
    intercomManager->registerUser();
    // The reload answers after this screen may have closed; it reaches
    // everything through the screen manager, never through this showing.
    localizationManager->reload([code](bool ok) {
        if (!ok) {
            engine::log::error(fmt::format("settings: the texts of \"{}\" could not be loaded; the old texts stay", code));
            return;
        }
        localizationManager->dispatchLanguageChangeEvent();
        uiManager->hideOverlay();
        uiManager->showOverlay(kName);
    });
}

// Ends a showing and can be called again: without a group it returns at once, so nothing is
// reloaded twice.
void Settings::destroy() {
    if (!group_) return;
    firebaseManager->switchFireBaseState();
    // The window goes first, because its callbacks use the strip, the slots and the toggle map
    // released after it.
    if (languageWindow_) languageWindow_->clear();
    languageWindow_.reset();
    languageStrip_.reset();
    languageRow_.clear();
    languageToggles_.clear();
    sound_.reset();
    tracking_.reset();
    support_.reset();
    if (popup_) popup_->destroy();
    popup_.reset();
    group_->removeSelf();
    group_.reset();
    // Event data is loaded again only if the language at closing differs from the one at opening;
    // choosing another and returning to the first within one showing reloads nothing.
    if (currentCode_ != openingCode_) {
        eventManager->reInitEventData();
        if (roadToVegasManager->hasData() || roadToVegasManager->isJourneyEnabled()) roadToVegasManager->loadJourney();
    }
    openingCode_ = currentCode_;
}

void Settings::toFront() {
    if (group_) group_->toFront();
}

// Only takes the group off the stage: group_ stays set, so a later destroy() still does its full
// work.
void Settings::removeSelf() {
    if (group_) group_->removeSelf();
}
