/*
 * Draws one logged fight as two facing sides, with the player's own half in the same place whether
 * they attacked or defended. The constructor keeps the record and sets up the money bar, and
 * OnShow restarts the effect between the sides. OnRefresh decides which half of the record belongs
 * to which side and hands both to DrawSide. DrawSide fills the labels and joins the separate hero
 * and level lists into items, which UpdateHero then draws.
 */
#include "features/arena/record/arena_record_tips_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/hero.h"
#include "data/entity/hero.h"
#include "features/arena/arena_control.h"
#include "features/arena/arena_messages.h"
#include "features/campaign/tollgate_utils.h"
#include "features/hero/hero_id_level.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/hero_cards.h"
#include "features/lineup/zhenrong_info.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/prefab_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackArena;

constexpr int32_t kRecordTipsMoneyMask = 2;  // Silver.
constexpr int32_t kVersusEffect = 404073;

// The log carries just an id and a level per hero, so a hero for display is built from the table's
// base row and wrapped in a line-up position, the form that the shared slot drawing takes.
void UpdateHero(Weak<SceneObject> item, Ref<HeroIdLevel> data) {
  // The look-up logs a hero that the table lacks; its slot keeps its template.
  const auto base = DB::HeroBaseMap[data->hero_id];
  if (!base) return;
  const auto position = New<ZhenRongHeroInfo>();
  position->ch_hero = PluginMM::hero->model->CreateHeroInfoByHeroBase(base, data->level, 1, 1);
  TollgateUtils::UpdateTollgateHero(item, position, 0);
  HeroUtils::updateTupoLevelBox(mygui_ext::FindChild(item, "tupolevelbox"), data->level, data->hero_id);
}

}  // namespace

ArenaRecordTipsPanel::ArenaRecordTipsPanel(Ref<ArenaPkLog> data)
    : MyPanel2({.tree = "arena_record_tips_panel", .mode = ShowMode::Modal}), data(std::move(data)) {
  _money_bar = AddChild<MoneyBarLogic>("money_bar");
  _money_bar->set_mask(kRecordTipsMoneyMask);
}

Ref<ArenaRecordTipsPanel> ArenaRecordTipsPanel::ShowPanel(const Ref<ArenaPkLog>& data) {
  return ShowNew<ArenaRecordTipsPanel>(data);
}

void ArenaRecordTipsPanel::OnShow() {
  // The effect loops, so what an earlier showing started is cleared before it is played again.
  BaseMM::partical->ClearEffect(_effect->transform());
  BaseMM::partical->PlayLoopEffect(kVersusEffect, _effect->transform());
}

void ArenaRecordTipsPanel::OnRefresh() {
  const auto& info = PluginMM::arena->model->arena_info;
  // Until the arena's state has arrived the own id is 0, and a fight against any other id is then
  // drawn with the attacker as the player.
  const int32_t own = info && info->arena ? *info->arena->id : 0;
  // Only the attacked id is compared; in all other cases the player counts as the attacker. With
  // own id 12 and attacked id 12, `_self` gets the attacked half and `_other` the attacker's.
  const bool defended = data->attacked_id == own;
  DrawSide(_self, defended ? data->attacked_info : data->attacker_info,
           defended ? data->attacked_result : data->attacker_result);
  DrawSide(_other, defended ? data->attacker_info : data->attacked_info,
           defended ? data->attacker_result : data->attacked_result);
}

// Either record may be null. Missing values are written as empty text, so that nothing from the
// prefab or an earlier draw stays on show.
void ArenaRecordTipsPanel::DrawSide(const Weak<SceneObject>& node, const Ref<ArenaPkChInfo>& info,
                                    const Ref<ArenaPkResult>& result) {
  const Weak<SceneObject> top = mygui_ext::FindChild(node, "topinfo");
  const Ref<PackCharacter::CharacterAppearBase> appear = info ? info->appear : nullptr;
  if (appear) {
    mygui_ext::SetTextAndActive(top, "gang_name", appear->gang_title.value_or(""));
    PrefabUtils::UpdatePlayerHead(mygui_ext::FindChild(top, "player_head"), appear);
  } else {
    mygui_ext::SetActive(top, "gang_name", false);
  }
  mygui_ext::SetText(top, "power/Text", result && result->fc ? ToText(*result->fc) : std::string());
  mygui_ext::SetText(top, "arena_points/text_points",
                     result && result->new_score ? ToText(*result->new_score) : std::string());
  mygui_ext::SetText(top, "player_name", info ? std::string(info->nick) : std::string());
  Array<Ref<HeroIdLevel>> heroes;
  if (result && result->hero_ids) {
    const std::string owner = appear ? appear->uk.value_or("") : "";
    for (int index = 0; index < result->hero_ids->size(); ++index) {
      // The level list may be absent or shorter than the hero list: with three heroes and levels
      // 40 and 35, the third is drawn at level 1.
      const int32_t level = result->levels && index < result->levels->size() ? (*result->levels)[index] : 1;
      heroes.push_back(New<HeroIdLevel>((*result->hero_ids)[index], level, owner));
    }
  }
  mygui_ext::FindChild<List>(node, "teamcontent/teamlist")->UpdateItems(heroes, Unowned(&UpdateHero));
}

}  // namespace dravik
