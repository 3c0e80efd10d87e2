/*
 * Stateless helpers that read the tables, the player's character and the server clock at each call
 * and write straight into the scene objects they are handed. The bar gets its fill from HpShare,
 * and the countdown text its duration from TimeTo. OpenFightLineup alone reaches past drawing: it
 * looks up the stored line-up, opens the editor, and leaves it a callback that starts the fight
 * later.
 */
#include "features/gang/boss/gang_boss_views.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/battle.h"
#include "data/defs/common_defs.h"
#include "data/entity/battle.h"
#include "data/entity/character.h"
#include "data/entity/item.h"
#include "features/campaign/tollgate_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_messages.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/records/gift_equip.h"
#include "resource/lang/lang.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/lang_utils.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/effects/clip_slider.h"
#include "util/time/time_utils.h"

namespace dravik::GangBossViews {

float HpShare(int64_t hp, int64_t max_hp) {
  // The zero test must stay ahead of the division. 250 of 1000 gives 0.25.
  return max_hp == 0 ? 0.0F : static_cast<float>(hp) / static_cast<float>(max_hp);
}

void DrawHp(const Weak<SceneObject>& slider, const Weak<SceneObject>& text, int64_t hp, int64_t max_hp) {
  // A slider without a ClipSlider skips the bar only; the text below is still set.
  if (const auto clip = AnyNode(slider).Get<ClipSlider>()) clip->SetValues(0, HpShare(hp, max_hp));
  mygui_ext::SetText(text, Format("{0}/{1}", LangUtils::GetNumStr(hp), LangUtils::GetNumStr(max_hp)));
}

int32_t MonsterColor(int32_t monster_id) {
  const Ref<entity::MonsterBase> row = monster_id == 0 ? nullptr : DB::MonsterBaseMap[monster_id];
  return row ? row->color_sort_id : 0;
}

bool IsOwnRow(int32_t id) {
  // Before a character is set, no row counts as the player's own.
  const Ref<entity::Character>& character = PluginMM::character->model->Character;
  return character && character->id == id;
}

void SetRowText(const Weak<SceneObject>& item, std::string_view id, const FormatArg& value, bool own) {
  if (own) return mygui_ext::SetTextAndStyle(item, id, value, kOwnRowStyle);
  mygui_ext::SetText(item, id, value);
}

void UpdateReward(const Weak<SceneObject>& item, const Ref<PackChEquip::gift_equip>& data) {
  const auto equip = New<entity::EquipItem>();
  equip->equip_id = data->equip_id;
  equip->stack_num = data->equip_num;
  TollgateUtils::UpdateEquipItemV2(item, equip);
}

// The moment is widened to 64 bits before the subtraction. A moment of 1000 at server time 940
// gives 60; a past moment gives a negative number.
std::string TimeTo(int32_t moment) { return LangUtils::GetTimeStr(int64_t{moment} - TimeUtils::GetServerTimeSec()); }

std::string CountdownText(std::string_view key, int32_t moment) { return Lang::GetString(key, TimeTo(moment)); }

Routine RunCountdown(Weak<SceneObject> label, int32_t moment, bool to_next) {
  return Countdown::Run(std::move(label), moment,
                        Countdown::InText(to_next ? "gangboss_first_time" : "gangboss_remain_time"));
}

void OpenFightLineup(Action<int32_t> enter, Ref<Object> param) {
  const Ref<ZhenRongDetail> lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, WanFaDefs::WANFA_SORT_ID_GANG_BOSS);
  // The callback owns `enter`, since it runs after this function has returned. With an empty
  // `enter` the button starts neither music nor battle.
  const Action<const Ref<ZhenRongDetail>&> fight = [enter = std::move(enter)](const Ref<ZhenRongDetail>& chosen) {
    if (!enter) return;
    BaseMM::sound->PlayBackground("music_1001");
    enter(PluginMM::zhenrong->model->GetZhenrongSendData(chosen)->id);
  };
  // With no line-up found for this mode, the editor gets team id 0.
  PluginMM::zhenrong->ShowMain({
      .SelectTeamId = lineup ? lineup->id : 0,
      .Wanfaid = WanFaDefs::WANFA_SORT_ID_GANG_BOSS,
      .param = std::move(param),
      .Btn1_text = Lang::GetString("tollgate_fight"),
      .Btn1_callback = fight,
      .NotHide = true,
  });
}

}  // namespace dravik::GangBossViews
