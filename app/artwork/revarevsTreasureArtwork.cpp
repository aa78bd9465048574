// Plain stand-ins for the treasure chest screen's pictures: purple plates,
// a brown chest with a gold rim, heaps of chips beside it, gold buttons, and the opening's sheet of
// seven chest frames.
#include "app/artwork/revarevsTreasureArtwork.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

namespace artwork {
namespace {

const engine::Color kPurple = rgb(70, 20, 110), kDeepPurple = rgb(35, 10, 60), kBrown = rgb(130, 70, 30),
                    kDarkBrown = rgb(80, 40, 15), kGreen = rgb(60, 170, 70);

void chest(engine::Group& g, double w, double h) {
    gradientPlate(kBrown, kDarkBrown, kGold, 0.15)(g, w, h);
    box(g, w / 2, h * 0.35, w - 8, 4, kGold);
    // The lock plate carries the three sockets the task lights sit in
    // (20 apart, 45 above the chest's foot), so a lit one is a lamp in its
    // socket rather than a dot beside the lock.
    const double lightsY = h - 45;
    box(g, w / 2, lightsY, 64, 20, kGold);
    for (int i = -1; i <= 1; ++i) engine::Circle::create(&g, w / 2 + 20 * i, lightsY, 5)->setFill(kDarkBrown);
}

// A heap of chip stacks on the floor beside the chest, higher in the middle.
void chipHeap(engine::Group& g, double w, double h) {
    const double r = w * 0.1;  // a chip's half width
    const int heights[] = {3, 5, 7, 6, 4};
    for (int i = 0; i < 5; ++i) {
        const double x = w * (0.14 + 0.18 * i), base = h - r * 0.6 - (i % 2) * 3;
        for (int k = 0; k < heights[i]; ++k) {
            auto chip = engine::Ellipse::create(&g, x, base - k * r * 0.45, r * 2, r * 0.8);
            chip->setFill(engine::LinearGradient{rgb(255, 225, 110), kDeepGold});
            chip->setStroke(rgb(150, 90, 10), 1);
        }
    }
}

// Seven frames of 221 x 166.5, four a row: the lid swings open on its hinge
// at the body's back edge, so it stands taller frame by frame and never
// leaves the body (nor its frame) as a floating bar.
void openingSheet(engine::Group& g, double, double) {
    for (int i = 0; i < 7; ++i) {
        const double fx = (i % 4) * 221.0, fy = (i / 4) * 166.5;
        const double lid = 30 + i * 6.0, lidWidth = 160 - i * 3.0;
        // The lid's inside, wood as warm as the body's in a gold rim with a
        // gold band across: under the prize's light it reads as a solid open
        // lid, not as a hollow frame.
        auto inside = engine::RoundedRect::create(&g, fx + 110.5, fy + 70 - lid / 2, lidWidth, lid, 6);
        inside->setFill(engine::LinearGradient{rgb(110, 58, 24), kBrown});
        inside->setStroke(kGold, 3);
        box(g, fx + 110.5, fy + 70 - lid / 2, lidWidth * 0.12, lid - 6, kDeepGold);
        box(g, fx + 110.5, fy + 110, 160, 80, kBrown);
        if (i > 0) box(g, fx + 110.5, fy + 72, 150, 4, kGold);
        box(g, fx + 110.5, fy + 75, 160, 4, kGold);
    }
}

// A soft light, strongest at the middle and gone at the edge: added over
// the darkened screen it lights the prize, not the cards behind it.
void glow(engine::Group& g, double w, double h) {
    auto c = engine::Ellipse::create(&g, w / 2, h / 2, w - 4, h - 4);
    c->setFill(engine::RadialGradient{engine::Color{1, 0.85, 0.4, 0.45}, engine::Color{1, 0.85, 0.4, 0}});
}

void light(engine::Group& g, double w, double h) {
    auto c = engine::Circle::create(&g, w / 2, h / 2, w / 2 - 1);
    c->setFillColor(1, 0.9, 0.3, 1);
}

// Points left: the tool tips turn it towards what they explain. A slim
// pointer, so its tip reads as the way it points whatever its turn. Its base
// tucks under the bubble's rim, so it takes the bubble's light purple and
// white rim and reads as the bubble's own tail.
void arrow(engine::Group& g, double w, double h) {
    auto tail = polygon(g, {{w, h * 0.25}, {2, h / 2}, {w, h * 0.75}});
    tail->setFill(rgb(120, 60, 180));
    tail->setStroke(kWhite, 2);
}

void wing(engine::Group& g, double w, double h) {
    polygon(g, {{w, h}, {0, 0}, {w * 0.3, h * 0.8}})->setFillColor(1, 1, 1, 0.9);
}

void opaqueWindow(engine::Group& g, double w, double h) {
    box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
    box(g, w / 2, h / 2, w - 8, h - 8, kWhite);
}

// The chest's gloss window: clear in the middle and fading out towards both
// ends, so the sweeping gloss dies away at the chest's sides instead of being
// cut off at a hard edge.
void fadingWindow(engine::Group& g, double w, double h) {
    const engine::Color black{0, 0, 0, 1};
    box(g, w / 2, h / 2, w, h, black);
    const double ramp = w * 0.22 - 4;
    box(g, w / 2, h / 2, w * 0.56, h - 8, kWhite);
    box(g, 4 + ramp / 2, h / 2, ramp, h - 8, engine::LinearGradient{black, kWhite, engine::GradientDirection::Right});
    box(g, w - 4 - ramp / 2, h / 2, ramp, h - 8, engine::LinearGradient{kWhite, black, engine::GradientDirection::Right});
}

std::vector<Picture> pictures() {
    const auto plate = gradientPlate(kPurple, kDeepPurple, kGold, 0.12);
    const auto button = gradientPlate(rgb(255, 210, 80), kDeepGold, kWhite, 0.4);
    const auto taskPlate = gradientPlate(rgb(160, 90, 220), kPurple, kGold, 0.5);
    // The joker button carries a caption along its top and a price under it:
    // a thin rim and a little more height leave the caption clear of the rim.
    const Paint jokerButton = [](engine::Group& g, double w, double h) {
        auto shape = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h * 0.4);
        shape->setFill(engine::LinearGradient{rgb(255, 210, 80), kDeepGold});
        shape->setStroke(kWhite, 3);
    };
    // A play mark on the plate: tapping it starts a video.
    const Paint videoPlay = [taskPlate](engine::Group& g, double w, double h) {
        taskPlate(g, w, h);
        polygon(g, {{w * 0.38, h * 0.28}, {w * 0.38, h * 0.72}, {w * 0.74, h * 0.5}})->setFill(kWhite);
    };
    const auto dark = gradientPlate(rgb(40, 15, 70), rgb(20, 5, 40), rgb(160, 90, 220), 0.3);
    std::vector<Picture> list = {
        {"bg/ft_challenge_bg", 570, 320, gradientPlate(rgb(90, 30, 140), rgb(20, 5, 45), rgb(90, 30, 140), 0)},
        {"bg/ft_challenge_bg_chips_l", 120, 70, chipHeap},
        {"ft_challenge_coin_lights_left2", 120, 70, glow},
        {"ft_challenge_coin_lights_right2", 120, 70, glow},
        {"ft_challenge_coin_spark_1", 8, 8, light},
        {"ft_challenge_coin_spark_2", 6, 6, light},
        // Wide enough that the lock panel and the hint lie on its front, not
        // across a chest narrower than they are.
        {"ft_challenge_chest", 250, 110, chest},
        {"ft_challenge_chestlight", 12, 12, light},
        {"ft_challenge_box", 150, 150, plate},
        // The task's glimmer: a soft halo wider than the 65-wide icon in front
        // of it, so it lights the box round the icon instead of a dot behind it.
        {"ft_challenge_box_spark1", 100, 100, glow},
        {"ft_challenge_box_spark2", 90, 90, glow},
        {"ft_challenge_box_btn", 60, 24, wordedOn(button, "", kWhite)},
        // Inside the box's rim, two buttons side by side within its own: a
        // thin rim and a little height leave air round both buttons.
        {"ft_challenge_box_btn2", 136, 34, [](engine::Group& g, double w, double h) {
             auto shape = engine::RoundedRect::create(&g, w / 2, h / 2, w - 4, h - 4, h * 0.3);
             shape->setFill(engine::LinearGradient{rgb(40, 15, 70), rgb(20, 5, 40)});
             shape->setStroke(rgb(160, 90, 220), 2);
         }},
        {"ft_challenge_box_barbg", 90, 12, dark},
        {"ft_challenge_box_bar_fill", 86, 8, gradientPlate(rgb(120, 240, 120), kGreen, kGreen, 0.5)},
        // The done mark: a tick on the green disc, so it says "done", not "go".
        {"ft_challenge_ico_complete", 30, 30, [](engine::Group& g, double w, double h) {
             gradientPlate(rgb(120, 240, 120), kGreen, kWhite, 0.5)(g, w, h);
             strokes(g, {{w * 0.28, h * 0.52}, {w * 0.44, h * 0.68}, {w * 0.74, h * 0.34}}, kWhite, w * 0.12);
         }},
        {"ft_challenge_ico_warning", 30, 30, wordedOn(gradientPlate(kGold, kDeepGold, kWhite, 0.5), "!", kWhite)},
        {"ft_challenge_btn_switch", 26, 26, gradientPlate(rgb(160, 90, 220), kPurple, kWhite, 0.5)},
        // Two arrows chasing each other round: the swap of a task for another.
        {"ft_challenge_btn_switch_active", 26, 26, [](engine::Group& g, double w, double h) {
             const double cx = w / 2, cy = h / 2, r = w * 0.26;
             for (const double turn : {0.0, 3.14159265358979}) {
                 std::vector<engine::Point> arc;
                 for (int i = 0; i <= 6; ++i) {
                     const double a = turn + 0.3 + i * 0.4;
                     arc.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
                 }
                 strokes(g, arc, kWhite, w * 0.09);
                 const auto& tip = arc.back();
                 const double a = turn + 0.3 + 6 * 0.4;
                 const double tx = -std::sin(a), ty = std::cos(a);
                 polygon(g, {{tip.x + tx * w * 0.14, tip.y + ty * w * 0.14},
                             {tip.x - ty * w * 0.1 - tx * w * 0.02, tip.y + tx * w * 0.1 - ty * w * 0.02},
                             {tip.x + ty * w * 0.1 - tx * w * 0.02, tip.y - tx * w * 0.1 - ty * w * 0.02}})
                     ->setFill(kWhite);
             }
         }},
        {"ft_challenge_open_de", 140, 36, wordedOn(button, "ÖFFNEN", kWhite)},
        {"ft_challenge_open_en", 140, 36, wordedOn(button, "OPEN", kWhite)},
        // Narrower than the chest, so the hint reads as a label on its front.
        {"ft_challenge_timer_bg", 230, 40, dark},
        // A padlock beside the countdown of the locked chest.
        {"ft_challenge_timer_lock", 22, 26, [](engine::Group& g, double w, double h) {
             std::vector<engine::Point> shackle;
             for (int i = 0; i <= 12; ++i) {
                 const double a = 3.14159265 * i / 12;
                 shackle.push_back({w / 2 - std::cos(a) * w * 0.28, h * 0.42 - std::sin(a) * h * 0.3});
             }
             strokes(g, shackle, rgb(200, 200, 210), w * 0.13);
             auto body = engine::Group::create(&g);
             body->setY(h * 0.4);
             gradientPlate(kGold, kDeepGold, kWhite, 0.2)(*body, w, h * 0.6);
             engine::Circle::create(body.get(), w / 2, h * 0.26, w * 0.1)->setFill(rgb(90, 50, 10));
         }},
        {"ft_challenge_headline_de", 260, 40, wordedOn(plate, "SCHATZTRUHE", kGold)},
        {"ft_challenge_headline_en", 260, 40, wordedOn(plate, "TREASURE CHEST", kGold)},
        {"btn_help", 36, 36, wordedOn(gradientPlate(rgb(160, 90, 220), kPurple, kWhite, 0.5), "?", kWhite)},
        // One icon a task kind, each saying what the task asks; a kind
        // without its own falls back to the gift.
        {"icons/icon_default", 60, 60, withEmblem(taskPlate, Emblem::Gift, 0.32)},
        {"icons/icon_level-up", 60, 60, wordedOn(taskPlate, "LV", kGold)},
        {"icons/icon_watch-video", 60, 60, videoPlay},
        {"icons/icon_watch-videos", 60, 60, videoPlay},
        {"icons/icon_make-spins", 60, 60, withEmblem(taskPlate, Emblem::Seven, 0.32)},
        {"icons/icon_win-chips", 60, 60, withChipMark(taskPlate, kGold, 0.32)},
        {"icons/icon_verify-email", 60, 60, wordedOn(taskPlate, "@", kGold)},
        {"icons/icon_magic-bonus-wheel", 60, 60, withEmblem(taskPlate, Emblem::Wand, 0.32)},
        {"icons/icon_special-win", 60, 60, withEmblem(taskPlate, Emblem::Trophy, 0.32)},
        {"icons/icon_collect-symbols", 60, 60, withEmblem(taskPlate, Emblem::Horseshoe, 0.32)},
        {"icons/icon_win-streak", 60, 60, withEmblem(taskPlate, Emblem::Flame, 0.32)},
        {"icons/icon_collect-treasure-cards", 60, 60, withEmblem(taskPlate, Emblem::Chest, 0.32)},
        {"icons/icon_collect-stars", 60, 60, withEmblem(taskPlate, Emblem::Star, 0.32)},
        {"icons/icon_collect-daily-league-bonus", 60, 60, withEmblem(taskPlate, Emblem::Medal, 0.32)},
        {"joker/cta_button", 86, 42, jokerButton},
        {"joker/lock_bg", 240, 48, dark},
        {"joker/task_card", 150, 150, gradientPlate(rgb(120, 40, 170), kDeepPurple, kGold, 0.12)},
        {"joker-increase/ft_chest_glow", 220, 160, glow},
        {"joker-increase/ft_btn_increase_default", 34, 34, wordedOn(button, "+", kWhite, 0.6)},
        {"joker-increase/ft_btn_increase_active", 34, 34, wordedOn(gradientPlate(rgb(120, 240, 120), kGreen, kWhite, 0.5), "+", kWhite, 0.6)},
        {"joker-increase/ft_bg_increase", 320, 200, plate},
        {"tooltip/tooltip_bg", 220, 70, gradientPlate(rgb(120, 60, 180), kDeepPurple, kWhite, 0.2)},
        {"tooltip/tooltip_arrow", 20, 20, arrow},
        {"faq/ft_faq_headline_de", 220, 36, wordedOn({}, "FAQ", kGold)},
        {"faq/ft_faq_headline_en", 220, 36, wordedOn({}, "FAQ", kGold)},
        {"faq/ft_faq_header_active", 466, 30, gradientPlate(rgb(160, 90, 220), kPurple, kGold, 0.3)},
        {"faq/ft_faq_header_default", 466, 30, dark},
        {"faq/ft_faq_mask", 500, 240, opaqueWindow},
        {"prizes/chest_open_sequence/chestopen_sprite", 884, 333, openingSheet},
        {"prizes/ft_revarev_body", 50, 80, gradientPlate(rgb(250, 220, 240), rgb(220, 150, 200), kGold, 0.4)},
        {"prizes/ft_revarev_wing", 70, 50, wing},
        {"prizes/ft_prize_floor", 110, 24, glow},
        {"prizes/ft_prize_glow", 120, 120, glow},
        {"prizes/ft_prize_spark1", 8, 8, light},
        {"prizes/ft_prize_spark2", 6, 6, light},
        {"prizes/ft_prize_chips", 70, 60, withChipMark(gradientPlate(kGold, kDeepGold, kWhite, 0.5), kWhite)},
        {"prizes/ft_prize_loyalty_gx", 70, 60, wordedOn(gradientPlate(rgb(120, 200, 255), rgb(40, 90, 200), kWhite, 0.3), "VIP", kWhite)},
        {"prizes/ft_prize_personaljackpotbooster3", 70, 60, wordedOn(gradientPlate(rgb(255, 120, 120), rgb(180, 30, 40), kGold, 0.3), "3x", kGold)},
    };
    // The other kinds a chest may hold, each its own plate, so no reward of
    // the chest stands as a blank picture.
    const struct {
        const char* key;
        engine::Color top, bottom;
        const char* word;
    } kinds[] = {
        {"xpBooster", rgb(120, 220, 255), rgb(20, 80, 170), "XP"},
        {"personaljackpot", rgb(240, 150, 245), rgb(120, 20, 130), "7"},
        {"personaljackpotnumber", rgb(240, 150, 245), rgb(120, 20, 130), "#7"},
        {"personaljackpotbooster2", rgb(255, 120, 120), rgb(180, 30, 40), "2x"},
        {"personaljackpotbooster5", rgb(255, 120, 120), rgb(180, 30, 40), "5x"},
        {"pjpBooster2", rgb(255, 120, 120), rgb(180, 30, 40), "2x"},
        {"pjpBooster3", rgb(255, 120, 120), rgb(180, 30, 40), "3x"},
        {"pjpBooster5", rgb(255, 120, 120), rgb(180, 30, 40), "5x"},
        {"pjpBooster10", rgb(255, 120, 120), rgb(180, 30, 40), "10x"},
        {"paymentBonus", rgb(255, 200, 120), rgb(190, 80, 20), "+100%"},
        {"paymentBonus50", rgb(255, 200, 120), rgb(190, 80, 20), "+50%"},
        {"loyalty_tolvane", rgb(120, 200, 255), rgb(40, 90, 200), "VIP"},
        {"loyalty_zk", rgb(120, 200, 255), rgb(40, 90, 200), "VIP"},
        {"treasureCards", rgb(255, 200, 120), rgb(150, 70, 20), "TC"},
        {"matchThree", rgb(90, 170, 255), rgb(30, 70, 180), "3"},
        {"matchThreePrize", rgb(90, 170, 255), rgb(30, 70, 180), "3"},
        {"matchThreeChips", rgb(90, 170, 255), rgb(30, 70, 180), "777"},
        {"level", rgb(150, 240, 170), rgb(20, 120, 60), "LV"},
        {"DBCurrency", rgb(255, 230, 110), rgb(230, 130, 20), "SUN"},
        {"premiumShopCurrency", rgb(230, 120, 255), rgb(90, 20, 140), "T"},
        {"jackpotJoker", rgb(240, 90, 90), rgb(150, 10, 30), "J"},
        {"leaguePoints", rgb(255, 215, 120), rgb(160, 90, 20), "L"},
    };
    for (const auto& kind : kinds) {
        list.push_back({std::string("prizes/ft_prize_") + kind.key, 70, 60,
                        wordedOn(gradientPlate(kind.top, kind.bottom, kWhite, 0.3), kind.word, kWhite)});
    }
    // A kind the table does not know: a gift, the reward as such.
    list.push_back({"prizes/ft_prize_default", 70, 60,
                    wordedOn(gradientPlate(rgb(200, 120, 250), rgb(120, 60, 190), kGold, 0.3), "?", kGold)});
    // Drawn at twice the size: resource pictures are read at half scale.
    for (auto& picture : list) {
        auto paint = picture.paint;
        const int w = picture.width, h = picture.height;
        picture.width *= 2;
        picture.height *= 2;
        picture.paint = [paint, w, h](engine::Group& g, double, double) {
            auto inner = engine::Group::create();
            g.insert(inner);
            inner->setScale(2, 2);
            paint(*inner, w, h);
        };
    }
    return list;
}

}  // namespace

bool drawRevarevsTreasureArtwork(const std::filesystem::path& res, const std::filesystem::path& masks) {
    bool ok = drawAll(res / "revarevchest", pictures());
    // The chest mask lets the gloss sweep the resting chest across most of its width.
    ok &= drawAll(masks / "revarevtreasure", {{"chestmask", 540, 220, fadingWindow},
                                              {"ft_challenge_box_bar_mask", 180, 24, opaqueWindow}});
    return ok;
}

}  // namespace artwork
