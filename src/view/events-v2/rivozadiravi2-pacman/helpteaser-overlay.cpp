/*
 * Lays out a single help page as three columns under a title, with two buttons. pictures() ties
 * keys to files, and build() places those pictures and draws the words over them as separate
 * texts. Free-standing texts go into the overlay's content through a local helper, while the
 * continue caption goes into the button's own group.
 */
#include "src/view/events-v2/rivozadiravi2-pacman/helpteaser-overlay.h"

#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr double kTitleY = -125, kColumnX = 140, kPictureY = -20, kTextY = 50, kTextWrap = 130;
constexpr double kColumnsCloseX = 210, kColumnsCloseY = -125, kColumnsContinueY = 130, kTitleSize = 18, kTextSize = 11;
// Each entry serves twice, as the picture key in pictures() and as the ending of the text's slug,
// so a renamed entry must change in all these places.
constexpr const char* kColumns[] = {"info1", "info2", "info3"};
}  // namespace

// The file names carry no locale, because the words are drawn as texts in build().
PacManHelpOverlay::Pictures PacManHelpOverlay::pictures() const {
    return {{"bg", "bg.png"},
            {"btn_close", "db_btn_close.png"},
            {"btn", "db_btn_cta.png"},
            {"info1", "db_infolayer_img1.png"},
            {"info2", "db_infolayer_img2.png"},
            {"info3", "db_infolayer_img3.png"}};
}

void PacManHelpOverlay::build(BulkImageList& list) {
    // Without a wrap the text gets no maximum width, as for the title.
    const auto text = [&](const std::string& slug, double x, double y, double size, const std::string& font,
                          std::optional<double> wrap = {}) {
        auto shown = kit::Utils::createTextOption(
            nullptr, {.text = kit::S_(slug), .size = size, .font = font, .x = x, .y = y, .maxAreaWidth = wrap});
        addToContent(shown->group());
        return shown;
    };
    place(list, "bg", 0, 0);
    text("rivozadiravi2_pacman.title", 0, kTitleY, kTitleSize, UiBlockers::getBoldFont());
    for (int i = 0; i < 3; ++i) {
        // Centres the middle column: i = 0, 1, 2 gives x = -140, 0, 140. The wrap of 130 stays
        // below this spacing of 140, which keeps neighbouring texts apart.
        const double x = kColumnX * (i - 1);
        place(list, kColumns[i], x, kPictureY);
        text(std::string("rivozadiravi2_pacman.") + kColumns[i], x, kTextY, kTextSize, UiBlockers::getRegularFont(),
             kTextWrap);
    }
    auto close = place(list, "btn_close", kColumnsCloseX, kColumnsCloseY);
    auto next = place(list, "btn", 0, kColumnsContinueY);
    // The cast gives null both for a missing picture and for one that is not a group, and the
    // caption is then left out.
    if (auto* group = dynamic_cast<engine::Group*>(next.get())) {
        group->insert(kit::Utils::createTextOption(nullptr, {.text = kit::S_("rivozadiravi2_pacman.continue"),
                                                             .size = kTextSize,
                                                             .font = UiBlockers::getBoldFont()})
                          ->group());
    }
    // The moves come last, since the caption code above still needs next.
    popButtons(std::move(close), kCloseButtonDelayMs, std::move(next), kContinueDelayMs);
}

void registerPacManHelpOverlay(OverlayRegistry& registry) {
    registry.add(PacManHelpOverlay::kModule, [] { return std::make_shared<PacManHelpOverlay>(); });
}
