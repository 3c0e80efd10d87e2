/*
 * Copies the stored settings into the window's switches and sliders on refresh, and writes a
 * changed one back through one handler that tells the controls apart by id. Display choices go to
 * the fight control or the save config, volumes to the sound manager and the player prefs.
 */
#include "battle/control/panels/fight_setting_panel.h"

#include "battle/control/fight_control.h"
#include "battle/director/battle_scene.h"
#include "core/app/app.h"
#include "core/config/save_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/unlock/func_open_control.h"
#include "features/story/scenario_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/sound_manager.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/controls/slider.h"
#include "ui/widgets/controls/toggle.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

constexpr int kElementsFeature = 11;

void ApplyVolumes() {
  // The manager's setters take the stored volume times 100: 0.5 is passed as 50.
  BaseMM::sound->SetMusicSound(BaseMM::sound->sound_bgm * 100);
  BaseMM::sound->SetEffectSound(BaseMM::sound->sound_eft * 100);
}

void TakeVolume(const Weak<Slider>& slider, float& volume, std::string_view key) {
  // Stops the change that is raised when `OnRefresh` fills the slider with the value already
  // stored.
  if (slider->value() == volume) return;
  // `volume` refers to the sound manager's own field, which `ApplyVolumes` reads, so it has to be
  // written first.
  volume = slider->value();
  ApplyVolumes();
  rect_ext::SetGrayAll(mygui_ext::FindChild(slider, "Handle Slide Area/Handle"), volume == 0, true, false);
  MyPlayerPrefs::SetFloat(key, volume);
}

void SetShowStory(bool show) {
  // The config holds the opposite of the switch: a switch that is on means that talking is not
  // stopped. `OnRefresh` turns it round again.
  App::save_config->StopTalking = !show;
  ReportManager::Instance()->ReportCharacterAttrib(Value::TableOf({{"close_dialog", !show}}).AsTable());
  App::save_config->SkipTalkTimes = -1;
  App::save_config->SetDirty();
  PluginMM::scenario->UpdateSkipAllFlag();
}

}  // namespace

FightSettingPanel::FightSettingPanel()
    : MyPanel2(Dialog("system_tips2", {.effect = ShowEffect::TipsPanel, .closes_on = {CompId::OUTSIDE}})) {}

// Hands the stored volumes to the sound manager again at each show, even if no slider is touched.
void FightSettingPanel::OnShow() { ApplyVolumes(); }

void FightSettingPanel::OnRefresh() {
  const SaveConfig& settings = *App::save_config;
  _yuansu_toggle->set_isOn(settings.ShowYuansuInfo);
  _grid_toggle->set_isOn(PluginMM::fight->GridSetting());
  _cutin_toggle->set_isOn(settings.ShowCutin);
  _juqing_toggle->set_isOn(!settings.StopTalking);
  _music->set_value(BaseMM::sound->sound_bgm);
  _effect->set_value(BaseMM::sound->sound_eft);

  SetText("setting_grid/Text", Lang::GetString("fight_wangge"));
  SetActive("setting_grid", fight::BattleScene::Sort() != SceneDefs::SCENE_SORT_ID_WORLD_BOSS);
  SetActive("setting_yuansu", PluginMM::funopen->IsFuncOpen(kElementsFeature));
  SetActive("setting_3", false);
}

void FightSettingPanel::OnChange(const std::string& id) {
  if (id == "side_yuansu") {
    PluginMM::fight->SetShowYuansu(_yuansu_toggle->isOn());
  } else if (id == "side_grid") {
    PluginMM::fight->SetShowGrid(_grid_toggle->isOn());
  } else if (id == "side_cuttin") {
    // Only the config is touched here, so it must be marked as changed by hand.
    App::save_config->ShowCutin = _cutin_toggle->isOn();
    App::save_config->SetDirty();
  } else if (id == "side_juqing") {
    // Filling the switch is a change too, and must not count as the player's choice.
    if (_juqing_toggle->isOn() == App::save_config->StopTalking) SetShowStory(_juqing_toggle->isOn());
  } else if (id == "slider_bgm") {
    TakeVolume(_music, BaseMM::sound->sound_bgm, "sound_bgm");
  } else if (id == "slider_se") {
    TakeVolume(_effect, BaseMM::sound->sound_eft, "sound_eft");
  }
}

}  // namespace dravik
