// The games list's pictures, drawn at twice the units the icons place them
// in: the classic icon's slot is about 104 across, its lock badge 60.
#include "tools/artwork/lobbyArtwork.h"

#include <cmath>
#include <numbers>
#include <algorithm>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "tools/artwork/sideBarPanelArtwork.h"
#include "src/view/ui/components/gameslist.h"

namespace artwork {
namespace {

using engine::Color;
using engine::Group;

Paint plate(Color top, Color bottom, Color ring, double corner) {
    return [=](Group& g, double w, double h) {
        auto p = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, corner);
        p->setFill(engine::LinearGradient{top, bottom});
        p->setStroke(ring, 3);
    };
}

Paint disc(Color top, Color bottom, Color ring) {
    return [=](Group& g, double w, double h) {
        auto d = engine::Circle::create(&g, w / 2, h / 2, std::min(w, h) / 2 - 3);
        d->setFill(engine::LinearGradient{top, bottom});
        d->setStroke(ring, 3);
    };
}

Paint labelled(Paint base, std::string text, Color colour, double share = 0.4) {
    return [=](Group& g, double w, double h) {
        base(g, w, h);
        fitWidth(*letter(g, text, w / 2, h / 2, h * share, colour), w * 0.9);
    };
}

// A padlock: the shackle above a body, in the picture's lower two thirds.
Paint padlock(Color top, Color bottom, bool shackle, bool body) {
    return [=](Group& g, double w, double h) {
        if (shackle) {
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

// The stand-in for a game whose own picture has not come (or never will):
// a plate with a row of three reels, so the place still reads as a game
// rather than as an empty slot in the list.
void emptyGame(Group& g, double w, double h) {
    plate(rgb(70, 50, 100), rgb(40, 24, 60), rgb(255, 255, 255, 0.3), 24)(g, w, h);
    const double reelW = w * 0.22, reelH = h * 0.34, pitch = reelW + w * 0.04;
    for (int i = -1; i <= 1; ++i) {
        const double x = w / 2 + i * pitch;
        auto reel = engine::RoundedRect::create(&g, x, h / 2, reelW, reelH, 8);
        reel->setFill(engine::LinearGradient{rgb(250, 245, 235), rgb(200, 190, 175)});
        reel->setStroke(kGold, 3);
        letter(g, "7", x, h / 2, reelH * 0.7, rgb(200, 40, 60));
    }
}

// A frame: a gold ring with a clear middle.
void frame(Group& g, double w, double h) {
    auto r = engine::RoundedRect::create(&g, w / 2, h / 2, w - 8, h - 8, 14);
    r->setFillColor(0, 0, 0, 0);
    r->setStroke(kGold, 8);
}

// The divider after the favourite slots: a thin gold rule fading out at both
// ends, and on it the round "back to the start" button its tap is. The entry
// raises it by 50 into the row above: the button keeps to the lower part, clear
// of the icon standing there.
void favouritesDivider(Group& g, double w, double h) {
    // The rule starts below the icon above it, never across that icon.
    const double middle = h * 0.65, top = h * 0.4;
    box(g, w / 2, (top + middle) / 2, 4, middle - top, engine::LinearGradient{rgb(255, 210, 90, 0), kGold});
    box(g, w / 2, (middle + h) / 2, 4, h - middle, engine::LinearGradient{kGold, rgb(255, 210, 90, 0)});
    auto button = Group::create(&g);
    button->setPosition(w / 2 - 22, middle - 22);
    labelled(disc(rgb(150, 60, 190), rgb(70, 20, 110), kGold), "<", kWhite, 0.55)(*button, 44, 44);
}

void light(Group& g, double w, double h) {
    auto e = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
    e->setFill(engine::RadialGradient{{1, 1, 1, 0.9}, {1, 1, 1, 0}});
}

void towerRowLight(Group& g, double w, double h) {
    auto r = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h / 2 - 2);
    r->setFill(rgb(255, 210, 90, 0.12));
    r->setStroke(rgb(255, 225, 140, 0.9), 3);
}

void divider(Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(255, 255, 255, 0), rgb(255, 255, 255, 0.6)});
}

// One part of the dice bar's fill: 0 its rounded left end, 1 the flat
// middle, 2 its rounded right end; the parts' canvas cuts the shape.
Paint fillBarPart(int part) {
    return [part](Group& g, double w, double h) {
        const engine::LinearGradient fill{rgb(120, 230, 90), rgb(40, 150, 30)};
        if (part == 1) {
            engine::Rect::create(&g, w / 2, h / 2, w, h - 2)->setFill(fill);
            return;
        }
        // A rounded bar three parts long, its one end inside the canvas.
        const double cx = part == 0 ? (1 + w * 3) / 2 : (w - 1 - w * 2) / 2;
        engine::RoundedRect::create(&g, cx, h / 2, w * 3 - 1, h - 2, h / 2 - 1)->setFill(fill);
    };
}

std::vector<Picture> pictures() {
    std::vector<Picture> list = {
        // lock badge
        // The badge lies over the middle of a game's thumbnail: a shade that
        // fades out towards its rim, so that the game's name above the padlock
        // still reads through it.
        {"games/lock_bg", 120, 120,
         [](Group& g, double w, double h) {
             auto shade = engine::Ellipse::create(&g, w / 2, h / 2, w, h);
             shade->setFill(engine::RadialGradient{rgb(10, 0, 20, 0.7), rgb(10, 0, 20, 0)});
         }},
        {"games/lock_icon", 52, 64, padlock(rgb(255, 215, 90), rgb(200, 130, 20), true, true)},
        // The board game's older teasers fill their dice bar with these: a
        // rounded start and end and a middle stretched between them, which
        // join into one seamless bar (each a cut of the same rounded fill).
        {"events/boardgame-treasurehunt/fillbar_start", 12, 24, fillBarPart(0)},
        {"events/boardgame-treasurehunt/fillbar_middle", 12, 24, fillBarPart(1)},
        {"events/boardgame-treasurehunt/fillbar_end", 12, 24, fillBarPart(2)},
        {"games/lock_back2_icon", 52, 64, padlock(kGold, kGold, true, false)},
        {"games/lock_backlock_icon", 52, 64, padlock(rgb(180, 120, 30), rgb(120, 70, 10), false, true)},
        {"games/lock_back1_icon", 52, 64, padlock(rgb(255, 215, 90), rgb(200, 130, 20), false, true)},
        {"games/lock_overlay", 120, 120,
         [](Group& g, double w, double h) {
             // A soft gleam under the padlock, clear of the name above it.
             auto gleam = engine::Ellipse::create(&g, w / 2, h * 0.72, w * 0.5, h * 0.14);
             gleam->setFill(engine::RadialGradient{rgb(255, 255, 255, 0.25), rgb(255, 255, 255, 0)});
         }},
        {"games/lock_check", 40, 40, labelled(disc(rgb(90, 220, 90), rgb(20, 140, 40), kWhite), "+", kWhite, 0.6)},
        {"mainbar-v3/generic_notification", 48, 48, disc(rgb(255, 90, 90), rgb(190, 20, 30), kWhite)},
        {"mainbar-v3/generic_notification_green", 48, 48, disc(rgb(90, 220, 90), rgb(20, 140, 40), kWhite)},
        // the pager dots under a swipeable teaser display
        {"common/bread_full", 20, 20, disc(kWhite, rgb(200, 190, 220), kGold)},
        {"common/bread_empty", 20, 20, disc(rgb(70, 40, 100), rgb(40, 20, 60), rgb(200, 190, 220))},
        {"common/avatar_premium_badge", 24, 24, labelled(disc(kGold, rgb(200, 130, 20), kWhite), "P", kWhite, 0.6)},
        {"levelup/chainparticle", 38, 38, light},
        {"levelup/chainparticle2", 48, 48, light},
        // game icons
        {"games/game_empty", 220, 220, emptyGame},
        // The icon's picture stands high in this frame and a VIP game may take
        // the list's lower line: the ring keeps close under the picture, so
        // its lower edge stays above the bottom bar.
        {"vip/vip_gameframe", 207, 207, [](Group& g, double w, double h) {
             auto r = engine::RoundedRect::create(&g, w / 2, (h - 12) / 2, w - 8, h - 20, 14);
             r->setFillColor(0, 0, 0, 0);
             r->setStroke(kGold, 8);
         }},
        {"lobby/premium_badge", 56, 56, labelled(disc(kGold, rgb(200, 130, 20), kWhite), "P", kWhite, 0.55)},
        {"lobby/badge_freespin", 56, 56, labelled(disc(rgb(140, 200, 40), rgb(60, 130, 10), kWhite), "FS", kWhite)},
        // One picture for every language: a sparkling star on the red disc, not a word.
        {"games/new_badge", 56, 56, [](Group& g, double w, double h) {
             disc(rgb(255, 90, 90), rgb(190, 20, 30), kWhite)(g, w, h);
             polygon(g, starPoints(w / 2, h / 2 + 1, w * 0.3, w * 0.13))->setFill(kWhite);
         }},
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
        // Small enough that, at its corner of the thumbnail, it stays above the
        // game's name.
        {"slot-release/badge_de", 40, 40, labelled(disc(rgb(255, 90, 90), rgb(190, 20, 30), kWhite), "NEU", kWhite, 0.32)},
        {"slot-release/badge_en", 40, 40, labelled(disc(rgb(255, 90, 90), rgb(190, 20, 30), kWhite), "NEW", kWhite, 0.32)},
        {"slot-release/div_vertical", 4, 220, divider},
        {"slot-release/div_horizontal", 140, 4, divider},
        // The jackpot plates stay inside their icon's 103.5 units, clear of
        // the neighbouring icon's plate. A chip at either end says that the
        // amount between them is chips; the themes fit the text between them.
        {"jackpot-v2/jp_single_lobby/bg_jackpot", 200, 40,
         withEndChips(plate(rgb(150, 40, 130), rgb(80, 10, 70), kGold, 18), 9, 0.6)},
        {"jackpot-v2/jp_single_lobby/light", 40, 40, light},
        {"lobby-v2/lobby_game_div", 4, 360, divider},
        // jackpot icons
        {"jackpot-v2/jp_single_lobby/jackpot_single_joker", 200, 40,
         withEndChips(plate(rgb(40, 160, 90), rgb(10, 90, 40), kGold, 18), 9, 0.6)},
        // Behind the design's 190-unit thumbnail, framing it.
        {"jackpot/jackpot_thumbnail", 420, 420, frame},
        {"jackpot/light_pink", 40, 40, light},
        {"jackpot/light_gold", 40, 40, light},
        {"jackpot/light_red", 40, 40, light},
        {"jackpot/light_blue", 40, 40, light},
        {"jackpot/jackpot_badge", 64, 64, withEmblem(disc(kGold, rgb(200, 130, 20), kWhite), Emblem::Crown, 0.3)},
        {"vip/vip_jp_frame", 320, 320, frame},
        // Chips at its ends, as on the single jackpot plates.
        {"vip/vip_jp_box", 260, 48, withEndChips(plate(rgb(30, 10, 50), rgb(10, 0, 20), kGold, 16), 12, 0.58)},
        {"vip/vip_jp_light1", 40, 40, light},
        {"vip/vip_jp_light2", 40, 40, light},
        {"vip/vip_jp_light3", 40, 40, light},
        {"jackpot/triple_jackpot_bottom", 220, 410, plate(rgb(90, 30, 120), rgb(40, 10, 60), kGold, 20)},
        {"jackpot/light_01", 30, 30, light},
        {"jackpot/light_02", 30, 30, light},
        // Wider than the title's 100 points, so its letters keep off the frame,
        // and narrower than the tower, so it does not run over the tower's sides;
        // low enough to leave the play badge room above the tower's foot.
        {"lobby/prizepot_display", 212, 80, plate(rgb(20, 20, 24), rgb(0, 0, 0), kGold, 14)},
        {"lobby/prizepot_lights_01", 212, 80, [](Group& g, double w, double h) {
             auto r = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, 14);
             r->setFillColor(0, 0, 0, 0);
             r->setStroke(rgb(255, 240, 160), 3);
         }},
        {"lobby/prizepot_lights_02", 212, 80, [](Group& g, double w, double h) {
             auto r = engine::RoundedRect::create(&g, w / 2, h / 2, w - 14, h - 14, 10);
             r->setFillColor(0, 0, 0, 0);
             r->setStroke(rgb(255, 160, 60), 3);
         }},
        {"lobby/play_btn", 100, 44, labelled(plate(rgb(90, 220, 90), rgb(20, 140, 40), kWhite, 20), "SPIELEN", kWhite, 0.5)},
        // A chip at either end of each of the three rows (26, 70 and 112
        // down), so every amount reads as chips; they stand clear of the
        // rows' texts, which keep to the middle, and outside the highlights.
        {"jackpot-v2/jp_tower_lobby/jp_display_tower", 210, 140,
         [](Group& g, double w, double h) {
             plate(rgb(150, 40, 130), rgb(80, 10, 70), kGold, 16)(g, w, h);
             for (const double y : {26.0, 70.0, 112.0}) withEndChips(nullptr, 7, 0.5, 0.5, 22)(g, w, y * 2);
         }},
        // The tower's row highlights light the row's edge, not its middle:
        // the white amounts stand right on them and stay readable as the wave passes.
        // They end short of the display's chips, which stand at the rows' ends.
        {"jackpot-v2/jp_tower_lobby/highlight_tower1", 154, 36, towerRowLight},
        {"jackpot-v2/jp_tower_lobby/highlight_tower2", 150, 36, towerRowLight},
        {"jackpot-v2/jp_tower_lobby/highlight_tower3", 146, 36, towerRowLight},
        // As large as the views expect: they show it at half to two thirds of its size beside the amounts.
        {"common-v2/ico_chip", 40, 40, casinoChip},
        // list entries, as large as a game thumbnail shows beside them
        {"vip/vip_slot_lobbyicon", 176, 176, labelled(plate(rgb(60, 20, 90), rgb(20, 6, 36), kGold, 24), "VIP", kGold)},
        // A tile in the games' own colours with a round back button on it,
        // so it reads as a control among the games rather than an empty box.
        {"lobby/slot_backicon", 176, 176, [](Group& g, double w, double h) {
             plate(rgb(70, 110, 220), rgb(110, 40, 170), kWhite, 24)(g, w, h);
             auto button = Group::create(&g);
             button->setPosition(w / 2 - 50, h / 2 - 50);
             labelled(disc(rgb(150, 60, 190), rgb(70, 20, 110), kGold), "<", kWhite, 0.55)(*button, 100, 100);
         }},
        {"lobby-v2/div_favorite_slots_de", 60, 200, favouritesDivider},
        {"lobby-v2/div_favorite_slots_en", 60, 200, favouritesDivider},
    };
    return list;
}

