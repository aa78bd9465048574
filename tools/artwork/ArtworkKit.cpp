/*
 * Draws artwork from vector shapes and writes it to picture files. draw() lets a paint function
 * fill an empty group, renders that group on a transparent background and saves the frame;
 * drawAll() does so for a list. Most other functions return a Paint, which holds its colours and
 * proportions by value and draws nothing until it is called with a group, a width and a height.
 * Paints nest: a wrapper runs its base first and adds its own shapes on top, so the order of
 * creation decides what covers what. Coordinates start at the top left with y growing downwards,
 * and boxes are placed by their centres. The emblems instead take a centre and a radius, and
 * withEmblem() turns them into a Paint.
 */
#include "tools/artwork/ArtworkKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <tuple>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/render/Renderer.h"

namespace fs = std::filesystem;

namespace artwork {

// Colour channels come in as 0 to 255 and leave as 0 to 1, while alpha is passed through and so
// has to be 0 to 1 already. For example, rgb(255, 0, 51, 0.5) gives {1, 0, 0.2, 0.5}.
engine::Color rgb(int r, int g, int b, double a) { return {r / 255.0, g / 255.0, b / 255.0, a}; }

// Returns false only when the picture cannot be written. A folder that cannot be created throws
// from create_directories instead, since no error code is passed to it.
bool draw(const fs::path& file, int width, int height, const std::function<void(engine::Group&)>& paint) {
    auto root = engine::Group::create();
    paint(*root);
    engine::Renderer renderer(engine::Viewport::pixels(width, height));
    // Zero alpha keeps whatever the paint leaves uncovered transparent, such as the corners
    // outside a rounded plate.
    renderer.setBackground({0, 0, 0, 0});
    renderer.render(*root);
    fs::create_directories(file.parent_path());
    if (!engine::writePicture(*renderer.frame(), file)) {
        std::fprintf(stderr, "make_artwork: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

bool drawAll(const fs::path& folder, const std::vector<Picture>& pictures) {
    bool ok = true;
    for (const auto& p : pictures) {
        // The &= operator does not short-circuit, so a failed picture is remembered in ok and the
        // remaining ones are still drawn.
        ok &= draw(folder / (p.name + ".png"), p.width, p.height,
                   [&p](engine::Group& g) { p.paint(g, p.width, p.height); });
    }
    return ok;
}

// The polygon is positioned at the middle of its bounding box, not at the average of its corners.
// For (0,0), (10,0), (10,4) that is (5, 2), where the average would be about (6.7, 1.3). The start
// values of the search assume coordinates well within a billion either way.
std::shared_ptr<engine::Polygon> polygon(engine::Group& parent, const std::vector<engine::Point>& points) {
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const auto& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return engine::Polygon::create(&parent, (minX + maxX) / 2, (minY + maxY) / 2, points);
}

std::shared_ptr<engine::Rect> box(engine::Group& parent, double x, double y, double w, double h, engine::Paint fill) {
    auto rect = engine::Rect::create(&parent, x, y, w, h);
    rect->setFill(std::move(fill));
    return rect;
}

std::shared_ptr<engine::Line> strokes(engine::Group& parent, const std::vector<engine::Point>& points,
                                      engine::Color colour, double width) {
    // At least two points are required: at() throws std::out_of_range for a shorter list. Further
    // points extend the same line, so the bends belong to one stroke.
    auto line = engine::Line::create(&parent, points.at(0).x, points.at(0).y, points.at(1).x, points.at(1).y);
    for (std::size_t i = 2; i < points.size(); ++i) line->append(points[i].x, points[i].y);
    line->setStroke(colour, width);
    return line;
}

// The plate stops 2 pixels short of each edge. Its stroke is 2 wide and straddles the outline, so
// 1 pixel goes outwards and 1 pixel stays clear.
Paint bannerPlate(engine::Color top, engine::Color bottom) {
    return [=](engine::Group& g, double w, double h) {
        auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 12);
        p->setFill(engine::LinearGradient{top, bottom});
        p->setStroke(kGold, 2);
    };
}

// The corner radius grows with the height: a share of 0.4 on a plate 50 high gives 20. The 3
// pixels left at each edge hold the outer half of the 4 pixel rim, with 1 to spare. Width, height
// and corners scale with the picture, but the rim does not; finer() is the way to thin it.
Paint gradientPlate(engine::Color top, engine::Color bottom, engine::Color rim, double cornerShare) {
    return [=](engine::Group& g, double w, double h) {
        auto shape = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, h * cornerShare);
        shape->setFill(engine::LinearGradient{top, bottom});
        shape->setStroke(rim, 4);
    };
}

Paint tabbedPage(engine::Color top, engine::Color bottom, engine::Color rim, double pageHeight, double tabWidth) {
    return [=](engine::Group& g, double w, double h) {
        // The tab reaches into the plate's lower band; its inner face, from
        // the plate's colour there down to the bottom colour, covers the
        // plate's rim between the tab's sides.
        const double pageTop = (h - pageHeight) / 2, pageBottom = pageTop + pageHeight;
        // The share f tells how far down the page's gradient the tab starts. With h = 200 and
        // pageHeight = 140 the page runs from 30 to 170, the tab from 140 to 197, and f = (140 -
        // 30 - 3) / 134, about 0.8. The 3 and the 6 account for the page's shape being inset by 3
        // on each side.
        const double tabTop = pageBottom - 30, tabBottom = h - 3, f = (tabTop - pageTop - 3) / (pageHeight - 6);
        const engine::Color there{top.r + (bottom.r - top.r) * f, top.g + (bottom.g - top.g) * f,
                                  top.b + (bottom.b - top.b) * f, top.a + (bottom.a - top.a) * f};
        // Three layers in a fixed order: the rimmed tab, the page over its upper part, then the
        // tab's face without a rim. Drawn earlier, the face would be crossed by the page's lower
        // rim.
        auto tab = engine::RoundedRect::create(&g, w / 2, (tabTop + tabBottom) / 2, tabWidth, tabBottom - tabTop, 14);
        tab->setFill(bottom);
        tab->setStroke(rim, 4);
        auto page = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, pageHeight - 6, pageHeight * 0.12);
        page->setFill(engine::LinearGradient{top, bottom});
        page->setStroke(rim, 4);
        // The face is 2 pixels narrower on each side and 2 shorter at the bottom, which leaves the
        // inner edge of the tab's rim in sight there. Its top lies level with the tab's, where the
        // colour has to match the page.
        engine::RoundedRect::create(&g, w / 2, (tabTop + tabBottom - 2) / 2, tabWidth - 4, tabBottom - 2 - tabTop, 12)
            ->setFill(engine::LinearGradient{there, bottom});
    };
}

// Only ever shrinks, by the same factor both ways so the letters keep their shape: a text 200 wide
// with a limit of 150 is scaled by 0.75. A limit of zero or less leaves the text as it is.
void fitWidth(engine::Text& text, double most) {
    if (text.width() > most && most > 0) text.setScale(most / text.width(), most / text.width());
}

// The word is centred in the left strip that share cuts off. With w = 400 and share = 0.5 its
// middle is at 100, and it may take up to 190 of the strip's 200 pixels.
Paint wordOnLeft(std::string text, engine::Color colour, double share) {
    return [=](engine::Group& g, double w, double h) {
        fitWidth(*letter(g, text, w * share / 2, h / 2, h * 0.5, colour), w * share * 0.95);
    };
}

// share sets the font size as a part of the height. A long word is then shrunk to 90% of the
// width, so the final letters can be smaller than share says. An empty base leaves just the word.
Paint wordedOn(Paint base, std::string text, engine::Color colour, double share) {
    return [=](engine::Group& g, double w, double h) {
        if (base) base(g, w, h);
        fitWidth(*letter(g, text, w / 2, h / 2, h * share, colour), w * 0.9);
    };
}

Paint teaserInfoButton() {
    return wordedOn(gradientPlate(rgb(250, 200, 60), rgb(200, 120, 20), kWhite, 0.4), "i", rgb(60, 20, 0), 0.5);
}

std::vector<engine::Point> starPoints(double cx, double cy, double outer, double inner) {
    std::vector<engine::Point> points;
    // Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The quarter
    // turn taken off puts the first one at (cx, cy - outer), so the star stands on two points.
    for (int i = 0; i < 10; ++i) {
        const double angle = std::numbers::pi * i / 5 - std::numbers::pi / 2;
        const double r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + std::cos(angle) * r, cy + std::sin(angle) * r});
    }
    return points;
}

