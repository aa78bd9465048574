// The reward icons, 180 pixels square like the others of their folder.
#include "app/artwork/rewardsArtwork.h"

#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

// A gift box with a ribbon and a word on its front.
Paint giftBox(Color body, Color ribbon, std::string word) {
    // Captured by value, since the returned painter runs later, when drawAll works through the
    // table, after giftBox's own parameters are gone.
    return [=](Group& g, double w, double h) {
        auto lid = engine::RoundedRect::create(&g, w / 2, h * 0.36, w * 0.86, h * 0.18, 6);
        lid->setFill(engine::LinearGradient{body, rgb(0, 0, 0, 1)});
        // The front starts at 0.66 - 0.22 = 0.44 of the height and the lid ends at 0.36 + 0.09 =
        // 0.45, so they overlap slightly and no gap shows. Move one and the other has to follow.
        auto front = engine::RoundedRect::create(&g, w / 2, h * 0.66, w * 0.74, h * 0.44, 8);
        // The colour's channels run from 0 to 1 while rgb takes 0 to 255, so a factor of 120 gives
        // a shade a little under half as bright: the green body's 120, 200, 90 becomes 56, 94, 42.
        front->setFill(engine::LinearGradient{body, rgb(static_cast<int>(body.r * 120), static_cast<int>(body.g * 120),
                                                        static_cast<int>(body.b * 120))});
        // Drawn after lid and front so that the band crosses both, from 0.3 to 0.9 of the height.
        box(g, w / 2, h * 0.6, w * 0.14, h * 0.6, ribbon);
        // The bow's two loops meet at the middle, 0.26 to 0.5 and 0.5 to 0.74 of the width, and
        // end at 0.27 of the height, just where the lid begins.
        engine::Ellipse::create(&g, w * 0.38, h * 0.2, w * 0.24, h * 0.14)->setFill(ribbon);
        engine::Ellipse::create(&g, w * 0.62, h * 0.2, w * 0.24, h * 0.14)->setFill(ribbon);
        // Last, so the word lies over the ribbon; an empty word, as for the xmas box, leaves the
        // ribbon bare.
        if (!word.empty()) letter(g, word, w / 2, h * 0.68, h * 0.22, kWhite);
    };
}

void bigStar(Group& g, double w, double h) {
    // Both radii come from the width, only the centre's drop from the height, so the star keeps
    // its proportions whatever height it is given.
    auto shape = polygon(g, starPoints(w / 2, h * 0.52, w * 0.46, w * 0.2));
    shape->setFill(engine::LinearGradient{rgb(255, 245, 160), kDeepGold});
    shape->setStroke(kWhite, 4);
}

}  // namespace

bool drawRewardsArtwork(const std::filesystem::path& res) {
    // Each row is a path under `res` without extension, the size in pixels and the painter. The
    // last part of the name has to equal the reward's kind, which is why loyalty and
    // loyaltypoints, or payment_multi and paymentmultiplier, have a row each with the same
    // picture.
    const std::vector<Picture> pictures = {
        {"rewards/reward_dbcmysterybox", 180, 180, roomBelow(giftBox(rgb(120, 200, 90), rgb(255, 90, 120), "?"))},
        {"rewards/reward_dbcpackage", 180, 180, roomBelow(withEmblem(wordedDisc(rgb(255, 225, 120), rgb(200, 120, 20), ""), Emblem::Gift, 0.28))},
        {"rewards/reward_raffle", 180, 180, roomBelow(ticketDisc(rgb(200, 120, 250), rgb(120, 60, 190)))},
        {"rewards/reward_xmasbox", 180, 180, roomBelow(giftBox(rgb(220, 40, 50), rgb(250, 210, 80), ""))},
        {"rewards/reward_star", 180, 180, roomBelow(bigStar)},
        {"rewards/reward_mystery", 180, 180, roomBelow(giftBox(rgb(110, 90, 220), rgb(255, 215, 90), "?"))},
        {"rewards/reward_leaguepoints", 180, 180, roomBelow(withEmblem(wordedDisc(rgb(255, 215, 120), rgb(160, 90, 20), ""), Emblem::Trophy, 0.28))},
        {"rewards/reward_loyalty", 180, 180, roomBelow(withEmblem(wordedDisc(rgb(220, 160, 255), rgb(100, 30, 150), ""), Emblem::Crown, 0.28))},
        {"rewards/reward_spinpoints", 180, 180, roomBelow(withEmblem(wordedDisc(rgb(140, 220, 255), rgb(30, 90, 190), ""), Emblem::Star, 0.28))},
        {"rewards/reward_loyaltypoints", 180, 180, roomBelow(withEmblem(wordedDisc(rgb(220, 160, 255), rgb(100, 30, 150), ""), Emblem::Crown, 0.28))},
        {"rewards/reward_insurance", 180, 180, roomBelow(wordedDisc(rgb(150, 240, 170), rgb(20, 120, 60), "+"))},
        {"rewards/reward_payment_multi", 180, 180, roomBelow(wordedDisc(rgb(255, 200, 120), rgb(190, 80, 20), "x2"))},
        {"rewards/reward_paymentmultiplier", 180, 180, roomBelow(wordedDisc(rgb(255, 200, 120), rgb(190, 80, 20), "x2"))},
        {"rewards/reward_personaljackpotbooster", 180, 180, roomBelow(wordedDisc(rgb(240, 150, 245), rgb(120, 20, 130), "7"))},
    };
    return drawAll(res, pictures);
}

}  // namespace artwork