// The content server's pictures: path under app_production, size in pixels
// and the label drawn on it. Later features add their rows here.
// The games' thumbnails are 110 square, the size the lobby asks for, so a
// game drawn at its natural size matches one drawn at the asked size.
struct ContentPicture {
    std::string path;
    int width, height;
    std::string label;
    // Drawn at this many times its size, looking the same: for a picture the
    // app always asks for at width x height, so it stays sharp on screen.
    int share = 1;
};
const std::vector<ContentPicture> kContentPictures = {
    {"games-live/book-of-glimmer/thumbnail.png", 110, 110, "Book of Glimmer"},
    {"games-live/fruit-parade/thumbnail.png", 110, 110, "Fruit Parade"},
    {"games-live/lucky-sevens/thumbnail.png", 110, 110, "Lucky Sevens"},
    {"games-live/opal-palace/thumbnail.png", 110, 110, "Opal Palace"},
    {"games-live/crown-jewels/thumbnail.png", 110, 110, "Crown Jewels"},
    // The tower game's plain thumbnail, as the minimum-bet window shows it.
    {"games-live/crown-prize/thumbnail.png", 110, 110, "Crown Prize"},
    // A game's background, as the new-record window shows it.
    {"games-live/book-of-glimmer/bg.png", 570, 360, "Book of Glimmer", 2},
    {"games-live/fruit-parade/bg.png", 570, 360, "Fruit Parade", 2},
    {"games-live/lucky-sevens/slotnado_popup_en.png", 380, 220, "Lucky Sevens unlocked"},
    {"games-live/lucky-sevens/slotnado_popup_de.png", 380, 220, "Lucky Sevens freigeschaltet"},
    {"games-live/fruit-parade/slotnado_popup_en.png", 380, 220, "Fruit Parade unlocked"},
    {"games-live/fruit-parade/slotnado_popup_de.png", 380, 220, "Fruit Parade freigeschaltet"},
    {"games-live/crown-prize/jackpot_tower.png", 220, 410, "Crown Prize"},
    {"games-live/opal-palace/thumbnail.png", 110, 110, "Opal Palace"},
    {"games-live/sapphire-vault/thumbnail.png", 110, 110, "Sapphire Vault"},
    {"events/deal-or-no-deal/lobbyteaser.png", 109, 200, "Koffer-Deal"},
    {"events/locked-game/lobbyteaser.png", 109, 200, "Gesperrt"},
    // Teasers that sort the games list.
    {"events/filter-jackpots/lobbyteaser.png", 109, 200, "Jackpots"},
    {"events/filter-new/lobbyteaser.png", 109, 200, "Neue Spiele"},
    {"events/filter-last/lobbyteaser.png", 109, 200, "Zuletzt"},
    {"events/roadtovegas/lobbyteaser.png", 109, 200, "Ab nach Vegas"},
    {"events/summer-festival/lobbyteaser.png", 109, 200, "Sommerfest"},
    {"events/spin-masters/lobbyteaser.png", 109, 200, "Dreh-Meister"},
    {"events/spin-cup/lobbyteaser.png", 109, 200, "Dreh-Pokal"},
    {"events/slot-release/lobbyteaser.png", 109, 200, "Neue Slots"},
    {"events/booster-shop/lobbyteaser.png", 109, 200, "Booster-Shop"},
    // Broken in two: one line would shrink its letters until they blur apart.
    {"events/daily-challenges/lobbyteaser.png", 109, 200, "Heraus-\nforderungen"},
    {"events/journey/lobbyteaser.png", 109, 200, "Ab nach Vegas"},
    {"dynamic/dailychallenges-reel-icons/ico_chips_big.png", 112, 112, "Chips XL"},
    {"dynamic/dailychallenges-reel-icons/ico_chips_medium.png", 112, 112, "Chips M"},
    {"dynamic/dailychallenges-reel-icons/ico_chips_small.png", 112, 112, "Chips S"},
    {"dynamic/dailychallenges-reel-icons/ico_level_turbo.png", 112, 112, "Turbo"},
    {"dynamic/dailychallenges-reel-icons/ico_payment_multi.png", 112, 112, "x2"},
    {"dynamic/dailychallenges-reel-icons/ico_premium.png", 112, 112, "VIP"},
    {"dynamic/dailychallenges-reel-icons/ico_unknown.png", 112, 112, "?"},
    // The releases' help: a header plate above the list, which starts 52 from
    // the top, and a backdrop that leaves the list's middle to the releases.
    {"events/slot-release/header.png", 260, 40, "Neue Slots"},
    // The live label's pill keeps to its lower half: the list lays its rule
    // 5 above the label's middle, and the rule then runs above the pill.
    {"events/slot-release/txt_live.png", 80, 44, "LIVE"},
    {"events/slot-release-help/infolayer/bg.png", 568, 320, ""},
    // The help's own closing button, for a help record with "custom_button".
    {"events/slot-release-help/infolayer/button.png", 160, 44, "OK"},
    // The treasure path's teasers carry words, so they are served per language.
    {"events/ftue/locked/lobbyteaser_de.png", 109, 200, "Gesperrt"},
    {"events/ftue/locked/lobbyteaser_en.png", 109, 200, "Locked"},
    {"events/ftue/timer/lobbyteaser_de.png", 109, 200, "Schatzpfad"},
    {"events/ftue/timer/lobbyteaser_en.png", 109, 200, "Treasure Path"},
    {"events/ftue/time_end2/lobbyteaser_de.png", 109, 200, "Zeit abgelaufen"},
    {"events/ftue/time_end2/lobbyteaser_en.png", 109, 200, "Time is up"},
    {"events/ftue/lobbyteaser/locked/lobbyteaser_de.png", 109, 200, "Gesperrt"},
    {"events/ftue/lobbyteaser/locked/lobbyteaser_en.png", 109, 200, "Locked"},
    {"events/ftue/lobbyteaser/timer/lobbyteaser_de.png", 109, 200, "Schatzpfad"},
    {"events/ftue/lobbyteaser/timer/lobbyteaser_en.png", 109, 200, "Treasure Path"},
    {"events/ftue/lobbyteaser/time_end/lobbyteaser_de.png", 109, 200, "Zeit abgelaufen"},
    {"events/ftue/lobbyteaser/time_end/lobbyteaser_en.png", 109, 200, "Time is up"},
    {"events/premiumshop/lobbyteaser.png", 109, 200, "Trophäen-Shop"},
    {"events/spin-cup-shop/lobbyteaser.png", 109, 200, "Spin-Cup-Trophäen"},
    // the account's e-mail teasers: register, add an address, activate it
    {"events/email-registration/lobbyteaser.png", 109, 200, "Jetzt registrieren"},
    {"events/email-social/lobbyteaser.png", 109, 200, "E-Mail eintragen"},
    {"events/email-resend/lobbyteaser.png", 109, 200, "E-Mail bestätigen"},
    // a lobby teaser that opens a web page over the lobby
    {"events/page-layer/lobbyteaser.png", 109, 200, "Live-Ziehung"},
    // the carnival collection's games offer
    {"events/carnival2019-offer/lobbyteaser.png", 109, 200, "Karnevalsspiele"},
    {"events/lucky-streak/ingame/bg.png", 136, 300, "Lucky Streak"},
    // the jackpot journey beside the slot
    {"events/jackpot-journey/ingame/bg.png", 136, 300, "Journey"},
    {"games-live/glimmer-tower/thumbnail.png", 110, 110, "Glimmer Tower"},
    // the level goal beside the slot
    {"events/level-vezevid-x10/ingame/logo/logo.png", 100, 44, "Levelziel"},
    {"events/level-vezevid-x10/ingame/bg_count.png", 100, 36, ""},
    {"events/level-vezevid-x10/ingame/btn_info.png", 30, 30, "i"},
    {"events/level-vezevid-x10/ingame/bar_fill.png", 90, 14, ""},
    {"events/level-vezevid-x10/ingame/bar_mask.png", 180, 28, ""},
    {"events/level-vezevid-x10/ingame/icon_nextlevel.png", 50, 50, ""},
    // Small enough that the column of badges, stacked closer and smaller
    // towards the top, keeps each badge clear of the next.
    {"events/level-vezevid-x10/ingame/icon_star_1.png", 30, 30, ""},
    {"events/level-vezevid-x10/ingame/icon_star_2.png", 30, 30, ""},
    // the personal-jackpot leaderboard beside the slot
    {"events/pjp-league/ingame/bg.png", 136, 300, ""},
    {"events/collect-event/ingame/bg.png", 136, 300, ""},
    {"events/collect-event/ingame/logo/logo.png", 100, 70, "Sammeln"},
    // Small enough to keep inside the card, clear of its rim.
    {"events/collect-event/ingame/bg_info_btn.png", 28, 28, "i"},
    {"events/collect-event/ingame/quest_bg.png", 100, 50, ""},
    {"events/collect-event/ingame/bar_bg.png", 40, 120, ""},
    {"events/collect-event/ingame/bar_fill.png", 30, 110, ""},
    {"events/collect-event/ingame/bar_fill_end.png", 30, 10, ""},
    {"events/collect-event/ingame/bar_reflection.png", 30, 110, ""},
    {"events/collect-event/ingame/bar_mask.png", 80, 240, ""},
    {"events/collect-event/ingame/bg_board_glow.png", 60, 140, ""},
    {"events/collect-event/mainbar/btn_info.png", 22, 22, "i"},
    {"events/collect-event/mainbar/logo.png", 26, 26, "C"},
    // the biggest winner's top-bar strip, which opens its banner over a slot;
    // its logo names it, and the strip's middle carries the ladder's count
    {"events/big-winner/mainbar/bg.png", 160, 40, ""},
    {"events/big-winner/mainbar/btn_info.png", 22, 22, "i"},
    // the slot race's top-bar strip; the top-bar strips are drawn at the
    // size of the bar's teaser window
    {"events/slot-race/mainbar/bg.png", 160, 40, ""},
    {"events/slot-race/mainbar/btn_info.png", 22, 22, "i"},
    {"events/spin-goal/mainbar/bg.png", 160, 40, ""},
    {"events/spin-goal/mainbar/btn_info.png", 22, 22, "i"},
    // the top-bar strips of the rapid rounds, the risky bar and the spin points
    {"events/rapidrounds/mainbar/bg.png", 160, 40, ""},
    {"events/rapidrounds/mainbar/btn_info.png", 22, 22, "i"},
    {"events/risky-bar/mainbar/bg.png", 160, 40, ""},
    {"events/risky-bar/mainbar/btn_info.png", 22, 22, "i"},
    {"events/spinpoints/mainbar/bg.png", 160, 40, ""},
    {"events/spinpoints/mainbar/btn_info.png", 22, 22, "i"},
    {"events/spinpoints-rapidrounds/mainbar/bg.png", 160, 40, ""},
    {"events/spinpoints-rapidrounds/mainbar/btn_info.png", 22, 22, "i"},
    // the carnival scrapbook's top-bar strip (its groups' symbols are the
    // album's stickers, drawn with the scrapbook's pictures)
    {"events/carnival2019/mainbar/bg.png", 160, 40, ""},
    {"events/carnival2019/mainbar/btn_info.png", 22, 22, "i"},
};

}  // namespace

