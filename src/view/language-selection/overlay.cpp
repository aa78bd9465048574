/*
 * Shows a scrolling list of locales, keeps track of the marked one and applies it when the button
 * is tapped. init() lays out the panel and gives a row window the callbacks that make and drop row
 * views as the list moves. codes_, marks_ and rows_ share one index, while marked_ holds the
 * choice itself and so outlives the row views. Taps reach mark() and choose() through weak
 * pointers, and the text reload that choose() starts finishes without the overlay.
 */
#include "src/view/language-selection/overlay.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using kit::S_;

void LanguageSelectionOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    enableBackgroundTapClose();
    codes_ = dataManager->getSupportedLocales();
    marks_.clear();
    rows_.clear();
    const std::string current = dataManager->getLocale();
    marked_.reset();

    auto panel = kit::_newImg(content(), "sidemenu/langselect_bg");
    // Background taps close the overlay, so the panel has to keep its own taps from getting
    // through to the background.
    kit::Utils::stopPropagation(*panel);
    // A missing panel picture is a 10 x 10 placeholder; the list still needs room.
    const bool hasPanel = panel->width() > 10 || panel->height() > 10;
    const double panelW = hasPanel ? panel->width() : 360, panelH = hasPanel ? panel->height() : 300;

    kit::TextOption title;
    title.text = S_("settings.label_change_language");
    title.font = FNT->bold();
    title.size = 14;
    title.shadowColor = "000000";
    title.maxWidth = panelW - 10;
    title.y = -108;
    kit::Utils::createTextOption(content().get(), title);

    // The room the panel leaves for the list: 360 x 300 gives 334 x 197.
    const double listW = panelW - 26, listH = panelH - 103;
    list_ = engine::widgets::ScrollView::create(content().get(), {.x = 0, .y = -8, .width = listW, .height = listH,
                                                                  .horizontalLocked = true});
    list_->setName("language-selection.list");
    // A current locale that is not among the supported ones leaves no row marked; confirming then
    // falls back to the locale in use.
    for (const auto& code : codes_)
        if (code == current) marked_ = code;
    if (window_) window_->clear();
    // The window's callbacks index both vectors by row number, so each code needs its slot before
    // setRows().
    marks_.assign(codes_.size(), nullptr);
    rows_.assign(codes_.size(), nullptr);
    rowReach_.reset();
    // A first estimate, 360 for ten codes; makeRow() replaces it once there is a real row to
    // measure.
    list_->setScrollHeight(static_cast<double>(codes_.size()) * kRowHeight);
    // Only the rows near the list's frame are made, so a list of any length
    // costs what its shown rows cost.
    window_ = engine::widgets::RowWindow::create(
        list_, {.around = listH,
                .show = [this, listW](std::size_t k) { makeRow(k, listW); },
                .hide = [this](std::size_t k) {
                    if (rows_[k]) rows_[k]->removeSelf();
                    rows_[k].reset();
                    marks_[k].reset();
                }});
    window_->setRows(engine::widgets::evenRows(codes_.size(), 0, kRowHeight, kRowHeight));

    // The overlay holds the button and the button holds this closure, so a strong pointer here
    // would keep the two alive in a ring.
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto confirm = kit::Interface::createPositiveButton(content().get(), S_("settings.label_change_language_button"),
                                                        [weak] {
                                                            auto self = std::dynamic_pointer_cast<LanguageSelectionOverlay>(weak.lock());
                                                            if (!self) return;
                                                            self->choose(self->marked_.value_or(dataManager->getLocale()));
                                                        });
    confirm.view->setY(100);
    confirm.view->setName("language-selection.confirm");
    confirm_ = confirm.view;
    present();
    kit::Anim::bounce(content());
    kit::Anim::bounce(confirm_, 0.5);
}

