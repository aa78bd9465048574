/*
 * Builds small display pieces: a count badge, a filled ellipse, a picture stretched in nine parts,
 * and a proportional resize. The badge keeps its group and text, so later counts change the same
 * objects. The stretched picture is measured whole first, then rebuilt from a three by three sheet
 * of the same asset, or scaled whole when that sheet can't be had.
 */
#include "utils/kit/ShapeKit.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/ImageSheet.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "src/manager/assetManager.h"
#include "src/manager/fontManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"

namespace kit::Utils {

Badge::Badge(std::shared_ptr<engine::Group> view, std::shared_ptr<engine::Text> label)
    : view_(std::move(view)), label_(std::move(label)) {}

void Badge::setCount(int count) {
    // Negative counts become 0, which hides the badge; 100 shows as "99+" while count_ keeps 100.
    count_ = std::max(0, count);
    label_->setText(count_ > 99 ? "99+" : std::to_string(count_));
    view_->setVisible(count_ > 0);
}

std::shared_ptr<Badge> createBadge(engine::Group* parent, int count) {
    auto view = _newGrp(parent);
    auto disc = engine::Circle::create(view.get(), 0, 0, 9);
    disc->setFill(toPaint(gradient("ff5a5a", "c81e1e")));
    disc->setStroke(engine::Color{1, 1, 1, 1}, 1.5);
    auto label = engine::Text::create(view.get(), {.text = "", .font = FNT->bold(), .fontSize = 11,
                                                   .align = engine::TextAlign::Center});
    auto badge = std::make_shared<Badge>(view, label);
    // Fills the label, created empty, and hides the badge at once when count is 0.
    badge->setCount(count);
    return badge;
}

std::shared_ptr<engine::Ellipse> createEllipse(double radius, std::optional<double> radiusY, double alpha,
                                               const std::string& hexColor) {
    // Takes full width and height, hence the doubling; without radiusY the result is a circle.
    auto ellipse = engine::Ellipse::create(nullptr, 0, 0, 2 * radius, 2 * radiusY.value_or(radius));
    ellipse->setFill(toPaint(hexColor, alpha));
    return ellipse;
}

std::shared_ptr<engine::Group> stretchAsset(const std::string& path, double width, double height) {
    auto group = _newGrp();
    auto whole = _newImg(path);
    const double w = whole->width(), h = whole->height();
    const double cw = w / 3, ch = h / 3;
    std::shared_ptr<engine::ImageSheet> sheet;
    if (w > 0 && h > 0) {
        sheet = assetManager->getImageSheet(
            path, {.frameWidth = cw, .frameHeight = ch, .numFrames = 9, .sheetContentSize = engine::Size{w, h}});
    }
    if (!sheet || sheet->frameCount() != 9) {
        group->insert(whole);
        if (w > 0 && h > 0) whole->setScale(width / w, height / h);
        return group;
    }
    // Corners larger than the target: the whole picture is scaled instead.
    const double shrink = std::min({1.0, width / (2 * cw), height / (2 * ch)});
    // A 90 by 90 picture has 30 by 30 corners. For a 40 by 100 target shrink is 40 / 60, so
    // corners become 20 by 20 and the middle 0 by 60.
    const double corner[2] = {cw * shrink, ch * shrink};
    const double middle[2] = {std::max(0.0, width - 2 * corner[0]), std::max(0.0, height - 2 * corner[1])};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Frames count from 1, row by row: row 1, col 2 is frame 6.
            auto piece = engine::Image::create(group.get(), sheet, row * 3 + col + 1);
            if (!piece) continue;
            const double pw = col == 1 ? middle[0] : corner[0], ph = row == 1 ? middle[1] : corner[1];
            const double left = col == 0 ? 0 : col == 1 ? corner[0] : corner[0] + middle[0];
            const double top = row == 0 ? 0 : row == 1 ? corner[1] : corner[1] + middle[1];
            piece->setAnchor(0, 0);
            // Half the target size is taken off, so the group's origin lies at the picture's
            // centre.
            piece->setPosition(left - width / 2, top - height / 2);
            piece->setScale(cw > 0 ? pw / cw : 1, ch > 0 ? ph / ch : 1);
        }
    }
    return group;
}

void scaleImageRatio(engine::DisplayObject& object, double size) {
    const double longer = std::max(object.width(), object.height());
    // An object without size stays as it is, which avoids dividing by zero.
    if (longer <= 0) return;
    object.setScale(size / longer, size / longer);
}

}  // namespace kit::Utils