std::shared_ptr<engine::Text> letter(engine::Group& g, const std::string& text, double x, double y, double size,
                                     engine::Color colour) {
    auto t = engine::Text::create(&g, {.text = text, .x = x, .y = y, .font = "Lato-Black", .fontSize = size});
    t->setFill(colour);
    return t;
}

Paint wordedDisc(engine::Color top, engine::Color bottom, std::string text) {
    return [=](engine::Group& g, double w, double h) {
        // The ring straddles the outline, so the disc leaves room for its outer half.
        const double ring = std::max(2.0, std::min(w, h) * 0.04);
        auto disc = engine::Ellipse::create(&g, w / 2, h / 2, w - ring - 2, h - ring - 2);
        disc->setFill(engine::LinearGradient{top, bottom});
        disc->setStroke(kGold, ring);
        // The font size below divides by the text's length, so an empty text has to leave first.
        // ticketDisc() relies on this to get a bare disc.
        if (text.empty()) return;
        // A long word stays inside the ring.
        fitWidth(*letter(g, text, w / 2, h / 2, std::min(h * 0.42, w * 1.4 / text.size()), kWhite), w * 0.78);
    };
}

Paint ticketDisc(engine::Color top, engine::Color bottom) {
    return [=](engine::Group& g, double w, double h) {
        wordedDisc(top, bottom, "")(g, w, h);
        constexpr double kTilt = -14;
        // The engine's rotation is in degrees while cos and sin take radians, so both come from
        // kTilt and the notches stay on the ends of the tilted plate. In a 100 by 100 picture the
        // plate is 62 long, which puts the right notch at about (80, 42.5) and the left one at
        // (20, 57.5).
        const double tw = w * 0.62, th = h * 0.36, rad = kTilt * std::numbers::pi / 180;
        auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, tw, th, th * 0.15);
        plate->setFill(engine::LinearGradient{rgb(255, 240, 185), rgb(245, 195, 85)});
        plate->setStroke(rgb(150, 80, 20), std::max(1.0, w * 0.025));
        plate->setRotation(kTilt);
        // The notches at the ticket's ends, cut in the badge's colour.
        const engine::Color cut{(top.r + bottom.r) / 2, (top.g + bottom.g) / 2, (top.b + bottom.b) / 2, 1};
        for (const double side : {-1.0, 1.0}) {
            engine::Circle::create(&g, w / 2 + side * tw / 2 * std::cos(rad), h / 2 + side * tw / 2 * std::sin(rad), th * 0.18)
                ->setFill(cut);
        }
        // The star is placed at the shared centre and is not turned with the plate.
        polygon(g, starPoints(w / 2, h / 2, th * 0.34, th * 0.15))->setFill(rgb(220, 60, 90));
    };
}

// A square turned by 45 degrees gives the lower point and two circles give the lobes. Here r is
// the radius of a lobe, not half the mark: with r = 10 the heart is about 34 wide and reaches from
// y - 10 to nearly y + 20. The three shapes overlap, so a translucent colour would show darker
// patches where they meet.
void heartMark(engine::Group& g, double x, double y, double r, engine::Color colour) {
    auto point = engine::Rect::create(&g, x, y + r * 0.55, r * 2, r * 2);
    point->setFill(colour);
    point->setRotation(45);
    engine::Circle::create(&g, x - r * 0.72, y, r)->setFill(colour);
    engine::Circle::create(&g, x + r * 0.72, y, r)->setFill(colour);
}