// Builds row k around its own centre, with x running from -listW / 2 to listW / 2, then places
// that centre in the list. It may run again for the same k after the row was scrolled away.
void LanguageSelectionOverlay::makeRow(std::size_t k, double listW) {
    const std::string code = codes_[k];
    auto row = kit::_newGrp();
    auto glow = kit::_newImg(row, "sidemenu/siidemenu_dividerglow");
    glow->setWidth(listW + 40);
    auto divider = kit::_newImg(row, "sidemenu/sidemenu_divider");
    divider->setWidth(listW + 40);
    divider->setY(kRowHeight / 2);
    auto icon = kit::_newImg(row, "sidemenu/" + code);
    icon->setX(-listW / 2 + 20);
    kit::TextOption name;
    name.text = S_("settings.label_" + code);
    name.size = 13;
    name.font = FNT->regular();
    name.shadowColor = "000000";
    name.align = "left";
    name.anchorX = 0;
    name.x = -listW / 2 + 40;
    auto label = kit::Utils::createTextOption(row.get(), name);
    label->field()->setFill(FNT->menuColor());
    auto holder = kit::_newImg(row, "common-v2/bc_holder");
    holder->setX(listW / 2 - 20);
    auto radio = kit::_newImg(row, "common-v2/bc_active");
    radio->setX(holder->x());
    // Taken from marked_, so a row made anew shows the present choice.
    radio->setVisible(marked_ && *marked_ == code);
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto button = kit::TouchGroupButton::create(row, [weak, code] {
        if (auto self = std::dynamic_pointer_cast<LanguageSelectionOverlay>(weak.lock())) self->mark(code);
    });
    button->view()->setName("language-selection.row." + code);
    button->view()->setX(listW / 2);
    // The row's centre: 18 for the first row, 90 for the third.
    const double y = static_cast<double>(k) * kRowHeight + kRowHeight / 2;
    button->view()->setY(y);
    list_->insert(button->view());
    // The list ends where the last row's own box ends, as it would measured
    // with every row made.
    if (!rowReach_) {
        // Measured once, on whichever row is made first, and in that row's own coordinates, so its
        // place in the list does not matter. With ten codes and a reach of 20 the list ends at 9 *
        // 36 + 18 + 20 = 362.
        const auto& view = *button->view();
        rowReach_ = view.contentToLocal({0, view.contentBounds().yMax}).y;
        list_->setScrollHeight(static_cast<double>(codes_.size() - 1) * kRowHeight + kRowHeight / 2 + *rowReach_);
    }
    marks_[k] = radio;
    rows_[k] = button->view();
}

// Rows not made at the moment have a null mark and are skipped; they pick up the choice from
// marked_ when they are made.
void LanguageSelectionOverlay::mark(const std::string& code) {
    for (std::size_t k = 0; k < codes_.size(); ++k)
        if (marks_[k]) marks_[k]->setVisible(codes_[k] == code);
    marked_ = code;
}

void LanguageSelectionOverlay::choose(const std::string& code) {
    dataManager->setLocale(code);
    uiManager->showWaitBlocker();
    // The reload may answer after this overlay closed: it goes through the
    // screen manager only.
    localizationManager->reload([code](bool ok) {
        // On failure the overlay stays open, and neither the heartbeat nor the language event is
        // sent.
        if (!ok) {
            // The wait blocker clears itself; the player may confirm again or close.
            engine::log::error(
                fmt::format("language selection: the texts of \"{}\" could not be loaded; the old texts stay", code));
            return;
        }
        uiManager->hideOverlay();
        uiManager->hideWaitBlocker();
        connectionManager->makeHeartbeat();
        // Sent after the new texts are in, so listeners that read their texts again get the new
        // language.
        localizationManager->dispatchLanguageChangeEvent();
    });
}

// The window goes first, because its hide callback still uses rows_ and marks_.
void LanguageSelectionOverlay::destroy() {
    if (window_) window_->clear();
    window_.reset();
    list_.reset();
    marks_.clear();
    rows_.clear();
    confirm_.reset();
    BaseOverlay::destroy();
}
