#include "tools/testserver/artwork/dbcEditionPacksArtwork.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/calendarSoundsArtwork.h"
#include "tools/testserver/artwork/dbcClassicPagesArtwork.h"
#include "tools/testserver/artwork/dbcClassicRaffleArtwork.h"
#include "tools/testserver/artwork/dbcHalloweenArtwork.h"
#include "tools/testserver/artwork/dbcSummerArtwork.h"
#include "tools/testserver/artwork/dbcRaffleArtwork.h"
#include "tools/artwork/dbcSpringArtwork.h"
#include "tools/artwork/dbcSpringPicturesArtwork.h"

namespace artwork {

namespace {

// The winter calendar's own scenery over the spring's stand-ins of the same
// names: a winter sky with a low moon and falling snow, snowy hills, a bank
// of snow in front instead of the meadow and its flowers, and a snowy fir.
std::vector<Picture> winterScenery() {
    const auto snow = rgb(245, 248, 255), shade = rgb(190, 205, 232);
    const auto sky = [](engine::Group& g, double w, double h) {
        box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(45, 75, 150), rgb(165, 195, 235)});
        engine::Circle::create(&g, w * 0.208, h * 0.15, h * 0.05)->setFill(rgb(250, 248, 225));
        for (int i = 0; i < 60; ++i) {
            const double x = w * std::fmod(0.137 * i + 0.05, 1.0), y = h * std::fmod(0.291 * i + 0.02, 0.9);
            engine::Circle::create(&g, x, y, h * (0.004 + 0.002 * (i % 3)))->setFill(rgb(255, 255, 255, 0.85));
        }
    };
    const auto hills = [snow, shade](engine::Group& g, double w, double h) {
        std::vector<engine::Point> ridge = {{0, h}};
        for (int i = 0; i <= 24; ++i) {
            const double x = w * i / 24.0;
            const double top = h * (0.35 + 0.2 * std::sin(x / w * 2 * std::numbers::pi) + 0.05 * std::sin(x / w * 9));
            // Down to the ground at both ends, as the spring's hills.
            const double edge = std::min(1.0, std::min(x, w - x) / (w * 0.18));
            ridge.push_back({x, h - (h - top) * edge * edge * (3 - 2 * edge)});
        }
        ridge.push_back({w, h});
        polygon(g, ridge)->setFill(engine::LinearGradient{snow, shade});
    };
    const auto bank = [snow, shade](engine::Group& g, double w, double h) {
        box(g, w / 2, h * 0.6, w, h * 0.8, engine::LinearGradient{snow, shade});
        for (double x = 0; x < w + h; x += h * 0.5) {
            engine::Ellipse::create(&g, x, h * 0.24, h * 0.7, h * 0.22)->setFill(snow);
        }
    };
    const auto fir = [snow](engine::Group& g, double w, double h) {
        box(g, w / 2, h * 0.9, w * 0.12, h * 0.2, rgb(100, 60, 35));
        for (int i = 0; i < 3; ++i) {
            const double top = h * (0.05 + 0.22 * i), base = top + h * 0.36, half = w * (0.26 + 0.1 * i);
            polygon(g, {{w / 2, top}, {w / 2 + half, base}, {w / 2 - half, base}})->setFill(rgb(35, 110, 70));
            polygon(g, {{w / 2, top}, {w / 2 + half * 0.4, top + h * 0.14}, {w / 2 - half * 0.4, top + h * 0.14}})
                ->setFill(snow);
        }
    };
    const auto flake = [](engine::Group& g, double w, double h) {
        for (int i = 0; i < 3; ++i) {
            const double a = i * std::numbers::pi / 3, r = w * 0.4;
            strokes(g, {{w / 2 - std::cos(a) * r, h / 2 - std::sin(a) * r}, {w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r}},
                    rgb(255, 255, 255, 0.9), 3);
        }
    };
    // Twice the spring's sizes, as its pictures are drawn.
    return {{"background/main_bg", 1920, 720, sky},
            {"background/main_hills_1", 800, 340, hills},
            {"background/main_grass", 1480, 180, bank},
            {"bg_anim/spring_dandylion-seed3", 80, 120, flake},
            {"tree", 520, 600, fir}};
}

}  // namespace

