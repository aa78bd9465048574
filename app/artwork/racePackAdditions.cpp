// The slot race's and the derby's displays beside the slot: leaderboards,
// ranks, laps, tracks and their masks, and the races' sounds. Sizes are in
// pixels, twice the units the displays place them in, matching the packs'
// own pictures.
#include <string>

#include "app/artwork/packAdditions.h"
#include "app/artwork/packAdditionsKit.h"

namespace artwork {
namespace {

using namespace additions;
using tones::Voice;

// The darker end of most of these gradients and badges; placeBadge, slotRace and derby share it,
// so a change here recolours both races.
const engine::Color kAsphalt = rgb(60, 60, 70), kNight = rgb(15, 20, 40);

// Gold, silver and bronze for the first three places, blue after them.
Paint placeBadge(int place) {
    // Anything outside 1 to 3 falls through to blue. The slot race asks for places 1 to 3 only,
    // the derby for 1 to 4, so its fourth badge is the one blue one.
    const engine::Color top = place == 1 ? rgb(255, 220, 110) : place == 2 ? rgb(230, 230, 235)
                              : place == 3 ? rgb(220, 150, 110) : rgb(120, 130, 200);
    // The lower colour is chosen by `place <= 3` alone, so places must start at 1: a 0 would get
    // the blue top with the brown foot of the medals.
    return icon(top, place <= 3 ? rgb(120, 80, 30) : kNight, std::to_string(place));
}

// Gathers the fixed pictures first, then the numbered ones from loops. Each entry holds a path
// below the pack folder, a width, a height and a paint that takes the size as w and h, so shapes
// given as fractions follow a changed size.
std::vector<Picture> slotRace() {
    const std::string p = "slotrace2019/";
    std::vector<Picture> list = {
        {p + "game_ui/src_leaderboard_bg", 200, 240, panel(rgb(40, 50, 90), kNight)},
        {p + "game_ui/src_leaderboard_activ", 200, 30, headline("", rgb(255, 210, 80), rgb(200, 120, 10))},
        {p + "game_ui/src_leaderboard_finish", 200, 30, headline("FINISH", rgb(60, 60, 60), rgb(20, 20, 20))},
        {p + "game_ui/src_leaderboard_row_active", 190, 40, gradientPlate(rgb(255, 210, 80), rgb(200, 120, 10), kWhite, 0.3)},
        {p + "game_ui/src_leaderboard_row_norm", 190, 40, gradientPlate(rgb(60, 70, 120), rgb(30, 35, 70), kWhite, 0.3)},
        {p + "game_ui/src_leaderboard_row_mask", 190, 40, maskBox(0, 0.3)},
        {p + "game_ui/src_bar_mask_flag", 86, 14, maskBox(0, 0.5)},
        {p + "game_ui/src_lap_bg", 60, 24, gradientPlate(rgb(40, 40, 50), rgb(10, 10, 20), kGold, 0.4)},
        {p + "game_ui/src_flag", 22, 22, icon(kWhite, rgb(40, 40, 40), "F")},
        {p + "game_ui/reward_scratch-cardgold", 22, 22, icon(rgb(255, 230, 130), kDeepGold, "S")},
        {p + "track/src_track_bg", 220, 200, [](engine::Group& g, double w, double h) {
             box(g, w / 2, h / 2, w, h, rgb(40, 120, 50));
             // Goes over the green, which stays visible as a border 10 wide: on 220 x 200 the
             // asphalt is 200 x 180.
             engine::RoundedRect::create(&g, w / 2, h / 2, w - 20, h - 20, 40)->setFill(kAsphalt);
         }},
        {p + "track/src_bridge", 60, 200, [](engine::Group& g, double w, double h) {
             // At 60 wide the deck covers 48, leaving 6 clear at each side. The two white rails
             // are centred at x = 6 and x = 54, right on the deck's edges, and must come after it
             // to show whole.
             box(g, w / 2, h / 2, w * 0.8, h, rgb(90, 90, 100, 0.85));
             box(g, w * 0.1, h / 2, 4, h, kWhite);
             box(g, w * 0.9, h / 2, 4, h, kWhite);
         }},
        {p + "track/src_player_bg", 36, 36, icon(rgb(90, 100, 160), kNight, "")},
        {p + "track/src_player_bg_active", 36, 36, icon(rgb(255, 210, 80), rgb(200, 120, 10), "")},
        {p + "track/src_player_mask", 32, 32, [](engine::Group& g, double w, double h) {
             // The opaque black has to go down first, or it would cover the circle. With a radius
             // of 32 / 2 - 1 = 15 the circle stays one pixel clear of the picture's edge.
             box(g, w / 2, h / 2, w, h, engine::Color{0, 0, 0, 1});
             engine::Circle::create(&g, w / 2, h / 2, w / 2 - 1)->setFill(kWhite);
         }},
    };
    // The car's place badges (the first three) and its lap, shown at half size.
    for (int n = 1; n <= 3; ++n) list.push_back({p + "track/src_" + std::to_string(n), 24, 24, placeBadge(n)});
    for (int n = 1; n <= 5; ++n) {
        // No plate paint is passed here, just the white number, unlike the badges around it.
        list.push_back({p + "game_ui/src_lap_" + std::to_string(n), 40, 40, wordedOn(nullptr, std::to_string(n), kWhite, 0.8)});
    }
    for (int n = 1; n <= 8; ++n) {
        // Only rank 1 is gold here; ranks 2 and 3 share the blue of the rest, so placeBadge with
        // its silver and bronze can't stand in.
        list.push_back({p + "game_ui/src_rank" + std::to_string(n), 40, 40,
                        icon(n == 1 ? rgb(255, 220, 110) : rgb(120, 130, 200), n == 1 ? kDeepGold : kNight,
                             std::to_string(n))});
    }
    return list;
}

std::vector<Picture> derby() {
    const std::string p = "derby2019/";
    std::vector<Picture> list = {
        {p + "game_ui/vyk_reward_trophy", 24, 24, icon(rgb(255, 230, 130), kDeepGold, "T")},
        {p + "track/vyk_avatarframe_blue_me", 36, 36, icon(rgb(120, 200, 255), rgb(20, 80, 200), "")},
    };
    // The first of each pair becomes the end of a file name, so renaming a colour renames its
    // picture.
    const std::vector<std::pair<const char*, engine::Color>> colours = {
        {"blue", rgb(60, 140, 255)}, {"pink", rgb(255, 110, 190)}, {"purple", rgb(160, 90, 230)},
        {"yellow", rgb(255, 210, 60)}};
    for (const auto& [name, colour] : colours) {
        // `p` is a std::string and stands leftmost, which makes each `+` a string join even though
        // `name` is a plain char pointer.
        list.push_back({p + "game_ui/vyk_leaderboard_" + name, 190, 40, gradientPlate(colour, kNight, kWhite, 0.3)});
    }
    // The horse's rank badges.
    for (int n = 1; n <= 4; ++n) list.push_back({p + "track/vyk_" + std::to_string(n), 24, 24, placeBadge(n)});
    return list;
}

// The sounds both races share, under the race's own folder.
std::vector<tones::Tone> raceSounds(const std::string& pack) {
    // The pack name alone decides the folder, so both races get the same five tones under their
    // own paths.
    const std::string s = pack + "/sounds/";
    return {
        {s + "flagge", Voice::Whoosh, {{3000, 400}}},
        {s + "state_qualify", Voice::Bell, {{659.3, 120}, {880, 160}}},
        {s + "table_slide_in", Voice::Whoosh, {{4000, 220}}},
        {s + "table_slide_out", Voice::Whoosh, {{3000, 220}}},
        {s + "win_crowed", Voice::Whoosh, {{1500, 900}}},
    };
}

// Starts from the shared list and appends the slot race's own sounds. The folder is spelled out
// again for these, so it must match the name given to raceSounds or the sounds end up in two
// folders.
std::vector<tones::Tone> slotRaceSounds() {
    auto list = raceSounds("slotrace2019");
    const std::string s = "slotrace2019/sounds/";
    list.push_back({s + "car_pass_1", Voice::Whoosh, {{1200, 500}}});
    list.push_back({s + "car_pass_2", Voice::Whoosh, {{1300, 500}}});
    for (int n = 1; n <= 5; ++n) {
        // Rises by 200 a step, from 1600 for n = 1 to 2400 for n = 5. The `.0` makes the sum a
        // double, so no computed int is narrowed inside the braces.
        list.push_back({s + "car_pass_fast_" + std::to_string(n), Voice::Whoosh, {{1400.0 + 200 * n, 300}}});
    }
    list.push_back({s + "pitstop", Voice::Blip, {{392, 80}, {0, 40}, {392, 80}}});
    list.push_back({s + "state_go", Voice::Bell, {{1046.5, 300}}});
    list.push_back({s + "state_stat", Voice::Blip, {{523.3, 120}}});
    return list;
}

std::vector<tones::Tone> derbySounds() {
    auto list = raceSounds("derby2019");
    const std::string s = "derby2019/sounds/";
    for (int n = 1; n <= 4; ++n) {
        // Two beats, the second 20 lower, each followed by a zero entry of equal length: n = 1
        // gives 200 and 180, n = 4 gives 260 and 240.
        list.push_back({s + "gallop_" + std::to_string(n), Voice::Blip,
                        {{180.0 + 20 * n, 60}, {0, 60}, {160.0 + 20 * n, 60}, {0, 60}}});
    }
    list.push_back({s + "camera_shot_flash", Voice::Whoosh, {{9000, 150}}});
    list.push_back({s + "horse_snort", Voice::Whoosh, {{900, 350}}});
    list.push_back({s + "many_horses_long", Voice::Whoosh, {{800, 1500}}});
    list.push_back({s + "reward", Voice::Bell, {{784, 120}, {1046.5, 120}, {1318.5, 160}}});
    list.push_back({s + "start_shoot_and_bell", Voice::Bell, {{2000, 80}, {1568, 400}}});
    return list;
}

}  // namespace

// Builds both lists anew on each call. The folder name given first is also the start of every path
// in that entry, so the two have to change together.
std::vector<PackAddition> racePackAdditions() {
    return {{"slotrace2019", slotRace(), slotRaceSounds()}, {"derby2019", derby(), derbySounds()}};
}

}  // namespace artwork
