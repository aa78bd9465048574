#include "tools/testserver/artwork/dbcClassicPrizesArtwork.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {

namespace {

// The prizes page: its title, three places with what each wins (chips or a
// prize, each beside its picture) and, for the year's end, the footnote that
// the title's star points to.
Paint prizeBoard(engine::Color top, engine::Color bottom, std::string title, bool chips, bool en, bool footnote) {
    return [=](engine::Group& g, double w, double h) {
        gradientPlate(top, bottom, kGold)(g, w, h);
        // On a light top the title is dark blue, on a dark one white; light
        // as the eye sees it, so a sunny yellow counts as light.
        const bool lightTop = 0.299 * top.r + 0.587 * top.g + 0.114 * top.b > 0.7;
        letter(g, title + (footnote ? " *" : ""), w / 2, h * 0.14, h * 0.1, lightTop ? rgb(20, 60, 130) : kWhite);
        const char* chipAmounts[] = {"1.000.000", "500.000", "250.000"};
        const char* prizesDe[] = {"Reise", "Fahrrad", "Tablet"};
        const char* prizesEn[] = {"Trip", "Bike", "Tablet"};
        for (int i = 0; i < 3; ++i) {
            // The three rows fill the board down to its footnote line.
            const double y = h * (0.35 + 0.2 * i);
            auto row = engine::RoundedRect::create(&g, w / 2, y, w * 0.8, h * 0.16, h * 0.04);
            // Dark enough under the gold rank and the white prize on any top.
            row->setFill(engine::Color{0, 0, 0, 0.45});
            letter(g, std::to_string(i + 1) + ".", w * 0.17, y, h * 0.08, kGold);
            if (chips) {
                for (int k = 0; k < 3; ++k) {
                    auto chip = engine::Ellipse::create(&g, w * 0.3, y + h * (0.03 - 0.025 * k), w * 0.07, h * 0.04);
                    chip->setFill(engine::LinearGradient{rgb(250, 90, 90), rgb(170, 30, 40)});
                    chip->setStroke(kWhite, 1);
                }
            } else {
                auto gift = engine::RoundedRect::create(&g, w * 0.3, y, w * 0.06, h * 0.1, 2);
                gift->setFill(rgb(150, 70, 200));
                box(g, w * 0.3, y, w * 0.012, h * 0.1, kGold);
            }
            const std::string what = chips ? std::string(chipAmounts[i]) + " Chips" : (en ? prizesEn[i] : prizesDe[i]);
            letter(g, what, w * 0.6, y, h * 0.075, kWhite);
        }
        if (footnote) {
            letter(g, en ? "* until the end of the year" : "* bis zum Jahresende", w / 2, h * 0.9, h * 0.05,
                   rgb(255, 240, 200));
        }
    };
}

// Three stacks of red chips, the middle one highest, standing on the
// picture's foot.
Paint chipStacks() {
    return [](engine::Group& g, double w, double h) {
        for (const auto& [x, count] : {std::pair{0.27, 4}, std::pair{0.5, 6}, std::pair{0.73, 5}}) {
            for (int i = 0; i < count; ++i) {
                auto chip = engine::Ellipse::create(&g, w * x, h * (0.86 - 0.11 * i), w * 0.24, h * 0.16);
                chip->setFill(engine::LinearGradient{rgb(235, 70, 60), rgb(150, 20, 30)});
                chip->setStroke(kWhite, std::max(1.0, h * 0.02));
            }
        }
        polygon(g, starPoints(w * 0.5, h * 0.2, h * 0.1, h * 0.045))->setFill(kGold);
    };
}

// A wrapped gift with a golden ribbon and bow.
Paint wrappedPrize() {
    return [](engine::Group& g, double w, double h) {
        box(g, w / 2, h * 0.64, w * 0.56, h * 0.6, engine::LinearGradient{rgb(150, 80, 220), rgb(80, 30, 140)});
        box(g, w / 2, h * 0.34, w * 0.64, h * 0.14, engine::LinearGradient{rgb(170, 100, 240), rgb(100, 50, 170)});
        box(g, w / 2, h * 0.62, w * 0.09, h * 0.66, kGold);
        for (const double side : {-1.0, 1.0}) {
            engine::Ellipse::create(&g, w / 2 + side * w * 0.09, h * 0.2, w * 0.16, h * 0.16)->setFill(kGold);
        }
    };
}

}  // namespace

bool drawDbcClassicPrizesContent(const std::filesystem::path& contentFolder) {
    struct Folder {
        std::string theme, suffix;
        engine::Color top, bottom;
    };
    const Folder folders[] = {{"halloween19", "", rgb(240, 140, 40), rgb(90, 30, 90)},
                              {"summer19", "", rgb(250, 200, 60), rgb(30, 150, 200)},
                              {"xmas18", "", rgb(200, 40, 50), rgb(40, 110, 60)},
                              {"xmas18", "_endyear", rgb(230, 190, 60), rgb(120, 30, 40)},
                              // The winter calendar's prizes page asks the same folders.
                              {"xmas19", "", rgb(200, 235, 255), rgb(60, 140, 220)},
                              // And the spring calendar's, under its sub-theme.
                              {"spring", "", rgb(250, 190, 220), rgb(70, 160, 70)}};
    bool ok = true;
    for (const auto& f : folders) {
        for (const std::string kind : {"prizes", "chips"}) {
            for (const std::string locale : {"en", "de"}) {
                const bool en = locale == "en";
                const std::string word = kind == "chips" ? (en ? "Chips prizes" : "Chip-Preise")
                                                         : (en ? "Prizes" : "Preise");
                ok &= drawAll(contentFolder / "events" / ("dbc-" + f.theme) / ("prizes" + f.suffix) / kind,
                              {{"prizes_" + locale, 330, 210,
                                prizeBoard(f.top, f.bottom, word, kind == "chips", en, !f.suffix.empty())}});
            }
        }
    }
    // The raffle's prize of a draw still to come, as a real prize or chips,
    // 80 high: the box writes the draw's start 50 below the picture's middle.
    for (const std::string theme : {"halloween19", "summer19", "xmas18"}) {
        ok &= drawAll(contentFolder / "events" / ("dbc-" + theme) / "prizes",
                      {{"prize_default", 120, 80, wrappedPrize()}, {"prize_chips", 120, 80, chipStacks()}});
    }
    return ok;
}

}  // namespace artwork
