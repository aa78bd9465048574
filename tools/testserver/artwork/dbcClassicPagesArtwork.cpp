#include "tools/testserver/artwork/dbcClassicPagesArtwork.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/calendarSoundsArtwork.h"

namespace artwork {

namespace {

Paint plate(engine::Color top, engine::Color bottom, const std::string& word = {}) {
    return wordedOn(gradientPlate(top, bottom, kWhite), word, kWhite, 0.4);
}

// A travel case: a rounded body in the gradient with corner caps; the front
// also carries the handle, two straps and a luggage label.
Paint suitcase(engine::Color top, engine::Color bottom, bool front) {
    return [=](engine::Group& g, double w, double h) {
        const engine::Color edge = rgb(70, 40, 15);
        if (front) {
            auto handle = engine::RoundedRect::create(&g, w / 2, h * 0.12, w * 0.3, h * 0.18, h * 0.07);
            handle->setFill(rgb(0, 0, 0, 0));
            handle->setStroke(edge, std::max(2.0, h * 0.05));
        }
        auto body = engine::RoundedRect::create(&g, w / 2, h * 0.6, w * 0.96, h * 0.76, h * 0.12);
        body->setFill(engine::LinearGradient{top, bottom});
        body->setStroke(edge, std::max(1.5, h * 0.03));
        for (const double x : {0.1, 0.9}) {
            for (const double y : {0.3, 0.9}) box(g, w * x, h * y, w * 0.08, h * 0.08, kGold);
        }
        if (!front) return;
        for (const double x : {0.3, 0.7}) box(g, w * x, h * 0.6, w * 0.07, h * 0.74, rgb(110, 60, 25));
        auto label = engine::RoundedRect::create(&g, w / 2, h * 0.6, w * 0.22, h * 0.2, h * 0.03);
        label->setFill(rgb(250, 240, 210));
        label->setStroke(edge, std::max(1.0, h * 0.015));
    };
}

// A reward's picture by the type as its theme spells the file.
Picture reward(const std::string& type, const std::string& word, engine::Color top, engine::Color bottom) {
    // A ticket shows as a ticket, not as a letter.
    const bool ticket = word == "T";
    return {"calendar/buy_layer/reward_" + type, 200, 200, ticket ? ticketDisc(top, bottom) : wordedDisc(top, bottom, word)};
}

// The reward types of the door and gift pages with the sign each disc
// carries, spelt as the theme's files spell them (halloween19 in lower case).
std::vector<std::pair<std::string, std::string>> rewardSigns(bool lowerCase) {
    std::vector<std::pair<std::string, std::string>> signs = {
        {"LoyaltyPoints", "LP"}, {"XpBooster", "XP"},     {"MatchThree", "M3"},  {"MatchThreeChips", "M3"},
        {"MatchThreePrize", "M3"}, {"TreasureCards", "TC"}, {"Premium", "VIP"}, {"PaymentBonus", "%"},
        {"RaffleTicket", "T"}};
    if (lowerCase) {
        for (auto& [type, sign] : signs) {
            for (auto& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return signs;
}

}  // namespace

bool drawDbcClassicPages(const std::filesystem::path& pack, const std::string& theme) {
    const engine::Color violet = rgb(90, 40, 130), night = rgb(40, 15, 70);
    std::vector<Picture> pictures = {
        {"joker/buy_elixiers", 820, 460, gradientPlate(violet, night, kGold, 0.05)},
        {"joker/btn", 300, 64, plate(rgb(130, 215, 90), rgb(50, 140, 40))},
        {"joker/joker", 44, 44, withJokerMark(wordedDisc(rgb(160, 90, 210), rgb(80, 30, 130), ""), rgb(200, 40, 60), 0.32)},
        {"joker/elexier", 50, 50, wordedDisc(rgb(140, 255, 110), rgb(60, 170, 40), "E")},
        {"elexier-booster", 50, 50, wordedDisc(rgb(255, 170, 60), rgb(200, 90, 20), "E+")},
        // The xmas18 page stands between the hub's top row and the screen's
        // bottom edge, so it is shorter.
        {"calendar/buy_layer/layer_bg", 700, theme == "xmas18" ? 490 : 560,
         gradientPlate(violet, night, rgb(250, 210, 90), 0.06)},
        {"spark1", 40, 40, sparkleGlow(rgb(255, 230, 140))},
        {"spark2", 40, 40, sparkleGlow(rgb(200, 220, 255))},
        {"layer_bg_star", 120, 120,
         [](engine::Group& g, double w, double h) {
             polygon(g, starPoints(w / 2, h / 2, w * 0.45, w * 0.2))
                 ->setFill(engine::LinearGradient{rgb(255, 240, 150), rgb(230, 170, 30)});
         }},
    };
    const auto gold = rgb(250, 220, 90), deepGold = rgb(200, 150, 30);
    const auto blue = rgb(120, 220, 255), deepBlue = rgb(20, 80, 170);
    std::vector<Tone> tones;
    if (theme == "halloween19") {
        // The page lays an invisible buy area with its label about two fifths of
        // its height below its middle: the picture carries the button's plate
        // there. Large enough that the page's close button sits on its top
        // right corner.
        const Paint page = gradientPlate(rgb(120, 40, 140), night, kGold, 0.05);
        pictures.push_back({"plus_feature/plus-bg", 700, 560, [page](engine::Group& g, double w, double h) {
                                page(g, w, h);
                                // In the gaps between the page's lines: a door's reward plus the
                                // second one Plus adds, and the stars the rewards are paid with.
                                emblem(g, Emblem::Gift, w / 2 - 65, h / 2 - 150, 30);
                                letter(g, "+", w / 2, h / 2 - 150, 44, kWhite);
                                emblem(g, Emblem::Gift, w / 2 + 65, h / 2 - 150, 30);
                                for (const double dx : {-80.0, 0.0, 80.0}) emblem(g, Emblem::Star, w / 2 + dx, h / 2 + 65, 26);
                                auto plate = engine::RoundedRect::create(&g, w / 2, h / 2 + h * 0.39, 260, 72, 36);
                                plate->setFill(engine::LinearGradient{rgb(255, 160, 60), rgb(200, 80, 20)});
                                plate->setStroke(kWhite, 4);
                            }});
        pictures.push_back({"tropfen1", 20, 28, wordedDisc(rgb(140, 255, 110), rgb(60, 170, 40), "")});
        for (const auto& [type, sign] : rewardSigns(true)) pictures.push_back(reward(type, sign, blue, deepBlue));
        tones = {{"announcement", 660, 990, 0.5}};
    } else {
        pictures.push_back({"calendar/buy_layer/reward_Chips", 200, 200, withChipMark(wordedDisc(gold, deepGold, ""), kWhite)});
        pictures.push_back(reward("Raffle", "T", rgb(200, 120, 250), rgb(120, 60, 190)));
        for (const auto& [type, sign] : rewardSigns(false)) pictures.push_back(reward(type, sign, blue, deepBlue));
    }
    if (theme == "summer19") {
        pictures.push_back({"calendar/buy_layer/suitcase_back", 240, 180,
                                suitcase(rgb(150, 90, 40), rgb(90, 50, 20), false)});
        pictures.push_back({"calendar/buy_layer/suitcase_middle", 200, 140, wordedDisc(gold, deepGold, "")});
        pictures.push_back({"calendar/buy_layer/suitcase_front", 240, 180,
                                suitcase(rgb(200, 120, 50), rgb(130, 70, 30), true)});
        tones = {{"announcement", 660, 990, 0.5}, {"Plane_landing", 200, 400, 1.0}};
    }
    if (theme == "xmas18") {
        // Short enough to stand, banner and all, below the hub's top row.
        pictures.push_back({"donation/layer/bg_layer", 520, 500, gradientPlate(violet, night, kGold, 0.05)});
        pictures.push_back({"donation/layer/bg_layer_donation_slider", 300, 20, plate(rgb(80, 60, 40), rgb(40, 30, 20))});
        pictures.push_back({"donation/layer/bg_layer_donation_handle", 30, 30, wordedDisc(kGold, deepGold, "")});
        pictures.push_back({"donation/layer/bg_layer_donation_info", 140, 50, plate(rgb(60, 40, 25), rgb(30, 20, 10))});
        pictures.push_back({"donation/layer/donation_bar_bg", 320, 30, plate(rgb(40, 30, 60), rgb(20, 15, 30))});
        pictures.push_back({"donation/layer/donation_bar_fill", 316, 26, bannerPlate(rgb(255, 200, 80), rgb(230, 130, 30))});
        pictures.push_back({"donation/layer/donation_bar_mask", 320, 30, maskBox(2, 0.4)});
        pictures.push_back({"donation/layer/donation_bar_highlight", 316, 10,
                            [](engine::Group& g, double w, double h) { box(g, w / 2, h / 2, w, h, rgb(255, 255, 255, 0.35)); }});
        tones = {{"clear_bling", 1200, 1600, 0.3},   {"wush_bling", 300, 1500, 0.4},
                 {"wush_bling_big", 250, 1600, 0.6}, {"multi_bling", 1100, 1700, 0.4}};
    }
    bool ok = drawAll(pack, pictures);
    return ok && writeTones(pack / "sounds", tones);
}

}  // namespace artwork