// The coin rain falls in a glass chute in the tower's upper half: 70 units
// wide, from behind the name plate at the tower's top to 24 units below the
// centre, where the amounts' display begins, so the chips land at 30 behind
// the display. The mask is drawn at four times the tower's units.
constexpr double kChuteWidth = 70, kChuteTop = 40, kChuteEnd = 24, kChuteCorner = 10;
// The name plate crowns the tower, below the corner badge's reach, so the
// chips come out from under it and fall the whole length of the chute.
constexpr double kPlateCentre = 47, kPlateHeight = 30;

void towerMask(Group& g, double w, double h) {
    constexpr double kUnit = 4;
    box(g, w / 2, h / 2, w, h, Color{0, 0, 0, 1});
    const double top = kChuteTop * kUnit, bottom = h / 2 + kChuteEnd * kUnit;
    // Rounded as the glass is, so no falling chip shows past its corners,
    // and as wide as the glass inside its rim, so a chip at the side is cut
    // behind the rim rather than lying over it.
    engine::RoundedRect::create(&g, w / 2, (top + bottom) / 2, (kChuteWidth - 3) * kUnit, bottom - top, kChuteCorner * kUnit)
        ->setFill(kWhite);
}

// The tower's foreground: a gold arch, the glass of the chute the chips fall
// in, and the game's name, which the falling chips pass behind.
std::function<void(Group&, double, double)> towerFront(const std::string& name) {
    return [name](Group& g, double w, double h) {
        // Its corners follow the plate's behind it (corner 16 on a 3 wide
        // ring), so the plate's rim does not show outside the arch.
        auto arch = engine::RoundedRect::create(&g, w / 2, h / 2, w - 6, h - 6, 15);
        arch->setFillColor(0, 0, 0, 0);
        arch->setStroke(kGold, 6);
        const double top = kChuteTop, bottom = h / 2 + kChuteEnd;
        auto glass = engine::RoundedRect::create(&g, w / 2, (top + bottom) / 2, kChuteWidth, bottom - top, kChuteCorner);
        glass->setFillColor(1, 1, 1, 0.12);
        glass->setStroke(kGold, 2);
        // The name stands on a plate of its own, so the chute's lines behind
        // it do not cross its letters.
        auto plate = engine::RoundedRect::create(&g, w / 2, kPlateCentre, w - 18, kPlateHeight, 8);
        plate->setFillColor(0.16, 0.05, 0.3, 1);
        plate->setStroke(kGold, 2);
        fitWidth(*letter(g, name, w / 2, kPlateCentre, kPlateHeight * 0.7, kWhite), w - 30);
    };
}

