// The games list's pictures, drawn at twice the units the icons place them
// in: the classic icon's slot is about 104 across, its lock badge 60.
#include "app/artwork/lobbyArtwork.h"

#include <string>
#include <vector>

#include "app/artwork/ArtworkKit.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

// Builds two sets of pictures from a few small drawing helpers. Some helpers return a Paint that
// remembers its colours and learns the size only when it runs, so one helper serves many sizes;
// others draw straight into the group. The pictures list pairs a name and pixel size with such a
// Paint and goes to drawAll under the resource folder. The content set is a table of path, size
// and label, and a loop gives each row the same labelled plate. Both entry points report success
// as a bool.
const Color kGold = rgb(250, 200, 60);

// The lambda captures by value because the Paint runs after this call has returned. The rectangle
// is 4 smaller than the picture, which leaves 2 pixels a side for the ring. The corner is in
// pixels and does not scale: on a 120 by 28 logo the plate is 24 high, so a corner of 12 turns its
// ends into half circles.
Paint plate(Color top, Color bottom, Color ring, double corner) {
    return [=](Group& g, double w, double h) {
        auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, corner);
        p->setFill(engine::LinearGradient{top, bottom});
        p->setStroke(ring, 3);
    };
}

// The shorter side sets the radius, so the circle stays round and inside a picture that is not
// square. At 48 by 48 the radius is 24 - 3 = 21, and the 3 pixels left over make room for the
// ring.
Paint disc(Color top, Color bottom, Color ring) {
    return [=](Group& g, double w, double h) {
        auto d = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 3);
        d->setFill(engine::LinearGradient{top, bottom});
        d->setStroke(ring, 3);
    };
}

// Runs the base first and puts the text over it, so any Paint can serve as the background. The
// share is the letter size as a part of the height: at 56 high the default 0.4 gives 22.4, while
// "NEW" takes 0.3 and gets 16.8. A longer text needs a smaller share to stay within the width.
Paint labelled(Paint base, std::string text, Color colour, double share = 0.4) {
    return [=](Group& g, double w, double h) {
        base(g, w, h);
        letter(g, text, w / 2, h / 2, h * share, colour);
    };
}

// A padlock: the shackle above a body, in the picture's lower two thirds.
Paint padlock(Color top, Color bottom, bool shackle, bool body) {
    // Both parts are placed by fractions of the same picture, so a picture with only the shackle
    // or only the body keeps that part where the whole lock has it. The size must stay equal
    // across these pictures for that to hold.
    return [=](Group& g, double w, double h) {
        if (shackle) {
            // The shackle spans 0.11 to 0.61 of the height and the body 0.43 to 0.93. At 64 high
            // that is about 7 to 39 and 28 to 60, so they overlap, and the body has to be drawn
            // second to cover the shackle's lower end.
            auto ring = engine::RoundedRect::create(&g, w / 2, h * 0.36, w * 0.5, h * 0.5, w * 0.25);
            ring->setFillColor(0, 0, 0, 0);
            ring->setStroke(rgb(220, 220, 230), w * 0.1);
        }
        if (body) {
            auto b = engine::RoundedRect::create(&g, w / 2, h * 0.68, w * 0.9, h * 0.5, 6);
            b->setFill(engine::LinearGradient{top, bottom});
            b->setStroke(kWhite, 2);
        }
    };
}

// A frame: a gold ring with a clear middle.
void frame(Group& g, double w, double h) {
    auto r = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, 14);
    // The fill has zero alpha, so whatever lies under the frame shows through its middle.
    r->setFillColor(0, 0, 0, 0);
    r->setStroke(kGold, 8);
}

void light(Group& g, double w, double h) {
    auto e = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
    // Both stops are white and only the alpha falls, so the glow fades out without turning grey
    // towards its rim.
    e->setFill(engine::RadialGradient{{1, 1, 1, 0.9}, {1, 1, 1, 0}});
}

void divider(Group& g, double w, double h) {
    // Runs from clear white at the top to 60 % white at the bottom.
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(255, 255, 255, 0), rgb(255, 255, 255, 0.6)});
}