bool drawDbcEditionPack(const std::filesystem::path& folder, const std::string& pack) {
    if (pack == "dbcxmas19") {
        // The winter calendar draws with the spring's frame: its stand-ins,
        // the manager's sounds (in the pack here) and the five jingles.
        bool ok = drawDbcSpringPack(folder, pack);
        ok &= drawAll(folder / pack, winterScenery());
        ok &= drawDbcRafflePictures(folder / pack);
        // Tall enough for the word above the level the factory writes on it.
        ok &= drawAll(folder / pack / "calendar" / "elf",
                      {{"elf_counter", 60, 64, bannerPlate(rgb(60, 150, 70), rgb(20, 80, 30))}});
        // The winter's houses, open and closed, and Santa's skeleton of each day.
        std::vector<Picture> active, inactive;
        std::vector<std::string> days;
        // The door writes its own number over the house, so the house carries none.
        const auto house = [](engine::Color wall, engine::Color deepWall, engine::Color roof) {
            return [=](engine::Group& g, double w, double h) {
                gradientPlate(wall, deepWall, roof, 0.3)(g, w, h);
                polygon(g, {{w * 0.12, h * 0.3}, {w / 2, h * 0.06}, {w * 0.88, h * 0.3}})->setFill(roof);
                auto door = engine::RoundedRect::create(&g, w / 2, h * 0.82, w * 0.22, h * 0.24, w * 0.04);
                door->setFill(rgb(70, 35, 20));
            };
        };
        for (int n = 1; n <= 32; ++n) {
            const std::string name = "house_day" + std::to_string(n);
            active.push_back({name, 200, 250, house(rgb(200, 60, 60), rgb(110, 30, 30), kGold)});
            inactive.push_back({name, 200, 250, house(rgb(120, 130, 150), rgb(60, 70, 90), kWhite)});
            days.push_back("day" + std::to_string(n) + ".json");
        }
        ok &= drawAll(folder / pack / "house" / "active", active);
        ok &= drawAll(folder / pack / "house" / "inactive", inactive);
        ok &= drawWinterSantaRig(folder / pack / "animations", days);
        // The plate under a ticket's cost.
        ok &= drawAll(folder / pack, {{"count_bg", 180, 56, bannerPlate(rgb(80, 40, 110), rgb(40, 15, 60))}});
        // The price badge of an open house and the mask of the reward strip's pictures.
        ok &= drawAll(folder / pack / "calendar",
                      {{"btn_pumpkin", 200, 70, gradientPlate(rgb(250, 150, 40), rgb(190, 80, 10), kGold)},
                       {"mask_rewards", 800, 1000, maskBox(0, 0.1)}});
        // The winter fills its bar with five sliding half-size tiles of this;
        // its factory page: header, two panels, the elf badge and the collect button.
        ok &= drawAll(folder / pack / "cookiefactory",
                      {{"bar_fill", 80, 32, bannerPlate(rgb(255, 220, 120), rgb(230, 140, 40))},
                       {"header", 440, 56, bannerPlate(rgb(200, 50, 60), rgb(120, 20, 30))},
                       {"bg_small", 400, 540, gradientPlate(rgb(60, 110, 170), rgb(20, 50, 100), kWhite, 0.05)},
                       {"bg_big", 420, 540, gradientPlate(rgb(60, 110, 170), rgb(20, 50, 100), kWhite, 0.05)},
                       {"elf_counter", 80, 80, bannerPlate(rgb(60, 150, 70), rgb(20, 80, 30))},
                       {"btn_collect", 280, 64, gradientPlate(rgb(130, 215, 90), rgb(50, 140, 40), kWhite)}});
        // The elf works or sleeps at its level; the box wears its fill as a skin.
        ok &= drawWinterFactoryRigs(folder / pack);
        auto tones = calendarManagerTones();
        for (const char* intro : {"xmas_intro02", "xmas_intro03", "xmas_intro04_hohoho", "xmas_intro04"}) {
            tones.push_back({intro, 500, 800, 1.0});
        }
        return ok && writeTones(folder / pack / "sounds", tones);
    }
    bool ok = pack != "dbchalloween19" || drawDbcHalloweenPack(folder / pack);
    ok &= pack != "dbcsummer19" || drawDbcSummerPack(folder / pack);
    ok &= pack != "dbcxmas18" || drawDbcXmas18Pack(folder / pack);
    // The xmas18 door strip shows the spring's donation teaser.
    ok &= pack != "dbcxmas18" || drawDbcDonationTeaserPictures(folder / pack);
    for (const char* theme : {"halloween19", "summer19", "xmas18"}) {
        if (pack != std::string("dbc") + theme) continue;
        ok &= drawDbcClassicPages(folder / pack, theme);
        ok &= drawDbcClassicRafflePictures(folder / pack, theme);
    }
    return ok && drawAll(folder / pack, {{"marker", 64, 64, wordedOn(bannerPlate(rgb(90, 140, 220), rgb(30, 50, 120)), pack,
                                                               kWhite, 0.2)}});
}

}  // namespace artwork
