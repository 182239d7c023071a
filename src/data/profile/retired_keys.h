// Keys that earlier versions of the game wrote. Old profiles still hold them, so they must not be reused.
#pragma once

#include <array>
#include <string_view>

namespace lorvane::data::ProfileKeys {

// Removed from the profile at every launch.
inline constexpr auto FinishedExperiments =
    std::to_array<std::string_view>({"level_design_experiment",
                                     "game_preview_experiment",
                                     "game_preview_percent_experiment",
                                     "ad_maximum_experiment",
                                     "light_ads",
                                     "ceiling_ads",
                                     "coins_economic_model",
                                     "coins_economic_model_2",
                                     "watering_economic_model",
                                     "watering_economic_model_old",
                                     "watering_generous_economic_model",
                                     "watering_generous_economic_model_old",
                                     "coffee_break",
                                     "coffee_break_old",
                                     "cmp",
                                     "cmp_old",
                                     "daily_puzzle_unlock",
                                     "banner_experiment",
                                     "daily_bonus_reward",
                                     "daily_bonus_reward_old",
                                     "double_bid",
                                     "double_bid_old",
                                     "double_bid_to",
                                     "multi_bid",
                                     "multi_bid_old",
                                     "ad_mob_p",
                                     "ld_8_1",
                                     "ld_8_2",
                                     "ld_8_3",
                                     "ld_8_4",
                                     "ld_8b_1",
                                     "ld_8b_2",
                                     "ld_8b_3",
                                     "ld_9",
                                     "ld_9_2",
                                     "ld_9_3",
                                     "aobe"});

// Left in the profile as they are.
inline constexpr auto Unused =
    std::to_array<std::string_view>({"vantor.qorb.special_offer_last_display_date",
                                     "vantor.qorb.one_time_offer_purchased.",
                                     "vantor.qorb.green_screen_enabled",
                                     "vantor.qorb.daily_level_save_data",
                                     "last_played_daily_puzzle",
                                     "special_offer_launch_step_counter",
                                     "game_count_until_special_offer",
                                     "grid_history_data",
                                     "collectibles_welcome_pack_given",
                                     "rack_hint_is_locked",
                                     "rack_hint_unlocked_popup_shown",
                                     "time_attack_tournament_id",
                                     "time_attack_tournament_players",
                                     "time_attack_tournament_scores",
                                     "time_attack_tournament_rewards",
                                     "time_attack_tournament_start_date",
                                     "time_attack_tournament_end_date",
                                     "time_attack_tournament_end_score",
                                     "time_attack_tournament_reward_given",
                                     "time_attack_tournament_explained",
                                     "first_time_attack_tournament_message_shown",
                                     "dynamic_grid_enabledness",
                                     "badge_unlocked_explained",
                                     "user_grid_profile_config_name",
                                     "user_grid_profile_p_coef",
                                     "user_grid_profile_p_freq",
                                     "user_grid_profile_g_coef",
                                     "user_grid_profile_alpha",
                                     "user_grid_profile_k",
                                     "user_grid_profile_use_random_grid_constraints",
                                     "lesser_main_level",
                                     "lesser_main_level_save_data",
                                     "collectible_unclaimed_reward"});

}  // namespace lorvane::data::ProfileKeys