// The tower's background: the lobby's plate with the chute's dark inside, on
// whose floor a heap of chips already lies, so the chute between two rains
// shows the chips it gathered rather than an empty pane.
void towerBack(Group& g, double w, double h) {
    plate(rgb(40, 120, 220), rgb(120, 30, 160), kWhite, 16)(g, w, h);
    const double top = kChuteTop, bottom = h / 2 + kChuteEnd;
    engine::RoundedRect::create(&g, w / 2, (top + bottom) / 2, kChuteWidth, bottom - top, kChuteCorner)
        ->setFill(engine::LinearGradient{rgb(30, 15, 70), rgb(70, 30, 120)});
    // The heap keeps inside the chute's rounded floor corners,
    // so no chip lies across the glass's rim.
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i <= 4 - row; ++i) {
            const double x = w / 2 + (i - (4 - row) / 2.0) * 12, y = bottom - 7 - row * 6;
            auto chip = engine::Ellipse::create(&g, x, y, 13, 7);
            chip->setFill(engine::LinearGradient{rgb(255, 225, 110), kDeepGold});
            chip->setStroke(rgb(150, 100, 20), 1);
        }
    }
}

// The games list's masks: shown all over but for the two ends, which fade
// out, so a game cut at the list's edge fades into the lobby instead of
// ending in a hard line beside the side menu or the teasers. `lead` is the
// left ramp's share of the width: no wider than the gap before the first
// game, which the list at its start shows whole.
void listFade(Group& g, double w, double h, double lead) {
    // The right ramp ends a little before the frame's end, which lies under
    // the side menu's rim, so a game cut there has faded out before the rim
    // rather than running under it; it starts past the last column the list
    // at its start shows whole.
    const double fade = w * 0.045, under = w * 0.012;
    // An opaque ground under the ramps' steps, so the picture stays opaque
    // and is read by its greys.
    box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
    const double lit = w - fade - under - lead * w;
    box(g, lead * w + lit / 2, h / 2, lit, h, kWhite);
    // The left ramp eases in (the cube of the way across), so a game
    // scrolled off beside the carousel stays all but gone over most of the
    // gap and comes up only near where the first game stands at rest.
    constexpr int kSteps = 8;
    const auto grey = [](double t) {
        const double v = t * t * t;
        return engine::Color{v, v, v, 1};
    };
    const double step = lead * w / kSteps;
    for (int i = 0; i < kSteps; ++i)
        box(g, step * (i + 0.5), h / 2, step + 0.5, h,
            engine::LinearGradient{grey(double(i) / kSteps), grey(double(i + 1) / kSteps),
                                   engine::GradientDirection::Right});
    box(g, w - under - fade / 2, h / 2, fade, h,
        engine::LinearGradient{kWhite, engine::Color{0, 0, 0, 1}, engine::GradientDirection::Right});
    box(g, w - under / 2, h / 2, under, h, engine::Color{0, 0, 0, 1});
}

