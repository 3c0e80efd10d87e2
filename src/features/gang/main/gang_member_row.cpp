/*
 * Orders, fills and opens guild members' rows for any list that shows them, keeping no state of
 * its own. A list sorts its records with Compare and hands each one to Fill, which attaches the
 * record to the row before drawing it. A tap handler can then read the record back from the row
 * and pass it to ShowPlayer. Absent optional fields fall back to 0 or an empty text, so a sparse
 * record still gives a complete row.
 */
#include "features/gang/main/gang_member_row.h"

#include "core/module/plugin_mm.h"
#include "core/time/time_formatter.h"
#include "data/db/tables/mode.h"
#include "features/arena/arena_control.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/other/other_player_control.h"
#include "net/records/character.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/text/rich/rich_text_parser.h"

namespace dravik::GangMemberRow {

using PackGang::GangMemberData;

namespace {

/// The grades of the arena's table that a member's icon can show.
constexpr int32_t kTopGrade = 10;
/// The arena's mode, whose line-up a player's card shows.
constexpr int32_t kWanfaArena = 2;

// Compares instead of subtracting, since the difference of two far-apart int32_t values could
// overflow.
int ThreeWay(int32_t a, int32_t b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace

int Compare(const Ref<GangMemberData>& a, const Ref<GangMemberData>& b) {
  const int32_t online_a = a->is_online.value_or(0);
  const int32_t online_b = b->is_online.value_or(0);
  // The sign is turned to sort downwards: with a online (1) and b offline (0), ThreeWay gives 1
  // and the result is -1, which puts a first.
  if (online_a != online_b) return -ThreeWay(online_a, online_b);
  return -ThreeWay(a->arena_score.value_or(0), b->arena_score.value_or(0));
}

void ShowPlayer(const GangMemberData& member) {
  PluginMM::other->ShowOtherPlayerPanel(member.unique_key.value_or(""), kWanfaArena, ZhenrongUtils::ZHENRONG_ATTACK);
}

// For example, 0 gives 1, 7 stays 7, 10 stays 10 and 11 gives 1.
int32_t ShownGrade(int32_t arena_level) { return arena_level == 0 || arena_level > kTopGrade ? 1 : arena_level; }

void Fill(const Weak<SceneObject>& item, const Ref<GangMemberData>& member, bool mark_own) {
  mygui_ext::SetData(item, Value(member));
  const Weak<SceneObject> head = mygui_ext::FindChild(item, "head");
  const Ref<PackCharacter::CharacterAppearBase>& appear = member->appear;
  // The appearance record wins where there is one; the member's own fields serve as the fallback
  // for the head and gender.
  const int32_t head_id = appear ? appear->head_id.value_or(0) : member->head_id.value_or(0);
  mygui_ext::SetRawImage(head, "icon_head", AtlasNameUtils::GetRoleHeadPic(head_id));
  mygui_ext::SetSprite(head, "border",
                       AtlasNameUtils::GetRoleHeadFrame(
                           appear ? appear->gender.value_or(0) : member->gender.value_or(0),
                           appear ? appear->head_frame_id.value_or(0) : 0, member->head_frame_id_time.value_or(0)));
  PrefabUtils::UpdateHeadPin(mygui_ext::FindChild(head, "icon_pin"),
                             appear ? appear->head_drawing_pin_id.value_or(0) : 0,
                             appear ? appear->head_drawing_pin_id_time.value_or(0) : 0);
  mygui_ext::SetText(head, "level/Text", member->level.value_or(0));
  mygui_ext::SetText(item, "amount", member->arena_score.value_or(0));
  PluginMM::arena->UpdateArenaIcon(mygui_ext::FindChild(item, "level"),
                                   DB::ArenaLevelMap.Find(ShownGrade(member->arena_level.value_or(0))), false, false);
  mygui_ext::SetText(item, "player_position", GangControl::GetGangPosition(member->gang_job.value_or(0)));
  // Stays empty for a member who is offline with no logout time, which also clears the text a
  // reused row had before.
  std::string state;
  if (member->is_online.value_or(0) == 1) {
    state = Lang::GetString("gang_main_online");
  } else if (member->logout_time.value_or(0) >= 1) {
    state = TimeFormatter::FormatExpireTime3(*member->logout_time);
  }
  mygui_ext::SetText(item, "state", state);
  const bool own = mark_own && member->unique_key.value_or("") == PluginMM::character->model->OwnKey();
  // Escaped before the colour tag is put around it, so that markup typed into a nickname shows as
  // plain text and cannot break the tag.
  const std::string nick = RichTextParser::Escape(member->nick.value_or(""));
  mygui_ext::SetText(item, "player_name", own ? Format("<color=green>{0}</color>", nick) : nick);
  // Both backgrounds are set explicitly, so a row that held the player and is filled again with
  // someone else loses the highlight. Without `mark_own` the background is not touched.
  if (mark_own) mygui_ext::SetSprite(item, own ? "common/bg_common11b" : "common/bg_common11");
}

}  // namespace dravik::GangMemberRow
