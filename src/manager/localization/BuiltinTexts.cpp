/*
 * Holds a fixed table of slug and text pairs and looks texts up in it by exact slug. The table is
 * built at compile time from string literals, so there is nothing to load or initialise, and a
 * lookup works at any point of the program's life without allocating. A slug that has no row gives
 * an empty optional, which leaves the choice of another source or a placeholder to the caller.
 * Texts leave here exactly as written in the table: placeholders are still unfilled, and no locale
 * plays a part.
 */
#include "src/manager/localization/BuiltinTexts.h"

#include <array>
#include <utility>

namespace builtintexts {
namespace {

using Row = std::pair<std::string_view, std::string_view>;

// The size is written out and has to move with the rows: one row more than 96 does not compile,
// while a size above the number of rows is filled up with pairs of empty views, and find("") would
// then return an empty text instead of nothing. Placeholders come in single braces, as in
// "{amount}", and in double ones, as in "{{amount}}", so a row's style must suit the code that
// fills it. Non-ASCII letters are written as UTF-8 byte escapes; the literal is split after one
// when a hex digit follows, because "\xA4c" would be read as one longer escape.
constexpr std::array<Row, 96> kTexts{{
    // bankvault
    {"bankvault.reward_amount_text_Chips", "{chips}"},
    {"bankvault.reward_amount_text_MatchThree_chips", "{amount}"},
    {"bankvault.reward_amount_text_MatchThree_price", "{amount}"},
    {"bankvault.reward_amount_text_LoyaltyPoints", "{amount}"},
    {"bankvault.reward_amount_text_Raffle", "{amount}"},
    {"bankvault.reward_amount_text_PersonalJackpotBooster_x2", "{hours} hours"},
    {"bankvault.reward_amount_text_PersonalJackpotBooster_x3", "{hours} hours"},
    {"bankvault.reward_amount_text_PersonalJackpotBooster_x5", "{hours} hours"},
    {"bankvault.reward_amount_text_PersonalJackpotBooster_x10", "{hours} hours"},
    {"bankvault.reward_amount_text_XpBooster_2", "{hours} hours"},
    {"bankvault.reward_amount_text_XpBooster_3", "{hours} hours"},
    {"bankvault.reward_amount_text_PersonalJackpot_chips", "{chips} chips"},
    {"bankvault.reward_amount_text_Premium", "{days} days"},
    {"bankvault.reward_name_Chips", "Chips"},
    {"bankvault.reward_name_MatchThree_chips", "Match Three Chips"},
    {"bankvault.reward_name_MatchThree_price", "Lucky Numbers"},
    {"bankvault.reward_name_PersonalJackpotBooster_x2", "VeDezirev Booster"},
    {"bankvault.reward_name_PersonalJackpotBooster_x3", "VeDezirev Booster"},
    {"bankvault.reward_name_PersonalJackpotBooster_x5", "VeDezirev Booster"},
    {"bankvault.reward_name_PersonalJackpotBooster_x10", "VeDezirev Booster"},
    {"bankvault.reward_name_PersonalJackpot_chips", "VeDezirev Chips"},
    {"bankvault.reward_name_XpBooster_2", "Level Turbo"},
    {"bankvault.reward_name_XpBooster_3", "Level Turbo"},
    {"bankvault.reward_name_Premium", "Premium"},
    {"bankvault.reward_name_LoyaltyPoints", "Loyalty Points"},
    {"bankvault.reward_name_raffle", "Raffle Tickets"},
    {"bankvault.reward_name_unknown", "Reward"},
    // bankvaultwiesnzauber
    {"bankvaultwiesnzauber.collect_item", "Play slots and collect steins"},
    {"bankvaultwiesnzauber.to_event_btn", "To the event"},
    {"bankvaultwiesnzauber.play_now", "Collect Reward"},
    {"bankvaultwiesnzauber.helptext1", "Play any slot to collect steins."},
    {"bankvaultwiesnzauber.helptext2", "Open tiles with your steins to win rewards."},
    {"bankvaultwiesnzauber.helptext3", "Every tile also gives you raffle tickets for the live show."},
    {"bankvaultwiesnzauber.main_btn_tiles", "EVENT"},
    {"bankvaultwiesnzauber.main_btn_raffle", "RAFFLE"},
    {"bankvaultwiesnzauber.main_btn_plus", "+PLUS"},
    {"bankvaultwiesnzauber.endsin", "ENDS IN:"},
    {"bankvaultwiesnzauber.liveshow", "Live show"},
    {"bankvaultwiesnzauber.nowlive", "Now live!"},
    {"bankvaultwiesnzauber.mytickets", "My tickets"},
    // dbc_xmas19
    {"dbc_xmas19.my_tickets", "My tickets"},
    {"dbc_xmas19.raffle_info", "Every door gives you tickets for the raffle."},
    {"dbc_xmas19.video", "Watch video"},
    {"dbc_xmas19.winnumbers", "Winning numbers"},
    {"dbc_xmas19.play_slots_and_win", "Play slots and win!"},
    {"dbc_xmas19.booster_desc", "1h Present Booster!"},
    {"dbc_xmas19.booster_time", "{minutes}:{seconds}"},
    {"dbc_xmas19.starts_at", "Starts at: {time}"},
    {"dbc_xmas19.raffle_live", "Raffle live"},
    {"dbc_xmas19.buy_ticket", "Buy ticket"},
    {"dbc_xmas19.minigame_awesome", "Awesome!"},
    {"dbc_xmas19.minigame_congrats", "Congratulations!"},
    // league
    {"league.notification_user_promotion", "You have overtaken {playername}"},
    {"league.notification_user_demotion", "You have been overtaken by {playername}"},
    {"league.notification_season_end_promotion", "The season is over: you have been promoted!"},
    {"league.notification_season_end_demotion", "The season is over: you have been relegated."},
    {"league.notification_season_end_retain", "The season is over: you keep your division."},
    // boostershop
    {"boostershop.awesome", "Awesome!"},
    {"boostershop.booster_bought_desc", "{{sub_type}} {{type}} for {{duration}} hour."},
    // rewards
    {"rewards.reward_leaguepoints", "League Points"},
    {"rewards.reward_pjpbooster2", "VeDezirev Booster 2x"},
    {"rewards.reward_pjpbooster3", "VeDezirev Booster 3x"},
    {"rewards.reward_pjpbooster5", "VeDezirev Booster 5x"},
    {"rewards.reward_pjpbooster10", "VeDezirev Booster 10x"},
    {"rewards.reward_premiumshopcurrency_generic", "Trophies"},
    // jackpotjourney
    {"jackpotjourney.mapselection_line1", "Explore the maps,"},
    {"jackpotjourney.mapselection_line2", "complete the tasks"},
    {"jackpotjourney.mapselection_line3", "and win great rewards!"},
    {"jackpotjourney.mapselection_select_title", "Explore now"},
    {"jackpotjourney.mapselection_finished_title", "Explored"},
    {"jackpotjourney.mapselection_playnow", "Play now"},
    {"jackpotjourney.mapselection_title", "Jackpot Journey"},
    {"jackpotjourney.mapselection_subtitle", "Choose your map"},
    {"jackpotjourney.mapselection_locked_title", "Available soon"},
    {"jackpotjourney.mapselection_next_in", "Next map in:"},
    {"jackpotjourney.mapselection_unlock_next_map", "N\xC3\xA4" "chste Karte mit {{amount}} Joker freischalten."},
    {"jackpotjourney.mapselection_buy_now", "Jetzt kaufen"},
    {"jackpotjourney.taskview_to_slot", "To slot"},
    {"jackpotjourney.startview_to_maps", "To maps"},
    {"jackpotjourney.taskview_yes", "Yes"},
    {"jackpotjourney.taskview_no", "No"},
    {"jackpotjourney.taskview_joker_desc", "Pay {amount} Joker to complete the task"},
    {"jackpotjourney.taskview_tap_to_collect", "Tap to collect"},
    {"jackpotjourney.start_desc", "Complete the tasks of each map to reach the treasure."},
    {"jackpotjourney.milestoneview_collect", "Collect"},
    {"jackpotjourney.milestoneview_your_reward", "Your reward!"},
    {"jackpotjourney.endlayer_congratulations", "Congratulations!"},
    {"jackpotjourney.endlayer_end_reached", "You have reached the end!"},
    {"jackpotjourney.endlayer_desc1", "You have completed every task of this map."},
    {"jackpotjourney.endlayer_desc2", "Your rewards are waiting for you."},
    {"jackpotjourney.endlayer_desc3", "A new map is coming soon."},
    {"jackpotjourney.endlayer_open_chest", "Open the chest!"},
    {"jackpotjourney.endlayer_you_have", "You have:"},
    {"jackpotjourney.endlayer_continue", "Continue"},
    {"jackpotjourney.endlayer_title1", "End your journey?"},
    {"jackpotjourney.star", "Star"},
}};

}  // namespace

// Compares byte for byte, so case counts: bankvault.reward_name_Chips is found,
// bankvault.reward_name_chips is not. No key holds a "-" and nothing is converted here; a slug
// such as dbc-xmas19.video has to arrive as dbc_xmas19.video or it finds nothing. The returned
// view points at a string literal and stays valid for the whole run, so callers may keep it
// without copying.
std::optional<std::string_view> find(std::string_view slug) {
    // A linear walk over the 96 rows; the table needs no order, so a row can be added in any
    // place. If a key were listed twice, the earlier row would win and the later one would not be
    // reached.
    for (const auto& [key, text] : kTexts) {
        if (key == slug) return text;
    }
    // An empty optional differs from a row whose text is empty, so a caller can tell an unknown
    // slug from a blank text.
    return std::nullopt;
}

// Counts rows by the declared size of the array, 96, not by distinct keys.
std::size_t count() { return kTexts.size(); }

}  // namespace builtintexts
