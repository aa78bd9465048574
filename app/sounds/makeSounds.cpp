// Writes the app's own stand-in sound effects: short generated tones under
// the names the screens play. Run at build time:
//
//   make_sounds <resource folder>
//
// writes <folder>/assets/sounds/sfx/<name>.mp3, where the sound manager looks
// a played effect up first.
#include <cstdio>
#include <filesystem>
#include <vector>

#include "tools/artwork/ToneKit.h"

namespace {

using tones::Note;
using tones::Tone;
using tones::Voice;

// Pitches of the notes the effects are made of.
constexpr double C5 = 523.3, D5 = 587.3, E5 = 659.3, G5 = 784.0, A5 = 880.0, C6 = 1046.5, E6 = 1318.5,
                 G6 = 1568.0, C4 = 261.6, E4 = 329.6, G4 = 392.0, A3 = 220.0;

// A rising chime of the given notes, each as long as `ms`.
std::vector<Note> run(std::vector<double> pitches, int ms) {
    // The notes keep the order of the argument; nothing here sorts them or checks that they climb.
    // So run({A5, E5}, 140) falls from 880 Hz to 659.3 Hz, while run({E5, A5}, 50) climbs between
    // the same two pitches. A pitch given twice stays two notes, as in the {C6, C6, G6} of
    // ww_winbell, and an empty list gives a tone without notes.
    std::vector<Note> notes;
    // Each pitch gets the full `ms`; the time is not shared out between them. run({G5, C6}, 90)
    // yields {784.0, 90} and {1046.5, 90}, 180 ms of notes in total. A pitch of 0 is not skipped
    // but becomes a note of its own with the same length, so alert_warn's {A5, 0, A5} at 100 ms
    // holds three notes and 300 ms.
    for (double hz : pitches) notes.push_back({hz, ms});
    // One length for the whole list is all this helper can express. Rows whose notes differ in
    // length spell out their pairs instead, as goldrushevent/sounds/newgame_intro does with 660 Hz
    // for 160 ms and then 880 Hz for 220 ms.
    return notes;
}

// Each row gives a name, a voice and the notes as pairs of pitch in Hz and length in ms. The name
// is the link to the app: it becomes the file name below the sfx folder, so it must match what the
// screens play to the letter, including the mixed case of treasureOpen beside
// TreasureOpenWithReward-style neighbours such as TreasureWinReward. A name with slashes, like
// bingo/sounds/ball01, stands for a path in subfolders. Nothing here looks for duplicates: two
// rows with one name would both be written to the same file.
const std::vector<Tone>& effects() {
    // Built once, on the first call. Rows with one note write it as {{pitch, ms}}, where the outer
    // braces are the list and the inner ones the note; longer rows mostly go through run().
    // Pitches without a constant are multiples of one that exists: doubling goes up an octave, so
    // A5 * 2 is 1760 Hz and D5 * 2 is 1174.6 Hz, while C6 * 1.5 is 1569.75 Hz, a fifth above C6.
    // Changing a pitch constant therefore shifts every row that uses it, including the ones that
    // multiply it.
    static const std::vector<Tone> table = {
        // Taps and pops.
        {"click1", Voice::Blip, {{C6, 40}}},
        {"click_quiet", Voice::Blip, {{A5, 30}}},
        {"button_game", Voice::Bell, run({G5, C6}, 90)},
        {"pop", Voice::Blip, {{E6, 60}}},
        {"pop1", Voice::Blip, {{C6, 70}}},
        {"pop2", Voice::Blip, {{E6, 70}}},
        {"pop3", Voice::Blip, {{G6, 70}}},
        {"pop4", Voice::Blip, {{C6, 60}, {G6, 60}}},
        {"pop_reward", Voice::Bell, run({C6, G6}, 80)},
        {"pop_riskoverlay", Voice::Blip, {{G5, 80}}},
        {"mark", Voice::Bell, {{A5, 150}}},
        // A scratch card's field plays one of mark1 to mark3 as it is scratched.
        {"mark1", Voice::Bell, {{G5, 150}}},
        {"mark2", Voice::Bell, {{C6, 150}}},
        {"mark3", Voice::Bell, {{E6, 150}}},
        {"moep1", Voice::Blip, {{A3, 160}}},
        {"betselect", Voice::Blip, run({E5, A5}, 50)},
        {"flipcard", Voice::Whoosh, {{5000, 120}}},
        {"coin", Voice::Bell, run({E6, G6}, 70)},
        {"coin1", Voice::Bell, {{E6, 90}}},
        {"coin2", Voice::Bell, {{G6, 90}}},
        {"coin3", Voice::Bell, {{C6 * 1.5, 90}}},
        {"coin4", Voice::Bell, {{C6 * 2, 90}}},
        {"coin5", Voice::Bell, {{E6 * 1.2, 90}}},
        {"coin6", Voice::Bell, {{A5 * 2, 90}}},
        {"coin7", Voice::Bell, {{G6 * 1.1, 90}}},
        {"slot_pling", Voice::Bell, {{G6, 200}}},
        {"slot_stop", Voice::Blip, {{G4, 90}}},
        // Notices and alerts.
        {"alert", Voice::Bell, run({A5, E5}, 140)},
        {"alert_warn", Voice::Blip, run({A5, 0, A5}, 100)},
        {"notification", Voice::Bell, run({E5, A5, C6}, 110)},
        {"announcement", Voice::Bell, run({C5, E5, G5, C6}, 120)},
        {"attention_bling", Voice::Bell, run({C6, E6}, 110)},
        {"clear_bling", Voice::Bell, {{E6, 300}}},
        {"wush_bling", Voice::Bell, run({G5, G6}, 120)},
        {"offer_sound", Voice::Bell, run({C5, G5, E6}, 120)},
        // Swishes.
        {"ww_wush", Voice::Whoosh, {{3000, 350}}},
        {"betlayer_wush1", Voice::Whoosh, {{2500, 300}}},
        {"betlayer_wush3", Voice::Whoosh, {{3500, 300}}},
        {"slide_small", Voice::Whoosh, {{4000, 180}}},
        {"slide_small1", Voice::Whoosh, {{4200, 180}}},
        {"slide_small2", Voice::Whoosh, {{4500, 180}}},
        {"slide_small3", Voice::Whoosh, {{5000, 180}}},
        {"slide_small4", Voice::Whoosh, {{3800, 200}}},
        {"slide_small5", Voice::Whoosh, {{3500, 220}}},
        {"treasure_flight_up", Voice::Whoosh, {{6000, 500}}},
        {"camera_shot_flash", Voice::Whoosh, {{9000, 150}}},
        // Wins and rewards.
        {"diamant1", Voice::Bell, {{C6, 250}}},
        {"diamant2", Voice::Bell, {{E6, 250}}},
        {"diamant3", Voice::Bell, {{G6, 250}}},
        {"diamant_final", Voice::Bell, run({C6, E6, G6}, 120)},
        {"spinpointcollect", Voice::Bell, run({E6, G6}, 90)},
        {"normal_win", Voice::Bell, run({C5, E5, G5}, 120)},
        {"big_win2", Voice::Bell, run({C5, E5, G5, C6, E6}, 130)},
        {"purchase_win", Voice::Bell, run({G5, C6, E6}, 130)},
        {"reward", Voice::Bell, run({G5, C6, E6}, 110)},
        {"noreward", Voice::Blip, run({E4, C4}, 140)},
        {"win_kling", Voice::Bell, run({E6, G6}, 120)},
        {"ww_winbell", Voice::Bell, run({C6, C6, G6}, 140)},
        {"win_crowed", Voice::Whoosh, {{1500, 900}}},
        {"winStar", Voice::Bell, run({G5, E6}, 140)},
        {"jingle1", Voice::Bell, run({C5, E5, G5, E5, C6}, 120)},
        {"jingle2", Voice::Bell, run({G5, E5, C5, G5, C6}, 120)},
        {"level_up_5", Voice::Bell, run({C5, E5, G5, C6}, 140)},
        {"max_level", Voice::Bell, run({C5, G5, C6, E6, G6}, 140)},
        {"loyaltylvlup", Voice::Bell, run({E5, A5, C6, E6}, 130)},
        {"unlock_game", Voice::Bell, run({G5, C6, G6}, 120)},
        {"big_chip_fall_short1", Voice::Blip, run({E6, C6, A5, G5}, 45)},
        {"drop_item", Voice::Blip, run({C6, G5}, 60)},
        {"gem_drop", Voice::Bell, run({G6, E6}, 80)},
        {"gem_fall", Voice::Bell, run({E6, C6, G5}, 80)},
        {"magic_bonus_coll", Voice::Bell, run({A5, C6, E6}, 100)},
        {"magic_bonus_win", Voice::Bell, run({C5, G5, C6, G6}, 130)},
        {"bonus_cash_multi", Voice::Bell, run({E5, G5, C6}, 100)},
        {"cardnew01", Voice::Bell, run({C6, E6}, 100)},
        {"cardnew02", Voice::Bell, run({D5, G5}, 100)},
        {"cardnew03", Voice::Bell, run({E5, A5}, 100)},
        // Wheels, jackpots and intros.
        {"wheel_field", Voice::Blip, {{E6, 35}}},
        {"wheel_field1", Voice::Blip, {{C6, 35}}},
        {"wheel_field2", Voice::Blip, {{D5 * 2, 35}}},
        {"wheel_field3", Voice::Blip, {{E6, 35}}},
        {"wheel_field4", Voice::Blip, {{G6, 35}}},
        {"lino_rise_limes", Voice::Bell, run({C5, D5, E5, G5, A5, C6}, 70)},
        {"slot_loop", Voice::Blip, run({G4, C5, E5, C5}, 90)},
        {"slot_spin", Voice::Blip, run({C5, E5, G5, E5}, 80)},
        {"slot_spin2", Voice::Blip, run({C5, E5, G5, E5}, 70)},
        {"bigwinner_note", Voice::Bell, run({G5, C6, E6, G6}, 120)},
        {"bigwinner_info", Voice::Bell, run({E5, G5, C6}, 110)},
        {"lightning-thunder", Voice::Whoosh, {{900, 600}}},
        {"boardIntro", Voice::Bell, run({C5, G5, E5, C6}, 150)},
        {"multiwheel_spin", Voice::Whoosh, {{2000, 700}}},
        {"pjpintro", Voice::Bell, run({C5, E5, G5, C6}, 150)},
        {"pjphit", Voice::Bell, run({G5, G6}, 150)},
        {"pjpspin", Voice::Whoosh, {{2500, 600}}},
        {"betlayer_intro1", Voice::Bell, run({E5, G5, C6}, 110)},
        {"betsizeintro", Voice::Bell, run({G4, C5, E5}, 120)},
        {"risktopbutton", Voice::Blip, {{C6, 80}}},
        {"risktopwin", Voice::Bell, run({C6, E6, G6}, 110)},
        {"present_hunter", Voice::Bell, run({G5, A5, C6, E6}, 110)},
        {"happy_in_music", Voice::Pad, run({C4, E4, G4, C5}, 400)},
        {"many_horses_long", Voice::Whoosh, {{800, 1500}}},
        {"sound1", Voice::Bell, run({C5, G5}, 120)},
        {"sound3", Voice::Bell, run({E5, C6}, 120)},
        {"sound4", Voice::Bell, run({G5, E6}, 120)},
        // The board game's dice, treasures, footsteps and surroundings.
        {"dice-shake", Voice::Whoosh, {{7000, 400}}},
        {"dice-throw", Voice::Blip, run({G4, 0, E4, 0, C4}, 50)},
        {"dice-to-cup", Voice::Blip, run({C5, G4}, 60)},
        {"introtitle", Voice::Bell, run({C5, E5, G5, C6}, 160)},
        {"boardgamefaq", Voice::Bell, run({E5, A5}, 120)},
        {"treasurefall", Voice::Blip, run({G5, E5, C5}, 80)},
        {"treasureOpen", Voice::Bell, run({C5, G5, C6}, 130)},
        {"treasureOpenNewRound", Voice::Bell, run({E5, G5, C6}, 130)},
        {"treasureOpenRainUp", Voice::Bell, run({C6, E6, G6}, 90)},
        {"TreasureOpenRewardAtScreen", Voice::Bell, run({G5, C6, E6, G6}, 110)},
        {"TreasureWinReward", Voice::Bell, run({C5, E5, G5, C6, G6}, 120)},
        {"junglewalk1", Voice::Whoosh, {{900, 160}}},
        {"junglewalk2", Voice::Whoosh, {{1000, 160}}},
        {"junglewalk3", Voice::Whoosh, {{1100, 160}}},
        {"junglewalk4", Voice::Whoosh, {{1200, 160}}},
        {"templewalk1", Voice::Blip, {{A3, 90}}},
        {"templewalk2", Voice::Blip, {{C4, 90}}},
        {"templewalk3", Voice::Blip, {{E4, 90}}},
        {"templewalk4", Voice::Blip, {{G4, 90}}},
        {"waterwalk1", Voice::Whoosh, {{2200, 200}}},
        {"waterwalk2", Voice::Whoosh, {{2400, 200}}},
        {"waterwalk3", Voice::Whoosh, {{2600, 200}}},
        {"waterwalk4", Voice::Whoosh, {{2800, 200}}},
        {"waterloop", Voice::Whoosh, {{1800, 2000}}},
        {"jungleambienceloop", Voice::Pad, run({A3, C4, E4, C4}, 500)},
        {"chimpchill3", Voice::Blip, run({E5, C5}, 120)},
        {"chimpchill30", Voice::Blip, run({G5, E5}, 120)},
        {"chimprage", Voice::Blip, run({A5, A5, A5}, 80)},
        {"chimpscream", Voice::Blip, run({C6, E6, C6}, 90)},
        // The elevator floor challenge: its car, doors, ride, pay-out and help.
        {"elevator_win", Voice::Bell, run({C5, E5, G5, C6, E6}, 110)},
        {"fallmanychips", Voice::Blip, run({E6, C6, A5, G5, E5, C5}, 50)},
        {"elevator_door_open", Voice::Whoosh, {{1800, 600}}},
        {"elevator_door_close", Voice::Whoosh, {{1500, 600}}},
        {"elevator_door_button", Voice::Blip, {{A5, 60}}},
        {"elevator_fail", Voice::Blip, run({E4, C4, A3}, 160)},
        {"elevator_info", Voice::Bell, run({G5, C6}, 100)},
        {"elevator_ride", Voice::Whoosh, {{600, 2000}}},
        {"elevator_music", Voice::Pad, run({C4, E4, G4, E4}, 500)},
        // The bingo tank beside the slot drops its balls before the bingo
        // pack may be there.
        {"bingo/sounds/ball01", Voice::Blip, {{440, 70}}},
        {"bingo/sounds/ball02", Voice::Blip, {{494, 70}}},
        {"bingo/sounds/ball03", Voice::Blip, {{554, 70}}},
        {"bingo/sounds/ball04", Voice::Blip, {{587, 70}}},
        {"bingo/sounds/ball05", Voice::Blip, {{659, 70}}},
        // The gold rush help page's intro.
        {"cave_short_intro", Voice::Whoosh, {{400, 900}}},
        {"goldrushevent/sounds/newgame_intro", Voice::Bell, {{660, 160}, {880, 220}}},
        {"goldrushevent/sounds/gold_barren", Voice::Blip, {{880, 80}, {1320, 120}}},
        // The gold rush's layers and race frame.
        {"goldrushevent/sounds/cave_loop", Voice::Pad, {{110, 1500}, {131, 1500}}},
        {"goldrushevent/sounds/minecar_min", Voice::Whoosh, {{300, 500}}},
        {"goldrushevent/sounds/minecar_short", Voice::Whoosh, {{350, 300}}},
        {"goldrushevent/sounds/countdown_step", Voice::Blip, {{660, 90}}},
        {"goldrushevent/sounds/countdown_end", Voice::Blip, {{990, 160}}},
        {"goldrushevent/sounds/game_go", Voice::Bell, {{660, 90}, {990, 200}}},
        {"goldrushevent/sounds/gold_dropping", Voice::Blip, {{1320, 50}, {1760, 60}}},
        {"goldrushevent/sounds/bucket_ready", Voice::Bell, {{880, 100}, {1320, 160}}},
        {"goldrushevent/sounds/gold_shine", Voice::Bell, {{1760, 300}}},
        {"goldrushevent/sounds/round_loose", Voice::Bell, {{440, 200}, {330, 300}}},
        {"goldrushevent/sounds/round_won", Voice::Bell, {{660, 150}, {880, 150}, {1320, 300}}},
        {"goldrushevent/sounds/round_won_swipe", Voice::Whoosh, {{900, 200}}},
        {"goldrushevent/sounds/round_won_paper", Voice::Whoosh, {{1400, 150}}},
        // The bank vault's sounds.
        {"oktober_klong", Voice::Blip, {{G5, 60}}},
        {"oktober_hey", Voice::Bell, run({C5, G5}, 110)},
        {"oktober_cuckoo2", Voice::Bell, run({E6, C6}, 120)},
        {"oktober_open_tresor", Voice::Whoosh, {{1800, 600}}},
        {"oktober_flower", Voice::Bell, run({C6, E6, G6}, 80)},
        {"oktober_intro_small", Voice::Bell, run({C5, E5, G5}, 130)},
        {"oktober_notification", Voice::Bell, run({G5, C6}, 100)},
        // The older events' info teasers come in.
        {"info_intro", Voice::Whoosh, {{600, 700}}},
        {"geschenkejagd", Voice::Bell, run({C6, E6, G6, C6}, 100)},
        // The calendar welcome layer's jingles.
        {"christmas_intro", Voice::Bell, run({G5, E5, C5, G5, C6}, 140)},
        {"christmas_jingling", Voice::Bell, run({E6, E6, E6}, 90)},
        // The seasonal scrapbook cards.
        {"newyear_baang", Voice::Whoosh, {{300, 400}}},
        {"newyear_firework2", Voice::Whoosh, {{7000, 600}}},
        {"carnival_confetti_blast", Voice::Whoosh, {{5500, 350}}},
        {"easter_bird", Voice::Bell, run({G6, E6, G6}, 70)},
        // The seasonal scrapbook intros.
        {"carnival_intro", Voice::Bell, run({C5, E5, G5, C6, G5, C6}, 110)},
        {"carnival_drum_hit", Voice::Blip, {{90, 220}}},
        {"carnival_tada", Voice::Bell, run({G5, C6}, 160)},
        {"easter_intro", Voice::Bell, run({E5, G5, E6, C6}, 120)},
        {"newyear_intro", Voice::Bell, run({C5, G5, C6, E6, G6}, 100)},
        {"newyear_heuler", Voice::Whoosh, {{2500, 900}}},
        {"056133791-happy-halloween-woman", Voice::Whoosh, {{900, 700}}},
        // The new-year gift of a million chips.
        {"newyear_firework_win", Voice::Bell, run({C6, E6, G6, C6}, 90)},
    };
    // The reference stays valid until the process ends because the table is static. Without that
    // keyword the vector would die on return, and the loop in main would walk freed memory.
    return table;
}

}  // namespace