bool drawLobbyArtwork(const std::filesystem::path& res) {
    return drawAll(res, pictures()) &&
           drawAll(res.parent_path() / "masks" / "jackpot-v2", {{"bg_tower_mask", 480, 920, towerMask}}) &&
           drawAll(res.parent_path() / "masks" / "lobby",
                   // The whole-width list starts a few units in; beside the
                   // carousel the first game stands further in, so a game scrolled
                   // to the left fades out before the carousel (the list sets
                   // this mask so its ramp spans that gap, from the ramp's share).
                   {{"gameslist_fade", 1000, 400, [](Group& g, double w, double h) { listFade(g, w, h, 0.012); }},
                    {"gameslist_fade_carousel", 1000, 400,
                     [](Group& g, double w, double h) { listFade(g, w, h, GamesList::kCarouselFadeLead); }}}) &&
           // The app's own copy of one game's thumbnail, shown until the
           // content server's arrives.
           drawAll(res.parent_path() / "games" / "book-of-glimmer",
                   {{"thumbnail@2x", 220, 220,
                     labelled(plate(rgb(40, 170, 90), rgb(10, 90, 40), kWhite, 24), "BOOK", kWhite, 0.3)}});
}

// A player's face on a plate of their own colour: each picture has its own
// hair and shirt, so players tell apart without a number on the picture,
// which beside a list's ranks would read as a rank of its own.
void avatar(Group& g, double w, double h, int n) {
    const Color tint = rgb(60 + (n * 53) % 180, 60 + (n * 97) % 180, 60 + (n * 31) % 180);
    static const Color hairs[] = {rgb(60, 35, 20), rgb(230, 190, 90), rgb(20, 20, 25), rgb(170, 70, 30), rgb(120, 120, 130),
                                  rgb(90, 50, 120)};
    static const Color shirts[] = {rgb(230, 70, 80), rgb(60, 150, 230), rgb(70, 180, 90), rgb(250, 190, 50), rgb(150, 80, 200)};
    const Color hair = hairs[n % 6], shirt = shirts[n % 5];
    box(g, w / 2, h / 2, w, h, engine::LinearGradient{tint, rgb(20, 20, 40)});
    engine::Ellipse::create(&g, w / 2, h * 0.92, w * 0.7, h * 0.5)->setFill(shirt);
    // Long hair falls behind the face; short hair is a cap on top of it.
    const bool longHair = n % 2 == 0;
    if (longHair) engine::Ellipse::create(&g, w / 2, h * 0.46, h * 0.5, h * 0.5)->setFill(hair);
    engine::Circle::create(&g, w / 2, h * 0.4, h * 0.2)->setFillColor(1, 0.9, 0.8);
    engine::Ellipse::create(&g, w / 2, h * 0.25, h * 0.38, h * 0.16)->setFill(hair);
    for (const double side : {-1.0, 1.0}) engine::Circle::create(&g, w / 2 + side * h * 0.07, h * 0.41, h * 0.022)->setFill(rgb(40, 25, 15));
    strokes(g, {{w / 2 - h * 0.06, h * 0.48}, {w / 2, h * 0.51}, {w / 2 + h * 0.06, h * 0.48}}, rgb(170, 60, 60), 2);
}

// A leaderboard's header: the event's name large across a glowing band,
// a gold cup on either side of it.
static void leaderboardSplash(Group& g, double w, double h, const std::string& name) {
    plate(rgb(40, 120, 220), rgb(120, 30, 160), kWhite, 16)(g, w, h);
    auto glow = engine::Ellipse::create(&g, w / 2, h / 2, w * 0.6, h * 0.9);
    glow->setFill(engine::RadialGradient{rgb(255, 230, 150, 0.55), rgb(255, 230, 150, 0)});
    for (const double x : {0.22, 0.78}) {
        const double cx = w * x, cy = h * 0.45, r = h * 0.25;
        auto cup = polygon(g, {{cx - r, cy - r}, {cx + r, cy - r}, {cx + r * 0.45, cy + r * 0.5}, {cx - r * 0.45, cy + r * 0.5}});
        cup->setFill(engine::LinearGradient{rgb(255, 240, 150), kDeepGold});
        cup->setStroke(rgb(120, 60, 0), 2);
        box(g, cx, cy + r * 0.8, r * 0.25, r * 0.6, kDeepGold);
        box(g, cx, cy + r * 1.15, r * 1.1, r * 0.22, kGold);
    }
    fitWidth(*letter(g, name, w / 2, h / 2, h * 0.4, kWhite), w * 0.4);
}

// A side card's folded flag: the card's plate with its event's emblem.
static void eventFlag(Group& g, double w, double h, Emblem kind) {
    plate(rgb(40, 120, 220), rgb(120, 30, 160), kWhite, 8)(g, w, h);
    emblem(g, kind, w / 2, h / 2, w * 0.36);
}