// The dots sit on the ring, centred at 0.78 r with a radius of 0.17 r, so the mark ends at 0.95 r
// and stays inside the given radius.
void chipMark(engine::Group& g, double x, double y, double r, engine::Color colour) {
    auto ring = engine::Circle::create(&g, x, y, r * 0.78);
    // The zero alpha keeps the ring hollow, so the base beneath remains visible.
    ring->setFillColor(0, 0, 0, 0);
    ring->setStroke(colour, std::max(1.0, r * 0.2));
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        engine::Circle::create(&g, x + std::cos(a) * r * 0.78, y + std::sin(a) * r * 0.78, r * 0.17)->setFill(colour);
    }
    // The centre stays the coin's own colour, which tells one chip from another.
    auto inner = engine::Circle::create(&g, x, y, r * 0.38);
    inner->setFillColor(0, 0, 0, 0);
    inner->setStroke(colour, std::max(1.0, r * 0.16));
}

// A casino chip: a gold disc whose rim carries six light edge marks, an
// inner ring and a raised centre, so it reads as a chip beside an amount.
void casinoChip(engine::Group& g, double w, double h) {
    // The 3 pixels taken off leave room for the outer half of the body's stroke. The shorter side
    // has to exceed 6 for a radius above zero; a 40 by 40 chip gets r = 17.
    const double r = std::min(w, h) / 2 - 3, cx = w / 2, cy = h / 2;
    auto body = engine::Circle::create(&g, cx, cy, r);
    body->setFill(engine::LinearGradient{rgb(255, 220, 110), rgb(205, 140, 25)});
    body->setStroke(rgb(150, 90, 10), std::max(1.5, r * 0.1));
    for (int i = 0; i < 6; ++i) {
        const double a = i * std::numbers::pi / 3;
        // Each mark's longer side runs along the radius once it is rotated, covering 0.63 r to
        // 0.97 r. It is created upright at its place on the rim, and the rotation below turns it
        // to the same angle, converted to degrees.
        auto mark = engine::RoundedRect::create(&g, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8, r * 0.34,
                                                r * 0.22, r * 0.04);
        mark->setFillColor(1, 0.97, 0.88);
        mark->setRotation(a * 180 / std::numbers::pi);
    }
    // The hollow ring at 0.56 r leaves a narrow band of the body's colour between itself and the
    // centre disc at 0.44 r.
    auto ring = engine::Circle::create(&g, cx, cy, r * 0.56);
    ring->setFillColor(0, 0, 0, 0);
    ring->setStroke(rgb(150, 90, 10), std::max(1.0, r * 0.08));
    auto middle = engine::Circle::create(&g, cx, cy, r * 0.44);
    middle->setFill(engine::LinearGradient{rgb(255, 235, 150), rgb(230, 170, 50)});
}

Paint withChipMark(Paint base, engine::Color colour, double share) {
    return [=](engine::Group& g, double w, double h) {
        if (base) base(g, w, h);
        chipMark(g, w / 2, h / 2, std::min(w, h) * share, colour);
    };
}

Paint withTickMark(Paint base, engine::Color colour, double share) {
    return [=](engine::Group& g, double w, double h) {
        if (base) base(g, w, h);
        const double r = std::min(w, h) * share, cx = w / 2, cy = h / 2;
        // The tick is a single bent line: a short stroke down to the low point left of the centre,
        // then a long one up to the right. Its width has a floor of 2 so that small buttons keep a
        // visible mark.
        strokes(g, {{cx - r * 0.8, cy}, {cx - r * 0.2, cy + r * 0.6}, {cx + r * 0.85, cy - r * 0.6}}, colour,
                std::max(2.0, r * 0.3));
    };
}

Paint withEndChips(Paint base, double inset, double share, double middle, double cap) {
    return [=](engine::Group& g, double w, double h) {
        if (base) base(g, w, h);
        // A cap above zero limits the chip in pixels; otherwise the height alone decides. With w =
        // 300, h = 60, inset = 10, share = 0.8 and cap = 40, d is min(48, 40) = 40 and the chips
        // start at x = 10 and x = 250, 10 pixels from either end.
        const double d = cap > 0 ? std::min(h * share, cap) : h * share;
        for (const double x : {inset, w - inset - d}) {
            // casinoChip() draws from the corner of the group it is given, so each chip gets a
            // group of its own, moved into place. middle is the share of the height where the
            // chip's centre lies.
            auto at = engine::Group::create(&g);
            at->setPosition(x, h * middle - d / 2);
            casinoChip(*at, d, d);
        }
    };
}

Paint withCrossMark(Paint base, engine::Color colour, double share) {
    return [=](engine::Group& g, double w, double h) {
        if (base) base(g, w, h);
        const double r = std::min(w, h) * share, cx = w / 2, cy = h / 2, line = std::max(2.0, r * 0.45);
        strokes(g, {{cx - r, cy - r}, {cx + r, cy + r}}, colour, line);
        strokes(g, {{cx + r, cy - r}, {cx - r, cy + r}}, colour, line);
    };
}

