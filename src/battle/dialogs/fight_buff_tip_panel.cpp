/*
 * Fills the title and the two effect texts from one drop row, whose single description goes to
 * either side or to both.
 */
#include "battle/dialogs/fight_buff_tip_panel.h"

#include "core/log/log.h"
#include "data/db/tables/campaign/battle.h"
#include "data/entity/battle.h"
#include "resource/lang/lang.h"

namespace dravik {
namespace {

// Values of `BattleDropBase::benefit`.
constexpr int32_t kOnlyHeroes = 1;
constexpr int32_t kOnlyEnemies = 2;

}  // namespace

FightBuffTipPanel::FightBuffTipPanel(int32_t id)
    : MyPanel2(Dialog("fight_buff_tips", {.effect = ShowEffect::TipsPanel, .closes_on = {CompId::OUTSIDE}})), _id(id) {}

void FightBuffTipPanel::OnRefresh() {
  // An unknown id is logged and leaves the texts as they were.
  if (!DB::BattleDropBaseMap.HasKey(_id)) return Log::LogError("id {0} not exist in BattleDropBaseMap", _id);
  const Ref<entity::BattleDropBase> drop = DB::BattleDropBaseMap[_id];
  const std::string nothing = Lang::GetString("fight_benefit_empty");
  SetText("role_name/Text", drop->title);
  // A `benefit` of 2 puts the empty text here, 1 puts it below, and other values show the
  // description twice.
  SetText("content/self_effects/Text", drop->benefit == kOnlyEnemies ? nothing : drop->desc);
  SetText("content/enemy_effects/Text", drop->benefit == kOnlyHeroes ? nothing : drop->desc);
}

}  // namespace dravik
