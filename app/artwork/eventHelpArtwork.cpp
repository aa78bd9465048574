// Plain stand-ins for the derby event's and the gold rush's help pages:
// plates with their captions in both languages, a cross to close, buttons.
#include "app/artwork/eventHelpArtwork.h"

#include <string>
#include <vector>

#include "app/artwork/ArtworkKit.h"

namespace artwork {
namespace {

const engine::Color kTurf = rgb(40, 120, 60), kDeepTurf = rgb(15, 60, 30), kRock = rgb(110, 80, 50);
const engine::Color kDeepRock = rgb(50, 35, 20), kNight = rgb(20, 20, 50);

// Words are optional: with the default empty text a caller gets a plate for pages that carry no
// caption. `share` goes straight to wordedOn and is picked by caption length: single words such as
// "DERBY" take 0.55, while the sentence on the 230 wide info plate takes 0.14.
Paint plate(engine::Color top, engine::Color bottom, const std::string& text = {}, double share = 0.3) {
    return wordedOn(gradientPlate(top, bottom, kGold, 0.2), text, kWhite, share);
}
// The cross is the letter X on a red disc, so it is drawn as text like the other worded discs.
Paint cross() { return wordedDisc(rgb(230, 60, 60), rgb(140, 20, 20), "X"); }

bool drawDerbyHelp(const std::filesystem::path& events) {
    std::vector<Picture> pictures = {{"bg", 480, 300, plate(kTurf, kDeepTurf)}, {"btn_close", 34, 34, cross()}};
    // Each pass adds four pictures whose names end in the locale, so the list grows from the two
    // shared ones to 2 + 2 * 4 = 10.
    for (const auto& [locale, info, bonus, button] :
         std::vector<std::tuple<std::string, std::string, std::string, std::string>>{
             {"de", "Wetten, drehen, gewinnen", "Bonus!", "Weiter"}, {"en", "Bet, spin and win", "Bonus!", "Continue"}}) {
        pictures.push_back({"btn_" + locale, 150, 40, plate(rgb(120, 200, 70), rgb(40, 120, 30), button, 0.5)});
        pictures.push_back({"logo_" + locale, 220, 50, plate(kGold, kDeepGold, "DERBY", 0.55)});
        pictures.push_back({"info_" + locale, 230, 120, plate(kNight, kNight, info, 0.14)});
        pictures.push_back({"bonus_" + locale, 90, 90, wordedDisc(kGold, kDeepGold, bonus)});
    }
    bool ok = drawAll(events / "derby" / "infolayer", pictures);
    // `&=` does not short-circuit: the winter pages are drawn even when the derby folder failed,
    // and that earlier failure still stays in `ok`.
    ok &= drawAll(events / "xmas18-winteredition-info",
                  {{"winter_info_de", 300, 160, plate(rgb(90, 160, 230), rgb(30, 70, 140), "Winter-Edition", 0.18)},
                   {"winter_info_en", 300, 160, plate(rgb(90, 160, 230), rgb(30, 70, 140), "Winter edition", 0.18)},
                   {"winter_info_noprize_de", 300, 160, plate(rgb(90, 160, 230), rgb(30, 70, 140), "Winter-Chips", 0.18)},
                   {"winter_info_noprize_en", 300, 160, plate(rgb(90, 160, 230), rgb(30, 70, 140), "Winter chips", 0.18)}});
    return ok;
}

bool drawGoldRushHelp(const std::filesystem::path& events) {
    // These eight are shared by both languages; the button has no word here, unlike the derby's.
    // The loop below adds two per locale, twelve in all.
    std::vector<Picture> pictures = {
        {"bg", 480, 300, plate(kRock, kDeepRock)},
        {"btn_close", 34, 34, cross()},
        {"btn", 150, 40, plate(rgb(240, 210, 90), rgb(180, 130, 30))},
        {"floor", 480, 40, plate(kDeepRock, kDeepRock)},
        {"logo_gold", 120, 50, plate(kGold, kDeepGold, "GOLD", 0.55)},
        {"logo_rush", 120, 50, plate(rgb(200, 80, 40), rgb(120, 40, 20), "RUSH", 0.55)},
        {"plank_middle", 320, 90, plate(rgb(160, 110, 60), rgb(100, 65, 30))},
        {"win_spark", 30, 30, sparkleGlow(kGold)},
    };
    for (const auto& [locale, info] : std::vector<std::pair<std::string, std::string>>{
             {"de", "Grabt als Team nach Gold"}, {"en", "Dig for gold as a team"}}) {
        // The bucket shows the locale code itself, "de" or "en"; only the planks carry the
        // sentence.
        pictures.push_back({"bucket_" + locale, 80, 70, wordedDisc(rgb(150, 150, 160), rgb(80, 80, 90), locale)});
        pictures.push_back({"planks_" + locale, 300, 70, plate(rgb(190, 140, 80), rgb(120, 80, 40), info, 0.2)});
    }
    return drawAll(events / "goldrush" / "infolayer", pictures);
}

}  // namespace

bool drawEventHelpContent(const std::filesystem::path& contentFolder) {
    const auto events = contentFolder / "events";
    // `&&` stops at the first failure: when the derby help returns false, the gold rush pictures
    // are not attempted.
    return drawDerbyHelp(events) && drawGoldRushHelp(events);
}

}  // namespace artwork