// share sizes the cap from the shorter side, and lift moves it up by that part of the height. The
// side points use a darker shade of the cap's colour to set them apart from the middle one.
Paint withJokerMark(Paint base, engine::Color cap, double share, double lift) {
    return [=](engine::Group& g, double w, double h) {
        if (base) base(g, w, h);
        const double r = std::min(w, h) * share, cx = w / 2, cy = h / 2 - h * lift;
        const double rim = std::max(1.0, r * 0.08);
        const engine::Color dark{cap.r * 0.6, cap.g * 0.6, cap.b * 0.6, 1};
        // Three floppy points from the band, in units of r around the
        // middle: the side ones bend out and hang down, the middle one stands
        // and tips over; the tip (each list's fourth point) carries a bell.
        using Lobe = std::vector<engine::Point>;
        const Lobe lobes[] = {
            {{-0.75, 0.55}, {-0.8, -0.55}, {-1.1, -0.5}, {-1.2, -0.05}, {-0.9, -0.3}, {-0.45, -0.25}, {-0.1, 0.55}},
            {{0.75, 0.55}, {0.8, -0.55}, {1.1, -0.5}, {1.2, -0.05}, {0.9, -0.3}, {0.45, -0.25}, {0.1, 0.55}},
            {{-0.3, 0.55}, {-0.15, -0.7}, {0.1, -0.95}, {0.45, -0.75}, {0.12, -0.68}, {0.3, 0.55}}};
        // The middle point comes last so that it overlaps the two side ones.
        for (int i = 0; i < 3; ++i) {
            std::vector<engine::Point> points;
            for (const auto& p : lobes[i]) points.push_back({cx + p.x * r, cy + p.y * r});
            auto point = polygon(g, points);
            point->setFill(i == 2 ? cap : dark);
            point->setStroke(kWhite, rim);
            // The tip is read by its position in the list, so a changed lobe has to keep its tip
            // as the fourth point.
            auto bell = engine::Circle::create(&g, points[3].x, points[3].y, r * 0.18);
            bell->setFill(engine::LinearGradient{kGold, kDeepGold});
            bell->setStroke(kWhite, rim);
        }
        // The band goes on last and hides the feet of all three points, which end at the same 0.55
        // r it is centred on.
        auto band = engine::RoundedRect::create(&g, cx, cy + r * 0.55, r * 1.7, r * 0.32, r * 0.12);
        band->setFill(engine::LinearGradient{kGold, kDeepGold});
        band->setStroke(kWhite, rim);
    };
}

// Shrinks the base towards the top edge and keeps it centred across. With w = 200, h = 100 and
// share = 0.2 it covers x from 20 to 180 and y from 0 to 80, leaving the lowest 20 pixels free.
Paint roomBelow(Paint base, double share) {
    return [=](engine::Group& g, double w, double h) {
        auto inner = engine::Group::create(&g);
        inner->setScale(1 - share, 1 - share);
        inner->setX(w * share / 2);
        if (base) base(*inner, w, h);
    };
}

// The base is told a larger size and scaled back down, so it fills the same area while its fixed
// pixel measures shrink. With share = 0.5 a 100 wide picture is painted as 200 wide, and a rim of
// 4 comes out as 2. A share of zero would divide by zero.
Paint finer(Paint base, double share) {
    return [=](engine::Group& g, double w, double h) {
        auto inner = engine::Group::create(&g);
        inner->setScale(share, share);
        if (base) base(*inner, w / share, h / share);
    };
}

Paint sparkleGlow(engine::Color colour) {
    return [=](engine::Group& g, double w, double h) {
        auto glow = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
        // The glow fades from 0.8 to 0 in the same hue; the alpha of the colour passed in is not
        // used.
        glow->setFill(engine::RadialGradient{{colour.r, colour.g, colour.b, 0.8}, {colour.r, colour.g, colour.b, 0}});
        // The corners alternate between the middle of an edge and a point close to the centre,
        // which gives four thin rays reaching the picture's edges.
        polygon(g, {{w / 2, 0}, {w * 0.56, h * 0.44}, {w, h / 2}, {w * 0.56, h * 0.56}, {w / 2, h}, {w * 0.44, h * 0.56},
                    {0, h / 2}, {w * 0.44, h * 0.44}})
            ->setFill(kWhite);
    };
}

Paint frameShadow(double inset) {
    return [inset](engine::Group& g, double w, double h) {
        // Rings from the edge inwards, each a little darker; they do not overlap.
        constexpr int kRings = 8;
        const double step = inset / kRings;
        for (int i = 0; i < kRings; ++i) {
            // Each ring is drawn along the middle of its band. With inset = 16 the step is 2, the
            // first ring lies 1 pixel in with an alpha of about 0.12, and the last lies 15 in with
            // 0.56. The corner radius shrinks by the same distance, from 19 to 5, so the corners
            // stay parallel.
            const double in = step * (i + 0.5);
            auto ring = engine::RoundedRect::create(&g, w / 2, h / 2, w - 2 * in, h - 2 * in, inset - in + 4);
            ring->setFill(engine::Paint{});
            // The stroke is half a pixel wider than the step, so neighbouring rings meet without a
            // gap.
            ring->setStroke(engine::Color{0, 0, 0, 0.06 + 0.5 * (i + 1) / kRings}, step + 0.5);
        }
    };
}

// Paints the whole area black and a rounded window white. The corner share refers to the window's
// height, not the picture's: h = 100, inset = 10 and a share of 0.25 give a radius of 20.
Paint maskBox(double inset, double cornerShare) {
    return [=](engine::Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
        engine::RoundedRect::create(&g, w / 2, h / 2, w - 2 * inset, h - 2 * inset, (h - 2 * inset) * cornerShare)
            ->setFill(kWhite);
    };
}

// x, y, w and h describe the groove in the picture's pixels, while pw and ph are the picture's own
// size. Unlike in the other wrappers, base is called without a check and so has to be set.
Paint withGroove(Paint base, double x, double y, double w, double h) {
    return [=](engine::Group& g, double pw, double ph) {
        base(g, pw, ph);
        // The groove is 1 pixel larger than asked on each side, and a radius of half its height
        // rounds the ends fully.
        auto groove = engine::RoundedRect::create(&g, x, y, w + 2, h + 2, (h + 2) / 2);
        groove->setFillColor(10 / 255.0, 5 / 255.0, 20 / 255.0, 0.85);
        groove->setStroke(kGold, 1);
    };
}

