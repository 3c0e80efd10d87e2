/*
 * Applies and stores the player's battle choices: clock speed, display options, automatic play and
 * the lessons already taught. Display options go into the save config, which is marked dirty at
 * each change, while automatic play and lessons go to MyPlayerPrefs. Outside the editor's test
 * mode, reading or changing automatic play first passes through LoadAutoPlayConfig, which decides
 * whether anything is remembered here and keeps the list in step with the current character. The
 * colour rules at the end use no battle state.
 */
#include "battle/control/fight_control.h"
#include "battle/control/panels/fight_exit_panel.h"
#include "battle/control/panels/fight_setting_panel.h"
#include "battle/director/battle.h"
#include "battle/director/battle_scene.h"
#include "battle/screen/fight_panel.h"
#include "core/app/app.h"
#include "core/config/config.h"
#include "core/config/save_config.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/entity/character.h"
#include "data/entity/scene.h"
#include "features/role/character_control.h"
#include "platform/host/host.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int kAutoPlayFeature = 14;
// Progress is stored under these names, so renaming one loses what players have saved.
constexpr std::string_view kBubbleLesson = "TeachedPaoPaoItem";
constexpr std::string_view kHealingColorLesson = "TeachedAddHpItem";

/// For each colour from 1, the one that counters it.
constexpr std::array kCounterOf{2, 3, 1, 5, 4};

bool IsColor(int color) { return color >= 1 && color <= Pluzzles::kColorCount; }

// The names are not the factors: x3 runs the clock at 2.0 and x2 at 1.5.
float FactorOf(SpeedState speed) { return speed == SpeedState::x3 ? 2.0F : speed == SpeedState::x2 ? 1.5F : 1.0F; }

bool AlwaysPlaysAutomatically() { return Host::IsEditor() && App::config->test_auto_fight; }

}  // namespace

void FightControl::SetSpeedFight(SpeedState speed_status) { TimeUtils::SetTimeScale(FactorOf(speed_status)); }

void FightControl::UpdateFightTimeScale() { SetSpeedFight(_fight_panel->SpeedingStatue()); }

// At x3, a scale of 0.5 sets the clock to 0.5 * 2.0 = 1.0. Outside a battle the fight panel is not
// read.
void FightControl::SetTimeScale(float scale) {
  // By the chosen speed's factor, not by the clock's current scale: a lesson's pause (0) and its resume (1) would
  // otherwise compound, and leave the battle stopped.
  TimeUtils::SetTimeScale(_battle ? scale * FactorOf(_fight_panel->SpeedingStatue()) : scale);
}

void FightControl::ShowExitPanel() { ShowOne<FightExitPanel>(); }

void FightControl::ShowSettingPanel() { ShowOne<FightSettingPanel>(); }

void FightControl::SetShowYuansu(bool show) {
  App::save_config->ShowYuansuInfo = show;
  App::save_config->SetDirty();
  if (_fight_panel) _fight_panel->UpdateShowYuansuInfo();
}

// The reference points into the save config, so whoever writes through it must also call SetDirty,
// as SetShowGrid does.
bool& FightControl::GridSetting() const {
  return InMoveColumnFight() ? App::save_config->ShowGridEffectInMoveColumn : App::save_config->ShowGridEffect;
}

void FightControl::SetShowGrid(bool show) {
  GridSetting() = show;
  App::save_config->SetDirty();
  if (_battle) _battle->UpdateGridEffect();
}

bool FightControl::IsAutoPlay() {
  if (AlwaysPlaysAutomatically()) return true;
  return LoadAutoPlayConfig() && _auto_play_scene_ids.Contains(fight::BattleScene::Row().id);
}

// A win by automatic play adds the stage; a loss, or a win played by hand, takes it off.
void FightControl::CheckSetAutoPlay(bool is_win, bool is_auto_playing) {
  if (AlwaysPlaysAutomatically() || !LoadAutoPlayConfig()) return;
  const int32_t scene_id = fight::BattleScene::Row().id;
  const bool remember = is_win && is_auto_playing;
  // Stopping when nothing changes saves a write and keeps an id from being added twice.
  if (remember == _auto_play_scene_ids.Contains(scene_id)) return;
  if (remember) {
    _auto_play_scene_ids.push_back(scene_id);
  } else {
    _auto_play_scene_ids.Remove(scene_id);
  }
  SaveAutoPlayConfig();
}

bool FightControl::LoadAutoPlayConfig() {
  if (fight::BattleScene::Sort() != SceneDefs::SCENE_SORT_ID_TOLLGATE) return false;
  if (!PluginMM::funopen->IsFuncOpen(kAutoPlayFeature)) return false;
  const std::string key = Format("AutoPlaySceneID_{0}", PluginMM::character->model->Character->gcid);
  // The list is parsed again only when the key changes, so one character does not inherit
  // another's stages.
  if (std::exchange(_auto_play_key, key) == key) return true;

  _auto_play_scene_ids.clear();
  for (const std::string& piece : Split(MyPlayerPrefs::GetString(key), ',', EmptyPieces::kDrop)) {
    // A piece that is not a number becomes 0 and does not stop the rest from loading.
    _auto_play_scene_ids.push_back(TryParse<int32_t>(piece).value_or(0));
  }
  return true;
}

// Writes under the key that LoadAutoPlayConfig left, so that call must have succeeded first.
void FightControl::SaveAutoPlayConfig() { MyPlayerPrefs::SetString(_auto_play_key, Join(_auto_play_scene_ids, ",")); }

void FightControl::LoadLessons() {
  _teached_paopao = MyPlayerPrefs::GetBoolean(kBubbleLesson);
  _teached_item_add_hp = MyPlayerPrefs::GetBoolean(kHealingColorLesson);
}

void FightControl::SetTeachedPaoPaoItem(bool taught) {
  _teached_paopao = taught;
  MyPlayerPrefs::SetBoolean(kBubbleLesson, taught);
}

void FightControl::SetTeachedAddHpItem(bool taught) {
  _teached_item_add_hp = taught;
  MyPlayerPrefs::SetBoolean(kHealingColorLesson, taught);
}

// An invalid target needs no check here: its counter is 0, which no valid attack equals.
bool FightControl::IsColorKezhi(int attack, int target) {
  if (!IsColor(attack)) Log.LogError("error color {0}", attack);
  return IsColor(attack) && GetKezhiColor(target) == attack;
}

// Colours count from 1 and the table from 0: target 3 reads entry 2 and gives 1. The table needs
// an entry for each colour up to kColorCount.
int FightControl::GetKezhiColor(int target) { return IsColor(target) ? kCounterOf[target - 1] : 0; }

}  // namespace dravik
