/*
 * Lays the panel out around the origin of the content group in one pass: frame, optional backdrop,
 * heading, rows and close button, so later pieces lie over earlier ones. Vertical positions count
 * from the top edge at -height / 2 and so follow the chosen height. Building only adds to the
 * group, so a caller that builds again has to empty it first, as the winners page does.
 */
#include "src/view/scrapbook/scrapbookPanel.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/fontManager.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

void ScrapbookPanel::buildPanel(const std::string& title, const std::vector<std::string>& rows,
                                const std::shared_ptr<engine::DisplayObject>& backdrop, double backdropWidth,
                                double backdropHeight, bool fitToRows) {
    const auto& group = content();
    if (!group) return;
    // The rows' middles stand kStep apart from kRowsTop below the top; the
    // last keeps kFoot to the bottom edge.
    constexpr double kRowsTop = 64, kStep = 22, kFoot = 40, kLeast = 160;
    const double shownRows = static_cast<double>(std::min(rows.size(), kMaxRows));
    // Five rows give 64 + 22 * 4 + 40 = 192; one row gives 104 and is raised to 160, ten give 302
    // and are cut to 300. The count is already a double, so an empty list does not wrap around at
    // the - 1.
    const double height =
        fitToRows ? std::clamp(kRowsTop + kStep * (shownRows - 1) + kFoot, kLeast, kHeight) : kHeight;
    auto panel = engine::RoundedRect::create(group.get(), 0, 0, kWidth, height, 18);
    panel->setFillColor(0.16, 0.1, 0.3);
    panel->setStrokeColor(0.95, 0.78, 0.3);
    panel->setStrokeWidth(3);
    // Only the close button closes: the overlay's darkener takes the taps beside it.
    panel->setName("scrapbook.panel");
    if (backdrop && backdropWidth > 0 && backdropHeight > 0) {
        group->insert(backdrop);
        // Each axis scales on its own, leaving 6 units free inside each edge.
        backdrop->setScale((kWidth - 12) / backdropWidth, (height - 12) / backdropHeight);
    }
    auto heading = kit::Utils::createTextOption(
        group.get(), {.text = title, .size = 22, .font = fontManager->bold(), .color = {"FFD86B"}, .y = -height / 2 + 28,
                      .maxWidth = kWidth - 120});
    heading->group()->setName("scrapbook.title");
    const double top = -height / 2 + kRowsTop;
    for (std::size_t i = 0; i < rows.size() && i < kMaxRows; ++i) {
        auto row = kit::Utils::createTextOption(group.get(), {.text = rows[i], .size = 15, .color = {"FFFFFF"},
                                                              .y = top + kStep * static_cast<double>(i),
                                                              .maxWidth = kWidth - 60});
        row->group()->setName("scrapbook.row");
    }
    auto closeButton = kit::Interface::createCloseButton(group.get(), [this] {
        if (!isDestroyed()) close();
    });
    closeButton.view->setName("scrapbook.close");
    closeButton.view->setPosition(kWidth / 2 - 20, -height / 2 + 20);
}