Paint slotReels(engine::Color top, engine::Color bottom, engine::Color rim, bool cherries) {
    return [=](engine::Group& g, double w, double h) {
        gradientPlate(top, bottom, rim, 0.12)(g, w, h);
        for (int i = 0; i < 3; ++i) {
            // The reels are centred at 0.22, 0.50 and 0.78 of the width. Each is 0.22 wide, so
            // 0.06 of the width remains between neighbours.
            const double x = w * (0.22 + 0.28 * i);
            auto reel = engine::RoundedRect::create(&g, x, h / 2, w * 0.22, h * 0.62, 3);
            reel->setFill(engine::LinearGradient{rgb(255, 252, 240), rgb(225, 215, 195)});
            reel->setStroke(rim, 1.5);
            if (!cherries) {
                letter(g, "7", x, h / 2, h * 0.42, rgb(210, 25, 40));
                continue;
            }
            // Two cherries hanging from one stalk, inside the reel's window.
            const double r = std::min(w * 0.045, h * 0.1);
            strokes(g, {{x - r, h / 2 + r * 0.6}, {x + r * 0.2, h / 2 - r * 1.6}, {x + r, h / 2 + r * 0.6}},
                    rgb(60, 140, 40), std::max(1.0, r * 0.3));
            // The fruits follow the stalk because they cover its lower ends, which reach into
            // them.
            for (const double side : {-1.0, 1.0}) {
                auto fruit = engine::Circle::create(&g, x + side * r, h / 2 + r * 1.2, r);
                fruit->setFill(engine::LinearGradient{rgb(240, 60, 70), rgb(160, 10, 30)});
            }
        }
    };
}

Paint elixirBoosterPlate(engine::Color top, engine::Color bottom) {
    // The face is built once and captured, so repeated calls of the returned Paint share it.
    const Paint face = gradientPlate(top, bottom, kWhite);
    return [face](engine::Group& g, double w, double h) {
        face(g, w, h);
        // The flask and its neck keep inside the plate's rim.
        const double cx = w * 0.18, cy = h * 0.6, r = h * 0.22;
        auto flask = engine::Circle::create(&g, cx, cy, r);
        flask->setFill(engine::LinearGradient{rgb(120, 220, 255), rgb(40, 110, 210)});
        flask->setStroke(kWhite, 2);
        // The neck is drawn after the flask and overlaps its top by 1% of the plate's height, so
        // no gap shows between them.
        box(g, cx, cy - r - h * 0.05, r * 0.7, h * 0.12, rgb(230, 230, 240));
        letter(g, "+", cx, cy, r * 1.3, kWhite);
    };
}

Paint bubbleSpray() {
    return [](engine::Group& g, double w, double h) {
        for (int i = 0; i < 9; ++i) {
            // Multiplying by 5 modulo 9 gives the heights in the order 0, 5, 1, 6, 2, 7, 3, 8, 4.
            // The bubbles look scattered, yet no height repeats and every run gives the same
            // picture. Their radii cycle through 2, 3 and 4 pixels at any picture size.
            engine::Circle::create(&g, w * (0.15 + 0.09 * i), h * (0.2 + 0.07 * ((i * 5) % 9)), 2 + i % 3)
                ->setFill(engine::Color{1, 1, 1, 0.7});
        }
    };
}

void fullScreenSwitch(engine::Group& g, double w, double h) {
    gradientPlate(rgb(40, 40, 60, 0.8), rgb(20, 20, 30, 0.8), kWhite, 0.25)(g, w, h);
    const double a = w * 0.25, b = w * 0.4;
    // Each entry holds a corner and the directions in which its two arms run back towards the
    // middle. For w = 100 the corners lie 25 pixels in and the arms are 15 long.
    for (const auto& [x, y, dx, dy] : std::vector<std::tuple<double, double, double, double>>{
             {a, a, 1, 1}, {w - a, a, -1, 1}, {a, h - a, 1, -1}, {w - a, h - a, -1, -1}}) {
        strokes(g, {{x, y + dy * (b - a)}, {x, y}, {x + dx * (b - a), y}}, kWhite, w * 0.08);
    }
}

// titleY and emblemY are shares of the card's height, whereas emblemSize is a share of its width.
// The emblem therefore keeps its size when a card is only made taller.
Paint titledCard(engine::Color top, engine::Color bottom, std::string word, double titleY, Paint emblem,
                 double emblemY, double emblemSize) {
    return [=](engine::Group& g, double w, double h) {
        gradientPlate(top, bottom, kGold, 0.06)(g, w, h);
        // The title plate never gets lower than 24 pixels: a card 200 high would give 18 and gets
        // 24. The letters are sized from this plate, so they profit from the floor too.
        const double pw = w * 0.78, ph = std::max(24.0, h * 0.09);
        auto plate = engine::RoundedRect::create(&g, w / 2, h * titleY, pw, ph, ph * 0.3);
        plate->setFill(engine::LinearGradient{rgb(0, 0, 0, 0.25), rgb(0, 0, 0, 0.5)});
        plate->setStroke(kGold, std::max(1.5, w * 0.006));
        fitWidth(*letter(g, word, w / 2, h * titleY, ph * 0.5, kWhite), pw * 0.86);
        // A card without an emblem ends here with its face and title.
        if (!emblem) return;
        const double side = w * emblemSize;
        // The emblem is a Paint that fills a square from its corner, so a group is moved half a
        // side up and left of the wanted centre. The name refers to the parameter here, not to the
        // function emblem().
        auto place = engine::Group::create(&g);
        place->setPosition(w / 2 - side / 2, h * emblemY - side / 2);
        emblem(*place, side, side);
    };
}