// Writes the whole table in one pass and reports through the exit code, which is what a build step
// can act on: 0 when every tone was written, 1 when at least one write failed, 2 when the command
// line was wrong and nothing was attempted.
int main(int argc, char** argv) {
    // argc counts the program name, so 2 means exactly one argument. A folder path with an
    // unquoted space arrives as two arguments, making argc 3, and is refused here before a file is
    // written to the wrong place. The check also guards the use of argv[1] below.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <resource folder>\n");
        // A different code from the 1 of a failed write, so a caller can tell a wrong call from a
        // disk problem.
        return 2;
    }
    // The argument is the resource folder itself, not the sfx folder; the fixed part below it is
    // added here and has to agree with where the sound manager looks. With "out" as the argument
    // the tones go under out/assets/sounds/sfx. A relative argument is taken from the working
    // directory, and an empty one leaves just the relative path assets/sounds/sfx.
    const std::filesystem::path sfx = std::filesystem::path(argv[1]) / "assets" / "sounds" / "sfx";
    // Starts true and can only turn false: once one write has cleared it, later successes do not
    // set it again.
    bool ok = true;
    // The &= evaluates its right side even when ok is already false, so one failed tone does not
    // stop the rest. Writing it as ok = ok && tones::write(...) would skip every tone after the
    // first failure. If the third row fails, the fourth and later ones are still tried, and the
    // run ends with code 1.
    for (const Tone& tone : effects()) ok &= tones::write(sfx, tone);
    // The result is turned round here, since true means success in the code and 0 means success to
    // the shell.
    return ok ? 0 : 1;
}
