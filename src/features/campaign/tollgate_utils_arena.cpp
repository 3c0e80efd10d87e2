/*
 * Fills one cell of the arena's record list from a fight's log entry, told from the player's own
 * side. Whether the player's own arena id is the attacker's decides which result and which
 * opponent are read, and the win flag is turned round for a fight the player defended. From there
 * both sides share one path: name, head, points, then silver and iron through `DrawChange`. Nodes
 * are switched off as well as on, so a cell drawn before shows nothing of its last entry.
 */
#include "core/module/plugin_mm.h"
#include "core/time/time_formatter.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_messages.h"
#include "features/campaign/tollgate_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/rect_ext.h"
#include "util/time/time_utils.h"

namespace dravik::TollgateUtils {
namespace {

using namespace PackArena;

// `is_win` is told from the attacker's side, so a defender has to swap the two values.
constexpr int32_t kAttackerWon = 1;
constexpr int32_t kAttackerLost = 2;
constexpr int kOwnAttackStyle = 2;
constexpr int kAttackedStyle = 201;

/// A resource's line: "#571 1500", "#571 <color=red2>-1500</color>", or hidden at 0.
void DrawChange(const Weak<SceneObject>& node, std::string_view icon, int32_t amount) {
  node->SetActive(amount != 0);
  if (amount >= 1) mygui_ext::SetText(node, Format("{0} {1}", icon, LangUtils::GetNumStr(amount)));
  if (amount < 0) mygui_ext::SetText(node, Format("{0} <color=red2>-{1}</color>", icon, LangUtils::GetNumStr(-amount)));
}

}  // namespace

void UpdateLogList(const Weak<SceneObject>& item, const Ref<ArenaPkLog>& data) {
  // The cell keeps the log entry as its data.
  mygui_ext::SetData(item, data);
  mygui_ext::SetActive(item, "btn_replay", !data->replay_id.value_or("").empty());
  // What is formatted is the fight's age in seconds: server time less the entry's timestamp.
  mygui_ext::SetText(
      item, "time",
      TimeFormatter::GetTimeString(static_cast<int32_t>(TimeUtils::GetServerTimeSec()) - data->timestamp));
  const ArenaModel& arena = *PluginMM::arena->model;
  // Until the arena's info is there the own id is 0, and an entry with any other attacker is drawn
  // as a defence.
  const int32_t own = arena.arena_info && arena.arena_info->arena ? *arena.arena_info->arena->id : 0;
  Ref<ArenaPkResult> result;
  Ref<ArenaPkChInfo> opponent;
  int32_t outcome = 0;
  if (data->attacker_id == own) {
    result = data->attacker_result;
    opponent = data->attacked_info;
    mygui_ext::SetTextAndStyle(item, "type", Lang::GetString("arena_record_self_attack"), kOwnAttackStyle);
    mygui_ext::SetActive(item, "type", true);
    mygui_ext::SetActive(item, "btn_fight", false);
    mygui_ext::SetSprite(item, "result_title", data->is_win == kAttackerWon ? "arena/result_win" : "arena/result_lose");
    outcome = data->is_win;
  } else {
    result = data->attacked_result;
    opponent = data->attacker_info;
    mygui_ext::SetTextAndStyle(item, "type", Lang::GetString("arena_record_attacked"), kAttackedStyle);
    mygui_ext::SetActive(item, "type", true);
    // A defence that held leaves nothing to avenge, so the button goes.
    if (data->is_win == kAttackerLost) {
      mygui_ext::SetActive(item, "btn_fight", false);
    } else {
      const auto& base = arena.arena_log_base;
      const bool avenged = base && base->revenges && base->revenges->Contains(data->id);
      const Weak<SceneObject> revenge = mygui_ext::FindChild(item, "btn_fight");
      revenge->SetActive(true);
      // The grey is set from the flag either way, so an entry not yet avenged also clears it.
      rect_ext::SetGrayAll(revenge, avenged);
    }
    mygui_ext::SetSprite(item, "result_title", data->is_win == kAttackerWon ? "arena/result_lose" : "arena/result_win");
    // Turned round for the defender: `is_win` 1 becomes outcome 2 and goes with the "lose"
    // picture.
    outcome = data->is_win == kAttackerWon ? kAttackerLost : kAttackerWon;
  }
  mygui_ext::SetText(item, "text_result", Lang::GetString("arena_record_result") + ToText(outcome));
  mygui_ext::SetText(item, "name", opponent ? std::string(opponent->nick) : std::string());
  const Weak<SceneObject> head = mygui_ext::FindChild(item, "head");
  if (opponent && opponent->appear) {
    PrefabUtils::UpdatePlayerHead(head, opponent->appear);
  } else {
    // Without an opponent or a known appearance, the head and frame for zeros replace whatever the
    // cell held.
    mygui_ext::SetRawImage(head, "icon", AtlasNameUtils::GetRoleHeadPic(0));
    mygui_ext::SetSprite(head, "border", AtlasNameUtils::GetRoleHeadFrame(0, 0, 0));
  }
  const Weak<SceneObject> changes = mygui_ext::FindChild(item, "result");
  const Weak<SceneObject> point = mygui_ext::FindChild(changes, "point");
  const int32_t score = result && result->score ? *result->score : 0;
  // A missing result or score counts as 0 and hides the line, as a true 0 does.
  point->SetActive(result && result->score && score != 0);
  if (score > 0) mygui_ext::SetText(point, Format("#578 <color=green2>+{0}</color>", LangUtils::GetNumStr(score)));
  if (score < 0) mygui_ext::SetText(point, Format("#578 <color=red2>-{0}</color>", LangUtils::GetNumStr(-score)));
  DrawChange(mygui_ext::FindChild(changes, "gold"), "#571", result ? result->silver.value_or(0) : 0);
  DrawChange(mygui_ext::FindChild(changes, "iron"), "#570", result ? result->iron.value_or(0) : 0);
}

}  // namespace dravik::TollgateUtils