// Names here are relative to the resource folder and carry no file extension, unlike the content
// paths further down. The list is built anew on each call and is not const, because the rank
// badges are appended to it after the fixed rows.
std::vector<Picture> pictures() {
    std::vector<Picture> list = {
        // lock badge
        {"games/lock_bg", 120, 120, plate(rgb(30, 10, 50, 0.75), rgb(10, 0, 20, 0.75), rgb(255, 255, 255, 0.4), 20)},
        {"games/lock_icon", 52, 64, padlock(rgb(255, 215, 90), rgb(200, 130, 20), true, true)},
        {"games/lock_back2_icon", 52, 64, padlock(kGold, kGold, true, false)},
        {"games/lock_backlock_icon", 52, 64, padlock(rgb(180, 120, 30), rgb(120, 70, 10), false, true)},
        {"games/lock_back1_icon", 52, 64, padlock(rgb(255, 215, 90), rgb(200, 130, 20), false, true)},
        {"games/lock_overlay", 120, 120,
         [](Group& g, double w, double h) {
             box(g, w / 2, h * 0.2, w * 0.8, h * 0.12, Color{1, 1, 1, 0.18});
         }},
        {"games/lock_check", 40, 40, labelled(disc(rgb(90, 220, 90), rgb(20, 140, 40), kWhite), "+", kWhite, 0.6)},
        {"mainbar-v3/generic_notification", 48, 48, disc(rgb(255, 90, 90), rgb(190, 20, 30), kWhite)},
        {"mainbar-v3/generic_notification_green", 48, 48, disc(rgb(90, 220, 90), rgb(20, 140, 40), kWhite)},
        {"common/avatar_premium_badge", 24, 24, labelled(disc(kGold, rgb(200, 130, 20), kWhite), "P", kWhite, 0.6)},
        {"levelup/chainparticle", 38, 38, light},
        {"levelup/chainparticle2", 48, 48, light},
        // game icons
        {"games/game_empty", 220, 220, plate(rgb(70, 50, 100), rgb(40, 24, 60), rgb(255, 255, 255, 0.3), 24)},
        {"vip/vip_gameframe", 207, 207, frame},
        {"lobby/premium_badge", 56, 56, labelled(disc(kGold, rgb(200, 130, 20), kWhite), "P", kWhite, 0.55)},
        {"lobby/badge_freespin", 56, 56, labelled(disc(rgb(140, 200, 40), rgb(60, 130, 10), kWhite), "FS", kWhite)},
        {"games/new_badge", 56, 56, labelled(disc(rgb(255, 90, 90), rgb(190, 20, 30), kWhite), "NEW", kWhite, 0.3)},
        {"lobby/display_freespin", 160, 30, plate(rgb(20, 20, 24), rgb(0, 0, 0), rgb(255, 255, 255, 0.5), 12)},
        {"lobby-v2/logo_zurivud", 120, 28,
         labelled(plate(rgb(40, 40, 60), rgb(20, 20, 30), kWhite, 12), "ZURIVUD", kWhite, 0.5)},
        {"lobby-v2/logo_spinomenal", 120, 28,
         labelled(plate(rgb(40, 40, 60), rgb(20, 20, 30), kWhite, 12), "SPINOMENAL", kWhite, 0.5)},
        {"lobby-v2/logo_betsoft", 120, 28,
         labelled(plate(rgb(40, 40, 60), rgb(20, 20, 30), kWhite, 12), "BETSOFT", kWhite, 0.5)},
        {"slot-release/logo_lunqagames", 120, 28,
         labelled(plate(rgb(40, 40, 60), rgb(20, 20, 30), kWhite, 12), "LUNQA", kWhite, 0.5)},
        {"slot-release/logo_bgaming", 120, 28,
         labelled(plate(rgb(40, 40, 60), rgb(20, 20, 30), kWhite, 12), "BGAMING", kWhite, 0.5)},
        {"slot-release/logo_ballywulff", 120, 28,
         labelled(plate(rgb(40, 40, 60), rgb(20, 20, 30), kWhite, 12), "BALLYWULFF", kWhite, 0.5)},
        {"jackpot-v2/jp_single_lobby/bg_jackpot", 240, 40, plate(rgb(150, 40, 130), rgb(80, 10, 70), kGold, 18)},
        {"jackpot-v2/jp_single_lobby/light", 40, 40, light},
        {"lobby-v2/lobby_game_div", 4, 360, divider},
        // list entries
        {"vip/vip_slot_lobbyicon", 207, 207, labelled(plate(rgb(60, 20, 90), rgb(20, 6, 36), kGold, 24), "VIP", kGold)},
        {"lobby/slot_backicon", 207, 207, labelled(plate(rgb(60, 20, 90), rgb(20, 6, 36), kWhite, 24), "<", kWhite)},
        {"lobby-v2/div_favorite_slots_de", 60, 200, divider},
        {"lobby-v2/div_favorite_slots_en", 60, 200, divider},
    };
    static const char* kRanks[] = {"quartz", "amber", "opal", "jade", "sapphire", "ruby", "emerald", "diamond"};
    for (const char* rank : kRanks) {
        // The file name uses the rank as written, and the badge shows its first letter as a
        // capital. Subtracting 32 turns a lower-case ASCII letter into its capital, 'q' 113 into
        // 'Q' 81, so a new rank must start with a lower-case letter. The present eight have
        // different initials, which is what tells their badges apart.
        list.push_back(
            {std::string("loyalty/ico_top_") + rank, 48, 48,
             labelled(disc(rgb(80, 200, 255), rgb(20, 90, 200), kGold), std::string(1, rank[0] - 32), kWhite, 0.5)});
    }
    return list;
}