Paint withSideWords(Paint base, std::vector<SideWord> words) {
    return [base, words](engine::Group& g, double w, double h) {
        if (base) base(g, w, h);
        for (const auto& word : words) {
            // The words keep to a strip from 0.05 to 0.25 of the width. Their font size of 10 and
            // the offset below are in pixels and do not grow with the picture; a negative offset
            // puts a word above the middle.
            fitWidth(*letter(g, word.text, w * 0.15, h / 2 + word.below, 10, word.colour), w * 0.2);
        }
    };
}

}  // namespace artwork

namespace artwork {
namespace {

using engine::LinearGradient;
using engine::Point;

const engine::Color kRim{1, 1, 1, 1};

// The points given in units of r around (cx, cy).
std::vector<Point> around(double cx, double cy, double r, std::initializer_list<Point> units) {
    std::vector<Point> points;
    // Negative y lies above the centre: the unit point (0, -1) around (50, 50) with r = 20 becomes
    // (50, 30).
    for (const auto& p : units) points.push_back({cx + p.x * r, cy + p.y * r});
    return points;
}

// A shape shaded from `top` to `bottom` inside a white rim: every emblem's
// parts, so each reads on any plate.
void shaded(engine::Shape& shape, engine::Color top, engine::Color bottom, double rim) {
    shape.setFill(LinearGradient{top, bottom});
    shape.setStroke(kRim, rim);
}

void golden(engine::Shape& shape, double rim) { shaded(shape, rgb(255, 236, 140), kDeepGold, rim); }

void trophy(engine::Group& g, double cx, double cy, double r, double rim) {
    // The handles come first so that the cup covers their inner halves and only the outer loops
    // show.
    for (const double side : {-1.0, 1.0}) {
        auto handle = engine::Circle::create(&g, cx + side * r * 0.62, cy - r * 0.4, r * 0.28);
        handle->setFillColor(0, 0, 0, 0);
        handle->setStroke(kGold, r * 0.12);
    }
    golden(*polygon(g, around(cx, cy, r, {{-0.7, -0.85}, {0.7, -0.85}, {0.55, -0.15}, {0.15, 0.15}, {0.15, 0.45},
                                           {-0.15, 0.45}, {-0.15, 0.15}, {-0.55, -0.15}})),
           rim);
    auto foot = engine::RoundedRect::create(&g, cx, cy + r * 0.7, r * 1.0, r * 0.3, r * 0.08);
    golden(*foot, rim);
}

}  // namespace

// Shapes are given in shares of r, so an emblem scales as a whole. The rim is the exception, with
// a floor of 1 pixel: r = 10 gives 1 instead of 0.8, and r = 50 gives 4. Within each case the
// later parts cover the earlier ones. There is no default case, so a kind added without one draws
// nothing.
void emblem(engine::Group& g, Emblem kind, double cx, double cy, double r) {
    const double rim = std::max(1.0, r * 0.08);
    switch (kind) {
        case Emblem::Chest: {
            shaded(*engine::RoundedRect::create(&g, cx, cy + r * 0.25, r * 1.8, r * 1.1, r * 0.1), rgb(170, 100, 45), rgb(100, 55, 20), rim);
            shaded(*engine::RoundedRect::create(&g, cx, cy - r * 0.5, r * 1.8, r * 0.55, r * 0.25), rgb(200, 130, 60), rgb(130, 70, 30), rim);
            // The gold band covers the seam where the lid overlaps the body, and the lock then
            // sits on top of the band.
            box(g, cx, cy - r * 0.22, r * 1.8, r * 0.14, kGold);
            golden(*engine::RoundedRect::create(&g, cx, cy, r * 0.34, r * 0.44, r * 0.06), rim * 0.6);
            break;
        }
        case Emblem::Flame:
            polygon(g, around(cx, cy, r, {{0, -1}, {0.7, 0.1}, {0.55, 0.8}, {0, 1}, {-0.55, 0.8}, {-0.7, 0.1}}))
                ->setFill(LinearGradient{rgb(255, 220, 80), rgb(240, 80, 30)});
            polygon(g, around(cx, cy, r, {{0, -0.1}, {0.3, 0.45}, {0, 0.85}, {-0.3, 0.45}}))->setFill(rgb(255, 245, 170));
            break;
        case Emblem::Compass: {
            auto face = engine::Circle::create(&g, cx, cy, r * 0.95);
            face->setFill(kWhite);
            face->setStroke(kGold, rim * 1.5);
            // The two needle halves share the same base through the centre, so they join into one
            // diamond.
            polygon(g, around(cx, cy, r, {{0, -0.8}, {0.25, 0}, {-0.25, 0}}))->setFill(rgb(220, 40, 40));
            polygon(g, around(cx, cy, r, {{0, 0.8}, {0.25, 0}, {-0.25, 0}}))->setFill(rgb(60, 60, 80));
            break;
        }
        case Emblem::Star:
            // An upright star reaches r upwards but only about 0.81 r downwards. Moving it down by
            // 0.08 r makes it look centred.
            golden(*polygon(g, starPoints(cx, cy + r * 0.08, r, r * 0.45)), rim);
            break;
        case Emblem::Seven: {
            auto seven = polygon(g, around(cx, cy, r, {{-0.6, -0.85}, {0.65, -0.85}, {0.65, -0.55}, {0.0, 0.9},
                                                         {-0.4, 0.9}, {0.2, -0.5}, {-0.6, -0.5}}));
            shaded(*seven, rgb(255, 90, 90), rgb(170, 10, 30), rim);
            break;
        }
        case Emblem::Gift: {
            shaded(*engine::RoundedRect::create(&g, cx, cy + r * 0.3, r * 1.5, r * 1.1, r * 0.08), rgb(240, 80, 110), rgb(150, 20, 50), rim);
            shaded(*engine::RoundedRect::create(&g, cx, cy - r * 0.38, r * 1.75, r * 0.4, r * 0.08), rgb(255, 110, 140), rgb(190, 40, 70), rim);
            box(g, cx, cy + r * 0.1, r * 0.28, r * 1.6, kGold);
            for (const double side : {-1.0, 1.0})
                golden(*polygon(g, around(cx, cy, r, {{0, -0.58}, {side * 0.55, -0.95}, {side * 0.5, -0.6}})), rim * 0.6);
            break;
        }
        case Emblem::Crown: {
            golden(*polygon(g, around(cx, cy, r, {{-0.9, 0.6}, {-0.95, -0.55}, {-0.45, -0.05}, {0, -0.8}, {0.45, -0.05},
                                                   {0.95, -0.55}, {0.9, 0.6}})),
                   rim);
            for (const double x : {-0.95, 0.0, 0.95}) {
                // The pearls sit 0.05 r above the crown's tips, and the middle tip is the higher
                // one. The exact comparison with zero holds because x comes straight from the
                // list.
                auto pearl = engine::Circle::create(&g, cx + x * r, cy + (x == 0 ? -0.85 : -0.6) * r, r * 0.14);
                pearl->setFill(kWhite);
            }
            auto jewel = engine::Circle::create(&g, cx, cy + r * 0.25, r * 0.18);
            jewel->setFill(rgb(220, 40, 70));
            break;
        }
        case Emblem::Wand: {
            strokes(g, {{cx - r * 0.75, cy + r * 0.8}, {cx + r * 0.15, cy - r * 0.1}}, rgb(60, 30, 20), r * 0.26);
            // Repeats the lower part of the stick in white along the same line, which gives the
            // wand its light end.
            strokes(g, {{cx - r * 0.75, cy + r * 0.8}, {cx - r * 0.45, cy + r * 0.5}}, kWhite, r * 0.26);
            golden(*polygon(g, starPoints(cx + r * 0.35, cy - r * 0.35, r * 0.62, r * 0.28)), rim);
            for (const auto& [x, y] : {std::pair{-0.55, -0.6}, {0.8, 0.45}, {-0.05, -0.95}}) {
                auto spark = polygon(g, starPoints(cx + x * r, cy + y * r, r * 0.16, r * 0.06));
                spark->setFill(kWhite);
            }
            break;
        }
        case Emblem::ArrowUp: {
            auto arrow = polygon(g, around(cx, cy, r, {{0, -0.95}, {0.85, -0.05}, {0.35, -0.05}, {0.35, 0.9},
                                                         {-0.35, 0.9}, {-0.35, -0.05}, {-0.85, -0.05}}));
            shaded(*arrow, rgb(140, 255, 140), rgb(20, 150, 50), rim);
            break;
        }
        case Emblem::Trophy:
            trophy(g, cx, cy, r, rim);
            break;
        case Emblem::Podium: {
            const struct {
                double x, top;
            } steps[] = {{-0.6, 0.05}, {0, -0.35}, {0.6, 0.25}};
            for (const auto& s : steps) {
                // Every step stands on the same base line at 0.9 r, and top sets how high it
                // reaches. The first one runs from 0.05 to 0.9, so its centre is at 0.475 r and
                // its height is 0.85 r. Width and spacing are both 0.6 r, so the steps touch.
                auto block = engine::Rect::create(&g, cx + s.x * r, cy + (s.top + 0.9) / 2 * r, r * 0.6, (0.9 - s.top) * r);
                golden(*block, rim * 0.7);
            }
            golden(*polygon(g, starPoints(cx, cy - r * 0.68, r * 0.3, r * 0.13)), rim * 0.6);
            break;
        }
        case Emblem::List:
            for (int i = -1; i <= 1; ++i) {
                const double y = cy + i * r * 0.6;
                auto dot = engine::Circle::create(&g, cx - r * 0.7, y, r * 0.16);
                golden(*dot, rim * 0.5);
                auto line = engine::RoundedRect::create(&g, cx + r * 0.2, y, r * 1.2, r * 0.28, r * 0.12);
                line->setFill(kWhite);
            }
            break;
        case Emblem::Ticket: {
            // The last four corners are the first four with both signs turned, so the ticket is
            // symmetric about the centre where the star goes.
            auto ticket = polygon(g, around(cx, cy, r, {{-0.95, -0.3}, {0.75, -0.75}, {0.82, -0.4}, {0.7, -0.2},
                                                          {0.95, 0.3}, {-0.75, 0.75}, {-0.82, 0.4}, {-0.7, 0.2}}));
            shaded(*ticket, rgb(255, 200, 90), rgb(230, 110, 30), rim);
            golden(*polygon(g, starPoints(cx, cy, r * 0.32, r * 0.14)), rim * 0.5);
            break;
        }
        case Emblem::Horseshoe: {
            std::vector<Point> arc;
            for (int i = 0; i <= 12; ++i) {
                // The angle runs from 207 degrees over the top, reached at i = 6, to -27 degrees,
                // which leaves the opening at the bottom. The sine is subtracted below because y
                // grows downwards.
                const double a = std::numbers::pi * (1.15 - 1.3 * i / 12.0);
                arc.push_back({cx + std::cos(a) * r * 0.62, cy - std::sin(a) * r * 0.7 + r * 0.05});
            }
            // The same arc is stroked twice, wide in white and then narrower in grey, which leaves
            // a white rim of 0.08 r on either side.
            strokes(g, arc, kWhite, r * 0.5);
            strokes(g, arc, rgb(170, 170, 185), r * 0.34);
            break;
        }
        case Emblem::Briefcase: {
            // The handle is drawn before the case, which hides its lower edge.
            auto handle = engine::RoundedRect::create(&g, cx, cy - r * 0.55, r * 0.7, r * 0.45, r * 0.12);
            handle->setFillColor(0, 0, 0, 0);
            handle->setStroke(kGold, r * 0.14);
            shaded(*engine::RoundedRect::create(&g, cx, cy + r * 0.2, r * 1.9, r * 1.2, r * 0.14), rgb(150, 90, 50), rgb(80, 40, 20), rim);
            box(g, cx, cy + r * 0.05, r * 1.9, r * 0.12, kGold);
            golden(*engine::Rect::create(&g, cx, cy + r * 0.05, r * 0.32, r * 0.28), rim * 0.5);
            break;
        }
        case Emblem::Flag: {
            strokes(g, {{cx - r * 0.7, cy + r * 0.95}, {cx - r * 0.7, cy - r * 0.95}}, kWhite, r * 0.16);
            // The cloth begins exactly at the pole's right edge: the pole is centred at -0.7 r and
            // 0.16 r wide. Five by three cells of 0.3 r make it 1.5 r by 0.9 r.
            const double left = cx - r * 0.62, top = cy - r * 0.9, cell = r * 0.3;
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 5; ++col)
                    box(g, left + (col + 0.5) * cell, top + (row + 0.5) * cell, cell, cell,
                        (row + col) % 2 ? rgb(30, 30, 30) : kWhite);
            break;
        }
        case Emblem::Gem: {
            shaded(*polygon(g, around(cx, cy, r, {{-0.55, -0.6}, {0.55, -0.6}, {0.95, -0.15}, {0, 0.9}, {-0.95, -0.15}})), rgb(170, 245, 255), rgb(30, 140, 220), rim);
            strokes(g, around(cx, cy, r, {{-0.95, -0.15}, {0.95, -0.15}}), kWhite, rim * 0.7);
            strokes(g, around(cx, cy, r, {{-0.3, -0.15}, {0, 0.9}, {0.3, -0.15}}), kWhite, rim * 0.7);
            break;
        }
        case Emblem::Chart: {
            const double heights[] = {0.5, 0.9, 1.4};
            for (int i = 0; i < 3; ++i) {
                // The bars grow from a common base line at 0.9 r, so each centre lies half a bar
                // above it. The tallest, 1.4 r, is centred at 0.2 r.
                const double x = cx + (i - 1) * r * 0.6, h = heights[i] * r;
                golden(*engine::Rect::create(&g, x, cy + r * 0.9 - h / 2, r * 0.42, h), rim * 0.6);
            }
            strokes(g, around(cx, cy, r, {{-0.9, 0.1}, {-0.3, -0.3}, {0.1, -0.1}, {0.75, -0.8}}), rgb(60, 200, 90), r * 0.18);
            // The arrow head surrounds the end of the trend line and is drawn after it, so the
            // line's blunt end is hidden.
            polygon(g, around(cx, cy, r, {{0.95, -1.0}, {0.9, -0.45}, {0.45, -0.85}}))->setFill(rgb(60, 200, 90));
            break;
        }
        case Emblem::Coin: {
            auto coin = engine::Circle::create(&g, cx, cy, r * 0.92);
            golden(*coin, rim);
            chipMark(g, cx, cy, r * 0.62, kWhite);
            break;
        }
        case Emblem::Ball: {
            auto ball = engine::Circle::create(&g, cx, cy, r * 0.92);
            ball->setFill(LinearGradient{kWhite, rgb(200, 200, 215)});
            ball->setStroke(rgb(120, 60, 200), rim * 1.5);
            auto band = engine::Circle::create(&g, cx, cy, r * 0.45);
            band->setFill(rgb(120, 60, 200));
            auto spot = engine::Circle::create(&g, cx, cy, r * 0.22);
            spot->setFill(kWhite);
            break;
        }
        case Emblem::Medal: {
            // The ribbons come before the disc, which covers their lower ends. The sign of side
            // mirrors the shape and also picks the colour, red on the left and blue on the right.
            for (const double side : {-1.0, 1.0})
                polygon(g, around(cx, cy, r, {{side * 0.15, -1}, {side * 0.6, -1}, {side * 0.35, -0.2}, {side * 0.0, -0.35}}))
                    ->setFill(side < 0 ? rgb(220, 40, 60) : rgb(40, 90, 200));
            auto disc = engine::Circle::create(&g, cx, cy + r * 0.3, r * 0.62);
            golden(*disc, rim);
            golden(*polygon(g, starPoints(cx, cy + r * 0.32, r * 0.38, r * 0.17)), rim * 0.4);
            break;
        }
        case Emblem::Sun: {
            for (int i = 0; i < 8; ++i) {
                const double a = std::numbers::pi * i / 4;
                strokes(g, {{cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6}, {cx + std::cos(a) * r * 0.98, cy + std::sin(a) * r * 0.98}},
                        rgb(255, 200, 60), r * 0.16);
            }
            shaded(*engine::Circle::create(&g, cx, cy, r * 0.5), rgb(255, 240, 120), rgb(250, 150, 30), rim);
            break;
        }
        case Emblem::Snowflake:
            for (int i = 0; i < 3; ++i) {
                // Each line runs through the centre, so three of them, 60 degrees apart, make six
                // arms. The added quarter turn sets the first one upright.
                const double a = std::numbers::pi * i / 3 + std::numbers::pi / 2;
                const double dx = std::cos(a) * r * 0.95, dy = std::sin(a) * r * 0.95;
                strokes(g, {{cx - dx, cy - dy}, {cx + dx, cy + dy}}, kWhite, r * 0.14);
            }
            engine::Circle::create(&g, cx, cy, r * 0.2)->setFill(rgb(170, 230, 255));
            break;
    }
}

// The shorter side sizes the emblem, and a positive lift moves it up. With w = 200, h = 100, share
// = 0.3 and lift = 0.1 the radius is 30 and the centre (100, 40).
Paint withEmblem(Paint base, Emblem kind, double share, double lift) {
    return [=](engine::Group& g, double w, double h) {
        if (base) base(g, w, h);
        emblem(g, kind, w / 2, h / 2 - h * lift, std::min(w, h) * share);
    };
}

}  // namespace artwork
