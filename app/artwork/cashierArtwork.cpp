#include "app/artwork/cashierArtwork.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

// `stacks` piles of coins side by side (one to five), the middle pile the
// tallest, each coin an edge-on disc with a gold rim.
Paint coinStacks(int stacks) {
    return [stacks](engine::Group& g, double w, double h) {
        const int n = std::clamp(stacks, 1, 5);
        const double coinW = std::min(w * 0.42, w / (n + 0.4)), coinH = coinW * 0.32, step = coinH * 0.8;
        for (int s = 0; s < n; ++s) {
            const double x = w / 2 + (s - (n - 1) / 2.0) * coinW * 0.92;
            const int tall = 3 + n - std::abs(2 * s - (n - 1)) / 2;
            for (int c = 0; c < tall; ++c) {
                auto coin = engine::Ellipse::create(&g, x, h * 0.8 - c * step, coinW * 0.9, coinH);
                coin->setFill(engine::LinearGradient{rgb(255, 225, 120), rgb(200, 130, 20)});
                coin->setStroke(rgb(150, 90, 10), 2);
            }
        }
    };
}

using engine::Color;
using engine::Group;

// A value bar: light grey or dark with an amber rim; the error copy is a red
// glow in the same shape.
Paint valueBar(bool grey, bool error) {
    return [grey, error](Group& g, double w, double h) {
        auto face = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h * 0.3);
        if (error) {
            face->setFillColor(0.9, 0.1, 0.1, 0.35);
            face->setStroke(rgb(230, 30, 30), 5);
        } else if (grey) {
            face->setFill(engine::LinearGradient{rgb(236, 236, 240), rgb(200, 200, 208)});
            face->setStroke(rgb(120, 120, 130), 3);
        } else {
            face->setFill(engine::LinearGradient{rgb(30, 60, 60), rgb(8, 26, 26)});
            face->setStroke(rgb(245, 168, 0), 3);
        }
    };
}

Paint heading(std::string text) { return wordedOn({}, std::move(text), kWhite, 0.6); }

}  // namespace

bool drawCashierArtwork(const std::filesystem::path& res) {
    std::vector<Picture> pictures;
    const struct {
        const char* type;
        int w, h;
        bool grey;
    } bars[] = {{"default", 600, 72, false}, {"big", 600, 96, false},     {"grey", 520, 60, true},
                {"grey_big", 600, 60, true}, {"grey_small", 180, 60, true}, {"grey_tiny", 120, 60, true}};
    for (const auto& bar : bars) {
        const std::string name = std::string("real-vuzidi/cash-out/bg_display_") + bar.type;
        pictures.push_back({name, bar.w, bar.h, valueBar(bar.grey, false)});
        pictures.push_back({name + "_error", bar.w, bar.h, valueBar(bar.grey, true)});
    }
    const Paint tile = gradientPlate(rgb(20, 90, 80), rgb(6, 36, 32), rgb(245, 168, 0), 0.08);
    std::vector<Picture> more = {
        {"real-vuzidi/cash-out/cta_btn", 360, 80, gradientPlate(rgb(250, 190, 40), rgb(200, 120, 0), kWhite)},
        // 256 units high: standing 15 below the centre, it keeps a gap below
        // the 42-unit top bar.
        {"real-vuzidi/cash-out/bg_layer", 880, 512, gradientPlate(rgb(18, 50, 48), rgb(4, 18, 18), rgb(245, 168, 0), 0.06)},
        {"real-vuzidi/cash-out/personal_header_de", 520, 60, heading("PERSÖNLICHE DATEN")},
        {"real-vuzidi/cash-out/personal_header_en", 520, 60, heading("PERSONAL DATA")},
        {"real-vuzidi/cash-out/icon_info", 36, 36, wordedDisc(rgb(90, 170, 255), rgb(20, 90, 200), "i")},
        {"real-vuzidi/cash-out/payout_header_de", 520, 60, heading("AUSZAHLUNG")},
        {"real-vuzidi/cash-out/payout_header_en", 520, 60, heading("PAYOUT")},
        {"real-vuzidi/cash-out/bg_layer_small", 640, 300,
         gradientPlate(rgb(18, 50, 48), rgb(4, 18, 18), rgb(245, 168, 0), 0.06)},
        // A chip, marked as the lobby's coins are, not a letter.
        {"real-vuzidi/misc/ico_chip", 32, 32, withChipMark(wordedDisc(rgb(255, 220, 110), rgb(200, 130, 20), ""), kWhite)},
        {"realshop/bg_bottombar", 1400, 80, bannerPlate(rgb(10, 40, 38), rgb(2, 14, 14))},
        {"realshop/topbar", 1400, 84, bannerPlate(rgb(10, 40, 38), rgb(2, 14, 14))},
        // Inside the top strip that the payment page leaves free under it.
        {"realshop/btn_back", 70, 70, wordedDisc(rgb(250, 190, 40), rgb(200, 120, 0), "<")},
        {"realshop/btn_history", 220, 72, gradientPlate(rgb(40, 110, 100), rgb(10, 50, 46), kWhite)},
        {"realshop/btn_personal_edit", 180, 60, gradientPlate(rgb(250, 190, 40), rgb(200, 120, 0), kWhite)},
        {"realshop/bg_tile_big", 280, 400, tile},
        {"realshop/icon_cashout", 140, 140, wordedDisc(rgb(255, 220, 110), rgb(200, 130, 20), "€")},
        {"realshop/bg_tile_small", 270, 400, tile},
        {"realshop/shop_de", 320, 80, heading("KASSE")},
        {"realshop/shop_en", 320, 80, heading("CASHIER")},
        {"realshop/trans_history_de", 400, 80, heading("TRANSAKTIONEN")},
        {"realshop/trans_history_en", 400, 80, heading("TRANSACTIONS")},
        // A little narrower than half the list, so the history screen's close
        // button in the top corner keeps clear of the right tab.
        {"transactionhistory/btn_active", 480, 80, gradientPlate(rgb(250, 190, 40), rgb(200, 120, 0), kWhite)},
        {"transactionhistory/btn_inactive", 480, 80, gradientPlate(rgb(40, 70, 68), rgb(14, 30, 30), rgb(120, 120, 130))},
        {"transactionhistory/legend_bg", 1040, 68, bannerPlate(rgb(30, 40, 40), rgb(10, 16, 16))},
    };
    // The packages, the first the largest: stacks of coins, fewer for each
    // later package, so a card reads as an amount of coins, not as a number.
    for (int i = 1; i <= 5; ++i) {
        more.push_back({"realshop/shop_" + std::to_string(i) + "_package", 180, 180, coinStacks(6 - i)});
    }
    pictures.insert(pictures.end(), more.begin(), more.end());
    return drawAll(res, pictures);
}

}  // namespace artwork