// The content server's pictures: path under app_production, size in pixels
// and the label drawn on it. Later features add their rows here.
struct ContentPicture {
    std::string path;
    int width, height;
    std::string label;
};
const std::vector<ContentPicture> kContentPictures = {
    {"games-live/book-of-glimmer/thumbnail.png", 128, 128, "Book of Glimmer"},
    {"games-live/fruit-parade/thumbnail.png", 128, 128, "Fruit Parade"},
    {"games-live/lucky-sevens/thumbnail.png", 128, 128, "Lucky Sevens"},
    {"events/spin-masters/leaderboard/leaderboard_splash.png", 1140, 160, "Spin Masters"},
    {"events/summer-festival/lobbyteaser.png", 109, 200, "Summer Festival"},
    {"events/spin-masters/lobbyteaser.png", 109, 200, "Spin Masters"},
    {"events/slot-release/lobbyteaser.png", 109, 200, "New Slots"},
    {"events/slot-release/header.png", 400, 60, "New Slots"},
    {"events/slot-release/txt_live.png", 80, 24, "LIVE"},
    {"events/slot-release-help/infolayer/bg.png", 568, 320, "New Slots"},
    {"events/ftue/locked/lobbyteaser.png", 109, 200, "Locked"},
    {"events/ftue/timer/lobbyteaser.png", 109, 200, "Treasure Path"},
    {"events/ftue/time_end2/lobbyteaser.png", 109, 200, "Time Over"},
    {"events/ftue/lobbyteaser/locked/lobbyteaser.png", 109, 200, "Locked"},
    {"events/ftue/lobbyteaser/timer/lobbyteaser.png", 109, 200, "Treasure Path"},
    {"events/ftue/lobbyteaser/time_end/lobbyteaser.png", 109, 200, "Time Over"},
};

}  // namespace

bool drawLobbyArtwork(const std::filesystem::path& res) { return drawAll(res, pictures()); }

bool drawContentArtwork(const std::filesystem::path& folder) {
    bool ok = true;
    for (const auto& picture : kContentPictures) {
        // The &= keeps going after a failure: the remaining pictures are still drawn, and the
        // result stays false once one draw has returned false. The lambda refers to the loop's row
        // instead of copying it, so it is valid only within this pass.
        ok &= draw(folder / picture.path, picture.width, picture.height, [&](Group& g) {
            const double w = picture.width, h = picture.height;
            plate(rgb(40, 120, 220), rgb(120, 30, 160), kWhite, 16)(g, w, h);
            // The label's size follows the height alone: 128 high gives about 15, 320 high gives
            // about 38. The width plays no part, so a long label on a narrow picture needs
            // checking by eye.
            letter(g, picture.label, w / 2, h / 2, h * 0.12, kWhite);
        });
    }
    return ok;
}

}  // namespace artwork