// A top-bar strip's emblem on a round coin, as the strip's other round
// logos stand, so no square plate sits in the round-ended strip.
static void stripCoin(Group& g, double w, double h, Emblem kind) {
    disc(rgb(120, 60, 200), rgb(50, 15, 100), kGold)(g, w, h);
    emblem(g, kind, w / 2, h / 2, w * 0.3);
}

// A mask with two eye holes and a feather on a violet disc.
static void carnivalMask(Group& g, double w, double h) {
    auto disc = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 1.5);
    disc->setFill(engine::LinearGradient{rgb(150, 60, 200), rgb(70, 20, 120)});
    disc->setStroke(kWhite, 1.5);
    auto mask = polygon(g, {{w * 0.14, h * 0.42}, {w * 0.3, h * 0.34}, {w * 0.5, h * 0.42}, {w * 0.7, h * 0.34},
                            {w * 0.86, h * 0.42}, {w * 0.8, h * 0.62}, {w * 0.6, h * 0.66}, {w * 0.5, h * 0.58},
                            {w * 0.4, h * 0.66}, {w * 0.2, h * 0.62}});
    mask->setFill(engine::LinearGradient{rgb(255, 230, 110), kDeepGold});
    for (const double x : {0.33, 0.67}) engine::Ellipse::create(&g, w * x, h * 0.5, w * 0.16, h * 0.09)->setFill(rgb(70, 20, 120));
    auto feather = polygon(g, {{w * 0.72, h * 0.36}, {w * 0.66, h * 0.14}, {w * 0.8, h * 0.3}});
    feather->setFill(rgb(240, 80, 150));
}

// A saguaro: a trunk and two raised arms; the second kind raises its arms
// the other way round, so that two of them side by side differ.
Paint desertCactus(bool mirrored) {
    return [mirrored](Group& g, double w, double h) {
        const Color green = rgb(70, 160, 70), deep = rgb(30, 100, 40);
        const auto fill = engine::LinearGradient{green, deep, engine::GradientDirection::Right};
        auto limb = [&](double cx, double cy, double lw, double lh) {
            auto part = engine::RoundedRect::create(&g, mirrored ? w - cx : cx, cy, lw, lh, lw / 2);
            part->setFill(fill);
            part->setStroke(rgb(20, 70, 30), 0.8);
        };
        limb(w * 0.2, h * 0.42, w * 0.2, h * 0.34);
        limb(w * 0.3, h * 0.56, w * 0.3, h * 0.1);
        limb(w * 0.8, h * 0.32, w * 0.2, h * 0.3);
        limb(w * 0.7, h * 0.45, w * 0.3, h * 0.1);
        limb(w * 0.5, h * 0.52, w * 0.32, h * 0.92);
        box(g, w / 2, h - 1, w * 0.7, 2, rgb(200, 160, 90));
    };
}

// A bleached skull with its horns and two dark eye holes.
void cattleSkull(Group& g, double w, double h) {
    const Color bone = rgb(245, 235, 210), shade = rgb(190, 170, 140);
    for (const double side : {-1.0, 1.0}) {
        auto horn = polygon(g, {{w / 2 + side * w * 0.14, h * 0.28}, {w / 2 + side * w * 0.48, h * 0.08},
                                {w / 2 + side * w * 0.42, h * 0.3}, {w / 2 + side * w * 0.16, h * 0.46}});
        horn->setFill(engine::LinearGradient{bone, shade});
    }
    auto head = engine::Ellipse::create(&g, w / 2, h * 0.42, w * 0.42, h * 0.6);
    head->setFill(engine::LinearGradient{bone, shade});
    head->setStroke(rgb(140, 120, 90), 0.8);
    auto snout = engine::RoundedRect::create(&g, w / 2, h * 0.76, w * 0.24, h * 0.38, w * 0.1);
    snout->setFill(engine::LinearGradient{bone, shade});
    for (const double side : {-1.0, 1.0}) {
        engine::Ellipse::create(&g, w / 2 + side * w * 0.09, h * 0.4, w * 0.1, h * 0.2)->setFill(rgb(60, 40, 30));
    }
}

// A dark bird gliding with its wings spread and its bare pink head forward.
void vulture(Group& g, double w, double h) {
    const Color feather = rgb(70, 55, 50), deep = rgb(30, 22, 20);
    auto wings = polygon(g, {{w * 0.02, h * 0.3}, {w * 0.35, h * 0.42}, {w * 0.5, h * 0.35}, {w * 0.65, h * 0.42},
                             {w * 0.98, h * 0.3}, {w * 0.7, h * 0.62}, {w * 0.5, h * 0.55}, {w * 0.3, h * 0.62}});
    wings->setFill(engine::LinearGradient{feather, deep});
    auto body = engine::Ellipse::create(&g, w / 2, h * 0.56, w * 0.24, h * 0.5);
    body->setFill(engine::LinearGradient{feather, deep});
    engine::Circle::create(&g, w / 2, h * 0.3, h * 0.14)->setFill(rgb(230, 140, 140));
    polygon(g, {{w * 0.47, h * 0.36}, {w * 0.53, h * 0.36}, {w * 0.5, h * 0.48}})->setFill(rgb(240, 200, 90));
}

// The band at a lobby teaser's foot where the app writes an event's
// countdown (its text stands 4 units above the picture's bottom edge).
constexpr double kCountdownFoot = 20;

