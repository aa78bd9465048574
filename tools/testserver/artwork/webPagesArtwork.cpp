#include "tools/testserver/artwork/webPagesArtwork.h"

#include <string>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

using engine::Color;
using engine::Group;

namespace artwork {
namespace {

// A seven, a star, a cherry pair and a bar: what a reel shows.
void pageReelSymbol(Group& g, int kind, double cx, double cy, double size) {
    switch (kind % 4) {
        case 0: letter(g, "7", cx, cy, size * 0.9, rgb(230, 30, 50)); break;
        case 1: {
            auto star = polygon(g, starPoints(cx, cy, size * 0.42, size * 0.18));
            star->setFill(engine::LinearGradient{rgb(255, 235, 120), kDeepGold});
            star->setStroke(rgb(150, 90, 10), 2);
            break;
        }
        case 2: {
            strokes(g, {{cx - size * 0.18, cy + size * 0.1}, {cx + size * 0.05, cy - size * 0.35},
                        {cx + size * 0.2, cy + size * 0.12}},
                    rgb(40, 140, 40), size * 0.06);
            for (double dx : {-0.18, 0.2}) {
                auto cherry = engine::Circle::create(&g, cx + size * dx, cy + size * 0.18, size * 0.17);
                cherry->setFill(engine::LinearGradient{rgb(255, 70, 90), rgb(150, 0, 30)});
            }
            break;
        }
        default: {
            auto bar = engine::RoundedRect::create(&g, cx, cy, size * 0.8, size * 0.36, size * 0.06);
            bar->setFill(engine::LinearGradient{rgb(60, 60, 70), rgb(10, 10, 20)});
            bar->setStroke(kGold, 2);
            letter(g, "BAR", cx, cy, size * 0.24, kGold);
        }
    }
}

// A slot machine's window: three reels of three symbols each behind a gold
// frame, the middle row crossed by the pay line.
void pageReels(Group& g, double w, double h) {
    auto frame = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, h * 0.08);
    frame->setFill(engine::LinearGradient{rgb(120, 40, 160), rgb(40, 10, 70)});
    frame->setStroke(kGold, 6);
    const double reelW = (w - 80) / 3, reelH = h - 50;
    for (int r = 0; r < 3; ++r) {
        const double cx = 40 + reelW * (r + 0.5);
        auto reel = engine::RoundedRect::create(&g, cx, h / 2, reelW - 12, reelH, 10);
        reel->setFill(engine::LinearGradient{rgb(255, 255, 255), rgb(215, 210, 230)});
        reel->setStroke(kDeepGold, 3);
        for (int row = 0; row < 3; ++row) {
            const double cy = 25 + reelH * (row + 0.5) / 3;
            static constexpr int kSymbols[3][3] = {{1, 0, 2}, {3, 0, 1}, {2, 0, 3}};
            pageReelSymbol(g, kSymbols[r][row], cx, cy, reelH / 3);
        }
    }
    // The middle row holds three sevens: a win on the pay line.
    auto line = engine::Rect::create(&g, w / 2, h / 2, w - 40, 4);
    line->setFill(rgb(255, 60, 80, 0.8));
}

// The slot's controls under its reels: the bet with its lower and higher
// steps, the highest bet and the spin button, as the tutorial's tasks name
// them ("spin", "try the highest bet").
void pageControls(Group& g, double w, double h) {
    auto bar = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, h * 0.2);
    bar->setFill(engine::LinearGradient{rgb(70, 30, 110), rgb(30, 10, 55)});
    bar->setStroke(kGold, 4);
    letter(g, "EINSATZ", w * 0.2, h * 0.27, h * 0.17, rgb(255, 221, 158));
    for (const auto& [fx, sign] : std::vector<std::pair<double, const char*>>{{0.07, "-"}, {0.33, "+"}}) {
        auto step = engine::Circle::create(&g, w * fx, h * 0.62, h * 0.2);
        step->setFill(engine::LinearGradient{rgb(190, 120, 240), rgb(110, 40, 170)});
        step->setStroke(kGold, 2);
        letter(g, sign, w * fx, h * 0.6, h * 0.3, kWhite);
    }
    auto amount = engine::RoundedRect::create(&g, w * 0.2, h * 0.62, w * 0.17, h * 0.32, h * 0.16);
    amount->setFill(rgb(10, 5, 25));
    letter(g, "1.000", w * 0.2, h * 0.62, h * 0.2, kWhite);
    auto max = engine::RoundedRect::create(&g, w * 0.52, h / 2, w * 0.2, h * 0.56, h * 0.14);
    max->setFill(engine::LinearGradient{rgb(255, 235, 120), kDeepGold});
    max->setStroke(rgb(150, 90, 10), 2);
    auto maxWord = letter(g, "MAX", w * 0.52, h / 2, h * 0.26, rgb(90, 30, 10));
    fitWidth(*maxWord, w * 0.16);
    auto spin = engine::RoundedRect::create(&g, w * 0.82, h / 2, w * 0.28, h * 0.7, h * 0.35);
    spin->setFill(engine::LinearGradient{rgb(120, 230, 90), rgb(30, 140, 30)});
    spin->setStroke(kGold, 3);
    auto spinWord = letter(g, "DREHEN", w * 0.82, h / 2, h * 0.26, kWhite);
    fitWidth(*spinWord, w * 0.24);
}

