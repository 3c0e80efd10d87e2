#include "resource/lang/client_texts.h"

namespace dravik::ClientTexts {
namespace {

/// One row a key, grouped by the feature that asks it.
constexpr Row kTexts[] = {
    // The town
    {"mcity_price_unknown", "The price is not known yet; try again in a moment."},
    // The battle's lessons
    {"fight_auto_in_lesson", "AUTO stays off during a lesson."},
    // The connection and the scenes' loading
    {"error_server_answer", "The game server's answer cannot be used. Please try again."},
    {"error_server_silent", "The game server has not answered. Please try again."},
    {"scene_load_failed", "This place could not be loaded. Please check your connection and try again."},
    // The college and the academy
    {"college_growth_none", "Every hero stands at the top level of their quality."},
    {"daxue_upgrade_title_top", "Academy Lv.{0}"},
    {"daxue_upgrade_top", "The academy stands at its highest level."},
    // The events
    {"event_talktip0", "Spin the reels to find new events."},
    // The funds
    {"fund_claim", "Claim"},
    {"fund_go", "Go"},
    // The guild and its war
    {"gang_set_jointype0", "Joins at once"},
    {"gang_set_jointype1", "Joins by approval"},
    {"gangwar_notopen_anystage", "any stage"},
    // The game modes' hub
    {"gangwar_wanfa_applied", "Your guild has applied"},
    {"gangwar_wanfa_attacks", "Attacks left: {0}"},
    {"gangwar_wanfa_closed", "The war is not open"},
    {"gangwar_wanfa_not_applied", "Your guild has not applied"},
    {"wanfa_babel_all", "Every floor cleared"},
    {"wanfa_babel_best", "Highest: floor {0}"},
    {"wanfa_babel_floor", "Floor {0}: {1}"},
    {"wanfa_tollgate_all_pass", "Every stage cleared"},
    {"wanfa_tollgate_next", "Next: {0}"},
    // The titles
    {"task_tip_unknown_title", "This title cannot be raised."},
};

}  // namespace

std::string_view Find(std::string_view id) {
  for (const Row& row : kTexts) {
    if (row.id == id) return row.text;
  }
  return {};
}

std::span<const Row> All() { return kTexts; }

}  // namespace dravik::ClientTexts
