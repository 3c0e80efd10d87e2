/*
 * Gives the championship tests one fixture that looks at both sides of the game: the client's
 * model, reached through PluginMM, and the sandbox server's record, reached through its sessions.
 * A test first enters and waits for the season and the player's info, because the later helpers
 * read through both. Signing up is a line-up saved under the season's key, followed by a wait for
 * the client to hold its entry. The server's side is read as a detached copy, which a test can
 * compare with what the client shows.
 */
#pragma once

// What the championship's play tests share: the season and the standing reached, the sign-up by a saved defence, the
// line-ups saved for the season or another, and the standing that the sandbox keeps.

#include <string>
#include <string_view>

#include "battle/control/fight_control.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "core/unlock/open_func_messages.h"
#include "data/db/tables/mode.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/defs/equip_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_enter_panel.h"
#include "features/championship/championship_intro_panel.h"
#include "features/championship/championship_messages.h"
#include "features/championship/fight/championship_fail_tip_panel.h"
#include "features/championship/fight/championship_finish_panel.h"
#include "features/championship/fight/championship_vs_panel.h"
#include "features/championship/record/championship_day_summary_panel.h"
#include "features/championship/season/championship_end_reward_panel.h"
#include "features/championship/signup/championship_defence_tip_panel.h"
#include "features/championship/signup/championship_prepare_panel.h"
#include "features/gift/gift_panels.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/skill/zhenying_skill_panel.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/mail/mail_box_control.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/counter_model.h"
#include "features/shop/shop_messages.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "net/codec/pb_decode.h"
#include "net/codec/pb_encode.h"
#include "net/records/counters.h"
#include "net/records/reward.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/modes/championship.h"
#include "sandbox/server/town/home.h"
#include "startup/ads/ads_control.h"
#include "tests/play/campaign/stage_play.h"
#include "tests/play/modes/rival_match.h"
#include "tests/play/play.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/image/image.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {

class ChampionshipPlay : public PlayTest {
 public:
  /// The stage whose first win opens a newcomer's championship.
  static constexpr int32_t kOpeningStage = 111010;
  // A scene id: tests send the player there, then compare it with the current scene's id before
  // they go on.
  static constexpr int32_t kHomeWithoutTown = 10002;
  /// The silver that a won attack gives, as an item that adds to the character's.
  static constexpr int32_t kSilverItem = 21011505;

  // Recording begins before the test body enters the game, so request counts can include those
  // sent on entry. A test interested only in later requests takes the count first and compares
  // against it.
  ChampionshipPlay() { sandbox.game.RecordRequests(); }

  static ChampionshipModel& model() { return *PluginMM::championship->model; }
  // The start time as decimal text, so 1700000000 gives "1700000000". It needs an active season,
  // and must be read afresh once the next season begins.
  static std::string SeasonKey() { return std::to_string(*model().global_info->active->start_time); }

  void EnterSeason() {
    EnterGame();
    WaitUntil("the season and the standing", [] { return model().global_info && model().info_data; });
  }

  /// Saves the mode's line-up with the campaign's heroes, for the season or for another.
  static void SaveLineup(int32_t mode, std::string season) {
    ZhenrongModel& lineups = *PluginMM::zhenrong->model;
    // The id comes from the mode's own attack-type entry, which must exist, even when the mode is
    // a defence.
    const int32_t id = PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, mode)->id;
    const Ref<ZhenRongDetail> lineup = lineups.GetZherongCopy(lineups.zhenrongData->zhenrongList[0]);
    // The heroes come from the first line-up in the list, but id, mode and season are replaced, so
    // the save is addressed to this mode's entry.
    lineup->id = id;
    lineup->sort_id = mode;
    lineup->other_param = std::move(season);
    // Sends without waiting; a caller that needs the effect waits for it, as SignUp does.
    lineups.SendChange(lineup);
  }

  /// The active nodes under `node` whose names begin so, in the tree's order.
  static void CollectActive(const Weak<SceneObject>& node, std::string_view prefix, Array<Weak<SceneObject>>& found) {
    // An inactive node ends the walk here, so an active match beneath a hidden parent is not
    // collected.
    if (!node->IsActiveSelf()) return;
    if (node->name.starts_with(prefix)) found.push_back(node);
    for (const Ref<SceneObject>& child : node->Children()) CollectActive(child, prefix, found);
  }

  void SignUp() {
    SaveLineup(WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE, SeasonKey());
    // Polls the client's model, so on success tests can read ch_info straight away.
    WaitUntil("signed up", [] { return model().info_data->ch_info != nullptr; });
  }

  Ref<sandbox::ChampionshipStanding> Standing() {
    Ref<sandbox::ChampionshipStanding> copy;
    // Each session overwrites the copy, so the last one visited wins; with no session the result
    // stays null.
    sandbox.game.ForEachSession(
        [&](sandbox::Session& session) { copy = Copy(sandbox::SubjectOf<sandbox::ChampionshipStanding>(session)); });
    return copy;
  }
  template <class T>
  static Ref<T> Copy(const T& record) {
    // The round trip through the encoding builds a new object, so later changes to the server's
    // record do not reach a copy already taken.
    return CPBDecode::FromPayload<T>(CPBEncode::ToPayload(record));
  }
};

}  // namespace dravik
