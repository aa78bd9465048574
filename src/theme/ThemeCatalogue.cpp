/*
 * Provides two fixed lists of design key names, one required and one optional. They hold names
 * only: no values, no types and no defaults. Nothing here reads a theme or tests it against the
 * lists; which list a key stands in is all this code says about it. Each function builds its list
 * on the first call and returns the same vector from then on.
 */
#include "src/theme/ThemeCatalogue.h"

namespace theme {

// The reference stays valid until the program's statics are destroyed, so a caller can keep it
// without copying the list. Because the vector is built inside the function, code that runs during
// static initialisation in another source file can call this too and still finds the list filled.
// The vector is const, so a key is added here and not at run time.
const std::vector<std::string_view>& requiredDesignKeys() {
    // The entries are views of string literals, which live as long as the program; a view of a
    // temporary string would dangle. Keep the comma after each entry: two neighbouring literals
    // without one join into a single key, as "shop_flag_text" and "shop_flag_popular" would become
    // "shop_flag_textshop_flag_popular", and the code still compiles. The entries are not sorted,
    // so a binary search over them would miss keys.
    static const std::vector<std::string_view> keys = {
        "default_text_color", "default_button_color", "default_buy_button_color", "default_cancel_button_color",
        "default_gradient_title_color_top", "default_gradient_title_color_below", "default_gradient_text_color_top",
        "default_gradient_text_color_below", "splashscreen_show_logo", "login_bg_register_email_gradien_color_top",
        "login_bg_register_email_gradien_color_bottom", "login_bg_shadow_register_email_gradien_color_top",
        "login_email_title_text", "login_email_button_text_color", "login_button_text_color",
        "emailcomponent_login_button_color", "emailcomponent_forget_button_color", "emailcomponent_login_text_color",
        "regTitleHeaderBgColor", "regDescTextColor", "regBonusChipTextColor", "switch_user_title_gradient_color_top",
        "switch_user_title_gradient_color_bottom", "switch_user_title_color_glow", "switch_user_title_color_glow_alpha",
        "switch_user_title_logo_scale", "loginSideBarLogoY", "login_superteaser_bg",
        "login_superteaser_bullet_text_color", "login_superteaser_email_text_top_color",
        "login_superteaser_email_text_down_color", "v2_bottombar_icon_label_color_1", "v2_bottombar_icon_label_color_2",
        "v2_bottombar_treasurecards_icon_label_color_1", "v2_bottombar_treasurecards_icon_label_color_2",
        "v2_bottombar_magic_bonus_ready_text", "magic_bonus_text_color", "v2_wallet_color_1", "v2_wallet_color_2",
        "v2_wallet_level_color", "v2_coin_border_color", "mainbar_profile_level_text_y", "sidebar_bottom_top_color",
        "sidebar_bottom_down_color", "v2_positive_button_color1", "v2_positive_button_color2",
        "v2_shop_multi_badge_color1", "v2_shop_multi_badge_color2", "v2_shop_multi_badge_color3",
        "paymentbar_title_color", "paymentbar_title_shadow", "paymentbar_month_bonus_color",
        "paymentbar_month_bonus_shadow", "paymentbar_next_achievment_title_color",
        "paymentbar_next_achievment_title_shadow", "paymentbar_next_achievment_text_color",
        "paymentbar_next_achievment_text_shadow", "shop_topbar_text", "shop_topbar_shadow", "shop_coupon_text",
        "shop_coupon_shadow", "shop_flag_text", "shop_flag_popular", "shop_flag_bestvalue",
        "shop_free_chip_title_text_gradien_color_top", "shop_free_chip_title_text_gradien_color_buttom",
        "shop_free_chip_title_text_shadow_color", "shop_free_coupon_info_text_color", "shop_free_title_pos_y",
        "shop_loyalty_component_desc_text_color", "shop_loyalty_component_desc_extra_text_color",
        "lobby_special_slotbet_font", "lobby_special_slotbet_text_max_width", "lobby_special_slotbet_text_default_size",
        "lobby_special_slotbet_text_y", "lobby_special_sloticon_size", "lobby_special_jackpot_badge_x",
        "lobby_special_jackpot_badge_y", "lobby_special_sloteffect_lights", "lobby_special_sloteffect_x",
        "profile_sidebar_glow", "profile_sidebar_text", "profile_rank_color", "profile_last_achievement_text",
        "new_profile_level_text_color", "new_profile_liga_user_state_color", "loyalty_state_view_bg",
        "loyalty_state_view_bg_alpha", "loyalty_state_fill_progess_bg", "pjp_wallet_color", "pjp_wallet_color_up",
        "pjp_wallet_color_glow", "popup_chips_text_gradien_color_top", "popup_chips_text_gradien_color_bottom",
        "featureload_roadtovegas_theme", "roadtovegas_maintitle_text_color", "splash_screen_top_color",
        "splash_screen_buttom_color", "splash_screen_title_color", "journey_field_text_shadow_enabled_1_5",
        "journey_field_text_shadow_enabled_5_10", "journey_field_text_shadow_enabled_10_15",
        "journey_field_text_shadow_enabled_15_20", "journey_field_text_shadow_enabled_20_25",
        "journey_field_text_shadow_enabled_25_30", "journey_field_text_shadow_disabled_1_5",
        "journey_field_text_shadow_disabled_5_10", "journey_field_text_shadow_disabled_10_15",
        "journey_field_text_shadow_disabled_15_20", "journey_field_text_shadow_disabled_20_25",
        "journey_field_text_shadow_disabled_25_30", "journey_field_text_shadow_enabled_alpha",
        "journey_field_text_shadow_disabled_alpha", "roadtovegas_lockscreen_title_bg_text_color",
        "roadtovegas_lockscreen_title_bg_text_alpha", "roadtovegas_lockscreen_title_gradient_top_text_color",
        "roadtovegas_lockscreen_title_gradient_down_text_color", "roadtovegas_lockscreen_info_text_color",
        "leaderboard_head_alpha", "leaderboard_bg_gradient_color_top", "leaderboard_bg_gradient_color_bottom",
        "leaderboard_bg_gradient_alpha", "leaderboard_bg_stroke_bg_color_top", "leaderboard_bg_stroke_bg_color_bottom",
        "leaderboard_bg_stroke_width", "leaderboard_bonus_text", "leaderboard_bonus_coins_text",
        "leaderboard_player_title_text_color", "leaderboard_player_rank_text_color",
        "leaderboard_not_player_title_text_color", "leaderboard_not_player_rank_text_color",
        "leaderboard_not_player_text_color", "leaderboard_not_player_level_text_color",
        "leaderboard_not_player_chips_text_color", "leaderboard_row_bg_is_player_color",
        "leaderboard_row_bg_is_not_player_color", "leaderboard_row_bg_is_player_alpha",
        "leaderboard_row_bg_is_not_player_alpha", "leaderboard_timer_text", "leaderboard_header_rect_rounded",
        "leaderboard_header_fill_alpha", "leaderboard_header_fill_gradient_color_top_active",
        "leaderboard_header_fill_gradient_color_bottom_active", "leaderboard_header_fill_gradient_color_top_inactive",
        "leaderboard_header_fill_gradient_color_bottom_inactive", "leaderboard_header_stroke_color_active",
        "leaderboard_header_stroke_color_inactive", "leaderboard_header_stroke_border_active",
        "leadeimebroard_header_stroke_border_inactive", "settings_option_title_text_color",
        "settings_option_text_color", "settings_option_text_enable_color", "settings_option_text_border_color",
        "fortunewheel_intro_inactive_step_text_outline_color", "fortunewheel_intro_active_step_text_outline_color",
        "fortunewheel_intro_clickselect_text_color",
    };
    // A key counts by its exact text, so respelling an entry names another key. Number suffixes
    // follow no single form: "v2_wallet_color_1" has an underscore before the digit,
    // "v2_positive_button_color1" has none.
    return keys;
}

// No key of this list is also in requiredDesignKeys(), so moving a key from one list to the other
// means removing it from the first. Related keys can be split between the two:
// "lobby_special_slotbet_font" is required, while "lobby_special_slotbet_color" is optional.
const std::vector<std::string_view>& optionalDesignKeys() {
    // Built once and shared like the required list, and just as dependent on literals and on the
    // comma between them.
    static const std::vector<std::string_view> keys = {
        "boldFont", "italicFont", "regularFont", "roadtovegas_title_text_glow_color", "v2_bottombar_text_shadow",
        "profile_header_text_color", "profile_header_text_shadowcolor", "lobby_special_slotbet_color",
        "lobby_special_slotbet_shadow_color", "shop_free_icon_filter_disable",
        "shop_loyalty_component_has_desc_text_shadow",
    };
    return keys;
}

}  // namespace theme