bool drawContentArtwork(const std::filesystem::path& folder) {
    bool ok = true;
    for (const auto& picture : kContentPictures) {
        const int share = picture.share;
        ok &= draw(folder / picture.path, picture.width * share, picture.height * share, [&](Group& outer) {
            auto scaled = Group::create(&outer);
            scaled->setScale(share, share);
            Group& g = *scaled;
            const double w = picture.width, h = picture.height;
            // The trophy shop's teaser carries the shop's countdown along its
            // foot: its plate ends above that band, so no rim runs through
            // the digits.
            const bool countdownFoot = picture.path == "events/premiumshop/lobbyteaser.png";
            // A lobby teaser fills the frame's window, whose corners are
            // barely rounded: a rounder plate would leave the window's black
            // in its corners.
            const bool teaser = picture.path.find("/lobbyteaser") != std::string::npos;
            const double clearTop = picture.path == "events/slot-release/txt_live.png" ? h / 2 : 0;
            // A side bar panel's backdrop shows only its right part beside the slot.
            const double plateLeft = picture.path.ends_with("/ingame/bg.png") ? w - kSideBarShownWidth : 0;
            auto plated = Group::create(&g);
            plated->setPosition(plateLeft, clearTop);
            plate(rgb(40, 120, 220), rgb(120, 30, 160), kWhite, teaser ? 4 : 16)(
                *plated, w - plateLeft, (countdownFoot ? h - kCountdownFoot : h) - clearTop);
            // A side card's logo carries the card's info button on its upper
            // right corner: its word keeps to the left of it.
            const bool underInfo = picture.path.find("/ingame/logo/") != std::string::npos;
            // A tall logo has room for its word under the button: there it
            // stands centred.
            const bool belowInfo = underInfo && h >= 60;
            // A small picture (a flag, a button), the side cards' short
            // plates and their logos carry their word large enough to read.
            const bool small =
                w <= 40 || underInfo || (h <= 60 && picture.path.find("/ingame/") != std::string::npos);
            // A word plate (a header, a label, a help's own button) is its word.
            const bool wordPlate = (picture.path.starts_with("events/slot-release/") &&
                                    !picture.path.ends_with("/lobbyteaser.png")) ||
                                   picture.path.ends_with("/infolayer/button.png");
            const double size = wordPlate ? (h - clearTop) * 0.5 : small ? std::min(w * 0.45, h * 0.4) : h * 0.12;
            // A game's thumbnail names its game in the band under its top:
            // the amount plate of a jackpot icon and a "new" badge take the
            // top, a lock badge the middle and, on a small icon, the bottom.
            const bool thumbnail = picture.path.ends_with("/thumbnail.png");
            // A prize pot's tower carries its prize and display over its
            // lower two thirds: the game's name stands in the top third.
            const bool tower = picture.path.ends_with("/jackpot_tower.png");
            // The trophy shop's teaser writes the trophy wallet right of its
            // middle, a little below it: a trophy stands left of it there
            // and the word keeps above.
            const bool trophyShop = picture.path == "events/premiumshop/lobbyteaser.png";
            if (trophyShop) {
                const double cx = w * 0.3, cy = h * 0.61, s = w * 0.08;
                polygon(g, {{cx - s, cy - s}, {cx + s, cy - s}, {cx + s * 0.6, cy + s * 0.3}, {cx + s * 0.2, cy + s * 0.5},
                            {cx + s * 0.2, cy + s * 0.9}, {cx + s * 0.6, cy + s * 1.2}, {cx - s * 0.6, cy + s * 1.2},
                            {cx - s * 0.2, cy + s * 0.9}, {cx - s * 0.2, cy + s * 0.5}, {cx - s * 0.6, cy + s * 0.3}})
                    ->setFill(engine::LinearGradient{rgb(255, 230, 120), rgb(210, 150, 30)});
            }
            // An unlocked game's announcement: its heading stands just above
            // the middle and a row of reels fills the lower left, across from
            // the play button that the window lays on the lower right, with
            // no wide empty band between them.
            const bool unlocked = picture.path.find("/slotnado_popup_") != std::string::npos;
            // A fruit game's reels show its fruit, not another game's sevens.
            const bool fruit = picture.path.starts_with("games-live/fruit-parade/");
            if (unlocked) {
                auto reels = Group::create(&g);
                reels->setPosition(w * 0.1, h * 0.66);
                slotReels(rgb(255, 240, 200), rgb(220, 190, 140), kGold, fruit)(*reels, w * 0.42, h * 0.26);
            }
            // A game's background is the game's own scene: a row of reels
            // across its lower two thirds under the game's name.
            const bool gameScene = picture.path.starts_with("games-live/") && picture.path.ends_with("/bg.png");
            if (gameScene) {
                auto reels = Group::create(&g);
                reels->setPosition(w * 0.14, h * 0.36);
                slotReels(rgb(255, 240, 200), rgb(220, 190, 140), kGold, fruit)(*reels, w * 0.72, h * 0.5);
            }
            // A daily slot's reel symbol is a picture of its prize: the
            // prize's emblem fills the top and its name sits along the foot.
            const bool reelIcon = picture.path.find("/dailychallenges-reel-icons/") != std::string::npos &&
                                  picture.label != "?";
            if (reelIcon) {
                const Emblem kind = picture.label.starts_with("Chips") ? Emblem::Coin
                                    : picture.label == "Turbo"         ? Emblem::ArrowUp
                                    : picture.label == "VIP"           ? Emblem::Crown
                                                                       : Emblem::Star;
                emblem(g, kind, w / 2, h * 0.4, w * 0.26);
            }
            const double y = thumbnail    ? h * 0.34
                             : tower      ? h * 0.2
                             : trophyShop ? h * 0.4
                             : unlocked   ? h * 0.44
                             : reelIcon   ? h * 0.8
                             : belowInfo  ? h * 0.62
                             : gameScene  ? h * 0.18
                             : clearTop > 0 ? (h + clearTop) / 2
                                          : h / 2;
            // A lobby teaser's word keeps a margin from the frame's ring.
            // Under an info button the word keeps a margin from the plate's
            // rounded left rim too.
            const double x = underInfo && !belowInfo ? w * 0.4 : (w + plateLeft) / 2;
            // A thumbnail's name keeps clear of its rounded rim and of the
            // badge on its upper right corner.
            const double most = belowInfo ? w * 0.64 : underInfo ? w * 0.56 : teaser ? w * 0.7 : thumbnail ? w * 0.78 : (w - plateLeft) * 0.9;
            auto word = letter(g, picture.label, x, y, size, kWhite);
            // A word too wide is set again at the size that fits rather than
            // squeezed: squeezed letters drift apart.
            if (word->width() > most) {
                const double fitting = size * most / word->width();
                word->removeSelf();
                word = letter(g, picture.label, x, y, fitting, kWhite);
            }
            word->setAlign(engine::TextAlign::Center);  // a label broken in two lines centres both
            fitWidth(*word, most);
        });
    }
    // One header for every locale (the teaser is not multilingual): it names
    // the event as the German lobby does.
    ok &= draw(folder / "events/spin-masters/leaderboard/leaderboard_splash.png", 1140, 160,
               [](Group& g) { leaderboardSplash(g, 1140, 160, "DREH-MEISTER"); });
    // The side cards' folded flags carry their event's emblem.
    for (const auto& [path, kind] : std::vector<std::pair<std::string, Emblem>>{
             {"events/revarevs-treasure/ingame/event_flag/event_flag.png", Emblem::Chest},
             {"events/lucky-streak/ingame/event_flag/event_flag.png", Emblem::Flame},
             {"events/jackpot-journey/ingame/event_flag/event_flag.png", Emblem::Compass},
             {"events/level-vezevid-x10/ingame/event_flag/event_flag.png", Emblem::Star},
             {"events/pjp-league/ingame/event_flag/event_flag.png", Emblem::Seven},
             {"events/collect-event/ingame/event_flag/event_flag.png", Emblem::Gift}}) {
        ok &= draw(folder / path, 30, 44, [kind](Group& g) { eventFlag(g, 30, 44, kind); });
    }
    // The spin goal's logo is an emblem, not a number: the count beside it
    // is the strip's only number.
    ok &= draw(folder / "events/spin-goal/mainbar/logo.png", 26, 26, [](Group& g) { stripCoin(g, 26, 26, Emblem::Star); });
    // The slot race's strip shows its cup as logo and a flag beside the
    // player's flag count, pictures rather than letters.
    ok &= draw(folder / "events/slot-race/mainbar/logo.png", 26, 26, [](Group& g) { stripCoin(g, 26, 26, Emblem::Trophy); });
    ok &= draw(folder / "events/slot-race/mainbar/icon.png", 22, 22, [](Group& g) { stripCoin(g, 22, 22, Emblem::Flag); });
    // The rapid rounds, the risky bar and the spin points show their event
    // by a picture on the logo's coin rather than by initials.
    for (const auto& [slug, kind] : std::vector<std::pair<std::string, Emblem>>{
             {"rapidrounds", Emblem::Flame},
             {"risky-bar", Emblem::Chart},
             {"spinpoints", Emblem::Star},
             {"spinpoints-rapidrounds", Emblem::Seven}}) {
        ok &= draw(folder / "events" / slug / "mainbar/logo.png", 26, 26, [kind](Group& g) { stripCoin(g, 26, 26, kind); });
    }
    // The carnival strip's logo: a carnival mask on its round plate, so the
    // strip names its event when it shows its ticket instead of a symbol.
    ok &= drawAll(folder / "events" / "carnival2019" / "mainbar", {{"logo", 26, 26, carnivalMask}});
    // A tower's name stands on its foreground, in front of the coin rain.
    ok &= drawAll(folder / "games-live" / "glimmer-tower",
                  {{"bg_tower", 120, 230, towerBack}, {"fg_tower", 120, 230, towerFront("Glimmer Tower")}});
    ok &= drawAll(folder / "games-live" / "crown-jewels",
                  {{"bg_tower", 120, 230, towerBack}, {"fg_tower", 120, 230, towerFront("Crown Jewels")}});
    // A season's own look: a wintry background behind every screen and the
    // season's word mark over the start screen's.
    ok &= drawAll(folder / "season-events" / "winterzauber",
                  {{"background", 700, 380,
                    [](Group& g, double w, double h) {
                        box(g, w / 2, h / 2, w, h, engine::LinearGradient{rgb(20, 40, 90), rgb(120, 170, 220)});
                        for (int i = 0; i < 60; ++i) {
                            const double x = std::fmod(i * 211.0, w), y = std::fmod(i * 97.0 + i * i * 3.0, h);
                            engine::Circle::create(&g, x, y, 1.5 + (i % 4) * 0.5)->setFillColor(1, 1, 1, 0.6);
                        }
                    }},
                   {"logo_glimmora", 300, 56,
                    labelled(plate(rgb(230, 240, 255), rgb(120, 160, 220), kWhite, 40), "WINTERZAUBER", rgb(30, 50, 110),
                             0.45)}});
    // The collect strip's progress: a gold bar that its window uncovers.
    // The collect strip's plate: the event's coin at its left and the dark
    // groove its bar fills (the bar's window lies 35 to 125 across, 14 to 26 down).
    ok &= drawAll(folder / "events" / "collect-event" / "mainbar",
                  {{"bg", 160, 40, [](Group& g, double w, double h) {
                        withGroove(plate(rgb(40, 120, 220), rgb(120, 30, 160), kWhite, 12), 80, 20, 90, 10)(g, w, h);
                        auto coin = Group::create(&g);
                        coin->setPosition(4, 7);
                        withChipMark(disc(kGold, rgb(200, 120, 20), kWhite), kWhite, 0.32)(*coin, 26, 26);
                    }},
                   {"bar_fill", 90, 10, [](Group& g, double w, double h) {
                        engine::RoundedRect::create(&g, w / 2, h / 2, w, h, h / 2)
                            ->setFill(engine::LinearGradient{rgb(255, 220, 90), rgb(210, 120, 20)});
                    }}});
    // The strip centres its count 30 right of the logo's centre, over the
    // logo's right part: the emblem keeps to the left and leaves that clear.
    ok &= drawAll(folder / "events" / "big-winner" / "mainbar",
                  {{"logo", 90, 70, [](Group& g, double, double h) {
                        // Sized to sit inside the bar's pill with a rim to spare.
                        auto disc = engine::Ellipse::create(&g, 30, h / 2, 28, 28);
                        disc->setFill(engine::LinearGradient{rgb(120, 50, 170), rgb(50, 15, 80)});
                        disc->setStroke(kGold, 2);
                        emblem(g, Emblem::Trophy, 30, h / 2, 9);
                    }}});
    // The level goal's card with the groove its bar fills: the card lays the
    // bar 100 below its centre, which is 81 across and 250 down in the picture.
    // Bar and groove are 90 across, so both keep a margin inside the card's rim.
    ok &= drawAll(folder / "events" / "level-vezevid-x10" / "ingame",
                  {{"bg", 136, 300, withGroove(sideBarPanel(plate(rgb(40, 120, 220), rgb(120, 30, 160), kWhite, 16)), 81, 250, 90, 14)},
                   // The goal's emblem beside "Goal: level N": a gold star on a disc.
                   {"icon_bg_count", 24, 24, [](Group& g, double w, double h) {
                        disc(rgb(120, 60, 200), rgb(50, 15, 100), kGold)(g, w, h);
                        polygon(g, starPoints(w / 2, h / 2 + 0.5, w * 0.36, w * 0.15))
                            ->setFill(engine::LinearGradient{rgb(255, 240, 150), rgb(220, 150, 20)});
                    }},
                   // The little desert that drifts past the card: shapes a
                   // player knows at any size they grow through, not a lettered
                   // plate that reads as a stray ring while it is small.
                   {"cactus", 30, 40, desertCactus(false)},
                   {"cactus2", 30, 40, desertCactus(true)},
                   {"cattle_skull", 30, 20, cattleSkull},
                   {"vulture", 36, 24, vulture}});
    // The collect card's upright bar: a dark groove, a gold fill the mask
    // lets through only inside the groove, its bright top and a glow under it.
    const Color gold = rgb(255, 210, 80), deepGold = rgb(200, 120, 20);
    ok &= drawAll(folder / "events" / "collect-event" / "ingame",
                  {{"bar_bg", 40, 120, gradientPlate(rgb(30, 20, 60), rgb(10, 5, 30), kWhite, 0.5)},
                   {"bar_fill", 30, 110, [gold, deepGold](Group& g, double w, double h) {
                        box(g, w / 2, h / 2, w, h, engine::LinearGradient{gold, deepGold, engine::GradientDirection::Right});
                    }},
                   {"bar_fill_end", 30, 10, [](Group& g, double w, double h) {
                        engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 2, h / 2)->setFillColor(1, 0.97, 0.8);
                    }},
                   {"bar_reflection", 30, 110, [](Group& g, double w, double h) {
                        box(g, w * 0.3, h / 2, w * 0.18, h - 8, Color{1, 1, 1, 0.35});
                    }},
                   {"bar_mask", 80, 240, maskBox(10, 0.12)},
                   // The task's emblem beside the bar: the coin the player collects.
                   {"quest_bg_icon", 40, 40, withChipMark(disc(gold, deepGold, kWhite), kWhite, 0.32)},
                   {"bg_board_glow", 60, 140, sparkleGlow(gold)}});
    // Other players' pictures on the content server (the road to vegas
    // ranking, the world event's best player): faces, not plates.
    for (int n = 1; n <= 3; ++n) {
        ok &= draw(folder / "avatar" / (std::to_string(n) + ".png"), 80, 80, [n](Group& g) { avatar(g, 80, 80, n); });
    }
    // The players' pictures the scenarios name lie beside app_production,
    // at the server's "/avatars/" path.
    for (int n = 1; n <= 14; ++n) {
        ok &= draw(folder.parent_path() / "avatars" / (std::to_string(n) + ".png"), 80, 80, [n](Group& g) {
            avatar(g, 80, 80, n);
        });
    }
    // The photo the profile's upload run picks (the start picture's blue gem
    // on black), as the server keeps it after the upload.
    ok &= draw(folder.parent_path() / "avatars" / "upload.png", 160, 160, [](Group& g) {
        box(g, 80, 80, 160, 160, rgb(0, 0, 0));
        emblem(g, Emblem::Gem, 80, 80, 56);
    });
    return ok;
}

}  // namespace artwork