// The draw's studio: a dark stage, the drum of balls and the badge
// a stream carries in its corner (red for a live one, slate for a recording).
// The live badge names the draw, not "live": the screens around the stream
// already mark it live.
Paint pageStudio(std::string badgeWord, Color badgeColour) {
    return [badgeWord, badgeColour](Group& g, double w, double h) {
        // In the pages' own dark blue: a page wider or taller than the
        // picture shows no band beside it.
        box(g, w / 2, h / 2, w, h, rgb(5, 10, 30));
        auto spot = engine::Ellipse::create(&g, w / 2, h * 0.55, w * 0.7, h * 0.8);
        spot->setFill(engine::RadialGradient{rgb(120, 170, 255, 0.45), rgb(120, 170, 255, 0)});
        auto drum = engine::Circle::create(&g, w / 2, h * 0.55, h * 0.3);
        drum->setFill(rgb(200, 230, 255, 0.25));
        drum->setStroke(rgb(220, 235, 255), 4);
        const std::vector<std::pair<double, double>> balls = {{-0.5, 0.3}, {-0.1, 0.45}, {0.35, 0.3}, {0.1, 0.05},
                                                              {-0.35, -0.05}, {0.45, -0.1}};
        const Color colours[] = {rgb(240, 60, 60), rgb(250, 200, 40), rgb(60, 160, 240), rgb(80, 200, 90),
                                 rgb(240, 120, 30), rgb(190, 80, 220)};
        for (std::size_t i = 0; i < balls.size(); ++i) {
            const double bx = w / 2 + balls[i].first * h * 0.3, by = h * 0.55 + balls[i].second * h * 0.3;
            auto ball = engine::Circle::create(&g, bx, by, h * 0.06);
            // Unnumbered: a still of the stream cannot know which balls the
            // draw beside it has taken out, and a number there would differ.
            ball->setFill(colours[i]);
            ball->setStroke(kWhite, 2);
        }
        const double badgeW = 60 + 15.0 * static_cast<double>(badgeWord.size());
        auto badge = engine::RoundedRect::create(&g, 15 + badgeW / 2, 36, badgeW, 40, 8);
        badge->setFill(badgeColour);
        auto dot = engine::Circle::create(&g, 34, 36, 7);
        dot->setFill(kWhite);
        auto word = letter(g, badgeWord, 15 + (badgeW + 30) / 2, 36, 24, kWhite);
        fitWidth(*word, badgeW - 40);
    };
}

// The offer: a heap of chips in a warm light.
void pageOffer(Group& g, double w, double h) {
    auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, h * 0.1);
    plate->setFill(engine::LinearGradient{rgb(255, 170, 60), rgb(210, 60, 40)});
    plate->setStroke(kGold, 5);
    auto glow = engine::Ellipse::create(&g, w / 2, h * 0.55, w * 0.7, h * 0.8);
    glow->setFill(engine::RadialGradient{rgb(255, 240, 180, 0.7), rgb(255, 240, 180, 0)});
    const std::vector<std::pair<double, double>> spots = {{0.36, 0.72}, {0.5, 0.76}, {0.64, 0.72}, {0.43, 0.55},
                                                          {0.57, 0.55}, {0.5, 0.38}};
    for (const auto& [fx, fy] : spots) {
        auto chip = engine::Ellipse::create(&g, w * fx, h * fy, h * 0.34, h * 0.2);
        chip->setFill(engine::LinearGradient{rgb(255, 230, 120), kDeepGold});
        chip->setStroke(rgb(150, 90, 10), 2);
        chipMark(g, w * fx, h * fy, h * 0.06, rgb(150, 90, 10));
    }
}

// The payment form a provider shows: a card's fields and the button that
// confirms, so the page reads as the step where the player pays.
void pagePayment(Group& g, double w, double h) {
    auto plate = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, 14);
    plate->setFill(kWhite);
    plate->setStroke(rgb(200, 200, 215), 2);
    const std::vector<std::pair<std::string, double>> fields = {{"Karteninhaber", 0.1}, {"Kartennummer", 0.42}};
    for (const auto& [label, fy] : fields) {
        auto caption = letter(g, label, 40, h * fy, 18, rgb(90, 90, 110));
        caption->setAnchor(0, 0.5);
        auto field = engine::RoundedRect::create(&g, w / 2, h * fy + 34, w - 60, 40, 8);
        field->setFill(rgb(244, 244, 250));
        field->setStroke(rgb(170, 170, 190), 2);
    }
    auto button = engine::RoundedRect::create(&g, w / 2, h * 0.82, w * 0.6, 56, 28);
    button->setFill(engine::LinearGradient{rgb(80, 200, 110), rgb(30, 140, 60)});
    button->setStroke(rgb(20, 100, 40), 2);
    auto word = letter(g, "JETZT BEZAHLEN", w / 2, h * 0.82, 24, kWhite);
    fitWidth(*word, w * 0.6 - 40);
}

}  // namespace

bool drawWebPagesContent(const std::filesystem::path& contentFolder) {
    return drawAll(contentFolder / "webpages",
                   {{"reels", 720, 300, pageReels},
                    {"controls", 720, 96, pageControls},
                    {"live", 640, 360, pageStudio("ZIEHUNG", rgb(220, 20, 40))},
                    {"recording", 640, 360, pageStudio("AUFZEICHNUNG", rgb(70, 90, 120))},
                    {"offer", 600, 260, pageOffer},
                    {"payment", 460, 280, pagePayment}});
}

}  // namespace artwork
