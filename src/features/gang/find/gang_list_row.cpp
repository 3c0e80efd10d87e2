/*
 * Turns a guild record into the texts and sprites of one list row, reading absent optional fields
 * as 0 or as empty text. The smaller helpers hold the rules for an empty list, the prestige sum
 * and the grade text.
 */
#include "features/gang/find/gang_list_row.h"

#include "data/db/tables/mode.h"
#include "data/entity/mode.h"
#include "features/gang/gang_messages.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik::GangListRow {

using PackGang::GangSimpleData;

Ref<PackGang::B2C_GANG_GET_GANG_LIST> EmptyList() {
  auto list = New<PackGang::B2C_GANG_GET_GANG_LIST>();
  list->page_id = 1;
  // The array has to exist from the start, because the list window appends to it and tests it for
  // emptiness without a null check.
  list->arr_gang = Repeated<GangSimpleData>(Array<Ref<GangSimpleData>>{});
  return list;
}

int32_t Prestige(const PackGang::GangPrestige* prestige) {
  if (!prestige) return 0;
  // Absent parts count as 0: scores of 100 and 50 with no war score give 150.
  return prestige->arena_score.value_or(0) + prestige->gang_boss_score.value_or(0) +
         prestige->gang_war_score.value_or(0);
}

std::string GradeText(int32_t grade) {
  return Lang::GetString("gang_main_arena_level", LangUtils::GetAreanLevelName(grade == 0 ? 1 : grade));
}

void FillSummary(const Weak<SceneObject>& item, const Ref<GangSimpleData>& gang) {
  // The row's click handlers get their guild back through SenderData, so the data must be the
  // guild drawn here.
  mygui_ext::SetData(item, Value(gang));
  mygui_ext::SetText(item, "player_name", gang->title.value_or(""));
  mygui_ext::SetText(item, "info1/Text",
                     Format("{0}/{1}", gang->member_count.value_or(0), gang->member_max.value_or(0)));
  mygui_ext::SetText(item, "info2/Text", Prestige(gang->prestige.get()));
  mygui_ext::SetText(item, "info3/Text", Format("{0}★", gang->gang_boos_star.value_or(0)));
  mygui_ext::SetSprite(item, "flag", "common/" + AtlasNameUtils::GetGangIcon(gang->badge_id.value_or(0)));
  mygui_ext::SetText(item, "info4/Text", GradeText(gang->arena_big_level.value_or(0)));
  // The join rule completes the text key: 1 reads "gang_main_join1", an absent rule
  // "gang_main_join0".
  mygui_ext::SetText(item, "info5/Text",
                     Lang::GetString(Format("gang_main_join{0}", gang->is_direct_join.value_or(0))));
}

}  // namespace dravik::GangListRow
