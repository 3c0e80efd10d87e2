/*
 * Shows the heroes that the player lends out together with the log of their uses, and lets the
 * player change which heroes are lent. One flag, _show_log, picks between the log view and the
 * edit view, and UpdateUI draws the panel to match it. Edits go into _self_hero_list, a copy of
 * the model's list: the picker's callbacks and taps on the places change it, and closing the
 * picker sends it to the model. While the log rows are drawn they also settle whether the collect
 * button can be pressed.
 */
#include "features/island/island_expore_help_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/time/time_formatter.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/city_defs.h"
#include "data/entity/hero.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/utils/hero_cards.h"
#include "features/island/island_explore_control.h"
#include "features/island/island_messages.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackIslandExplore;
using namespace IslandExploreDefs;

namespace {

// Both the number of places drawn, hero_items_1 to hero_items_5, and the cap on the edited list,
// so a new value needs matching nodes in the panel's tree.
constexpr int kPlaces = 5;
constexpr int32_t kRewardGlow = 404098;

const Ref<IslandExploreModel>& Island() { return PluginMM::island->model; }

// Linear search by hero id. A null result is normal for a hero without a record: callers then show
// zero counts and apply no waiting time.
Ref<HelpHeroInfo> InfoOf(int32_t ch_hero_id) {
  for (const auto& info : Island()->SelfHeroHelpInfo) {
    if (info->ch_hero_id == ch_hero_id) return info;
  }
  return nullptr;
}

}  // namespace

IslandExporeHelpPanel::IslandExporeHelpPanel()
    : MyPanel2({.tree = "gang_expedition_zhuzhan_panel", .background = BackgroundMode::SolidColor}),
      _select_hero_logic(AddChild<ZhenrongSelectHeroLogic>("select_heros")),
      EQUIP_ID(ISLAND_EXPLOR_FOR_LOG_AWARD_ID) {
  _select_hero_logic->OnSelectHero = {this, &IslandExporeHelpPanel::OnSelectHeroChange};
  _select_hero_logic->OnUpdateHero = {this, [](Weak<SceneObject>, Ref<HeroInfo>) {}};
  // The picker asks this panel which heroes are marked, so _self_hero_list stays the one record of
  // the selection.
  _select_hero_logic->IsHeroSelectFunc = {this, &IslandExporeHelpPanel::IsHeroSelectedInLogic};
  _select_hero_logic->OnClose = {this, &IslandExporeHelpPanel::OnSelectHeroClose};
  ClickOn("btn_edit", &IslandExporeHelpPanel::ShowLentHeroes);
  ClickOn("btn_toplist", [] { PluginMM::island->ShowToplistPanel(); });
  const auto& model = Island();
  RefreshOn(model->EventSelfHelpListUpdate);
  RefreshOn(model->EventSelfHelpLogUpdate, &IslandExporeHelpPanel::UpdateSelfHelpLog);
  RefreshOn(model->EventSelfHelpInfoUpdate, &IslandExporeHelpPanel::UpdateHeroHelpInfo);
}

void IslandExporeHelpPanel::OnShow() {
  // Set when the panel is shown, so that it opens on the log even if it was last hidden in the
  // edit view.
  _show_log = true;
  SetText("btn_surechange/Text", Lang::GetString("explore_one_key_get"));
}

void IslandExporeHelpPanel::OnHide() { ReleaseEffects(); }

void IslandExporeHelpPanel::UpdateUI() {
  if (_show_log) {
    _select_hero_logic->SetLocalVisible(false);
    _record->SetActive(true);
    UpdateSelfHelpLog();
  } else {
    _record->SetActive(false);
    // The roster is handed over before the picker is redrawn or shown, so that it draws from the
    // current heroes.
    _select_hero_logic->AllHerolist = PluginMM::hero->model->heroList;
    if (_select_hero_logic->LocalVisible()) {
      // A picker that is already visible gets no new show, so it has to be told to redraw.
      _select_hero_logic->updateview();
    } else {
      _select_hero_logic->SetLocalVisible(true);
    }
  }
  // Each redraw starts again from the server's list, so that an edit left unconfirmed is dropped.
  const auto& lent = Island()->SelfHelpList;
  _has_list = static_cast<bool>(lent);
  // The copy is retaken in the log view or while there is no list. A refresh that arrives during
  // editing therefore keeps the player's changes, and going back to the log replaces them with the
  // model's list.
  if (_show_log || !_has_list) _self_hero_list = lent.Copy();
  if (_has_list) UpdateHeroHelpInfo();
}

// Draws the five places from _self_hero_list, not from the model, so the same method serves the
// log view and unsaved edits.
void IslandExporeHelpPanel::UpdateHeroHelpInfo() {
  for (int i = 0; i < kPlaces; ++i) {
    const std::string node = Format("teamlist/hero_items_{0}", i + 1);
    // Places past the end of the list get id 0, which means empty. With three heroes lent, i = 3
    // and i = 4 give 0, so hero_items_4 and hero_items_5 show no_hero.
    const int32_t id = i < _self_hero_list.size() ? _self_hero_list[i] : 0;
    const Ref<HeroInfo> hero = id != 0 ? PluginMM::hero->model->GetHeroinfo(id) : nullptr;
    // An id for which the hero model returns nothing is drawn as an empty place too, though it
    // stays in _self_hero_list.
    SetActive(node + "/no_hero", !hero);
    SetActive(node + "/hero_box", static_cast<bool>(hero));
    // The counts of uses and likes belong to the log view and are hidden while the player edits.
    SetActive(node + "/zhuzhan_info", hero && _show_log);
    SetActive(node + "/zan_info", hero && _show_log);
    if (!hero) continue;
    HeroUtils::updateHeroItem(FindChild(node + "/hero_box"), hero);
    const auto info = InfoOf(id);
    SetText(node + "/zhuzhan_info/text", info ? *info->help_nums : 0);
    SetText(node + "/zan_info/text", info ? *info->like_nums : 0);
  }
}

// Must run before the log is redrawn as well as on hide: UpdateLogItem starts a new looping glow
// for each waiting row, and without this the old ones would pile up.
void IslandExporeHelpPanel::ReleaseEffects() {
  for (Weak<ParticalInstance> effect : _effects) BaseMM::partical->ReleaseAndForget(effect);
  _effects.clear();
}

void IslandExporeHelpPanel::UpdateSelfHelpLog() {
  // Cleared before the rows are drawn, because UpdateLogItem can only raise it. Otherwise the
  // button would stay enabled after the last reward was collected.
  _has_reward = false;
  ReleaseEffects();
  const auto& log = Island()->SelfHelpLog;
  const Weak<List> list = FindChild<List>("log_list");
  SetActive("no_log", log.empty());
  SetActive("scroll_rect_record", !log.empty());
  if (!log.empty()) {
    list->UpdateItems(log, {this, &IslandExporeHelpPanel::UpdateLogItem});
  } else {
    list->RemoveAllItems();
  }
  const Weak<SceneObject> button = FindChild("btn_surechange");
  // Read after the list update, since drawing the rows is what sets _has_reward. One waiting row
  // is enough to enable the button.
  rect_ext::SetGrayAll(button, !_has_reward);
  SetInteractable("btn_surechange", _has_reward);
}

void IslandExporeHelpPanel::UpdateLogItem(Weak<SceneObject> item, Ref<HelpLog> entry) {
  const Weak<SceneObject> box = mygui_ext::FindChild(item, "itembox");
  const auto info = New<ItemBoxInfo>();
  // The reward's item and amount are the same constants for each log row; the entry itself decides
  // just whether the reward is still waiting.
  info->baseinfo = DB::EquipBaseDic[EQUIP_ID];
  info->num = ISLAND_EXPLOR_FOR_LOG_AWARD_NUMS;
  ItemUtils::UpdateItemBoxBase(box, info);
  mygui_ext::SetText(item, "info/time", TimeFormatter::FormatExpireTime3(entry->help_time));
  // An id below 1 skips the table, and the text is then built with an empty title.
  const auto hero = entry->hero_id >= 1 ? DB::HeroBaseMap[entry->hero_id] : nullptr;
  // The helper's name is escaped because the line is rich text: markup characters in a name would
  // otherwise be read as formatting.
  mygui_ext::SetText(
      item, "info/Text",
      Lang::GetString("explore_help_log", hero ? hero->title : "", RichTextParser::Escape(*entry->help_name)));
  const bool waiting = entry->award == ISLAND_EXPLOR_NOT_HELP_AWARD;
  if (waiting) {
    _has_reward = true;
    if (const Weak<ParticalInstance> effect = BaseMM::partical->PlayLoopEffect(kRewardGlow, box->transform())) {
      effect->BindUI();
      // Kept so that ReleaseEffects can end the loop later.
      _effects.push_back(effect);
    }
  }
  mygui_ext::SetActive(item, "state_get1", waiting);
  mygui_ext::SetActive(item, "state_get2", !waiting);
}

// Toggles a hero in the edited copy when the picker reports a tap. Returning false means that the
// tap was refused and the copy is unchanged; both refusals show a tip first.
bool IslandExporeHelpPanel::OnSelectHeroChange(const Ref<HeroInfo>& hero) {
  const int32_t id = hero->ch_heroid();
  if (_self_hero_list.Contains(id)) {
    const auto info = InfoOf(id);
    const int64_t now = TimeUtils::GetServerTimeSec();
    // A lent hero cannot be taken out here until its next_use_time has passed. With next_use_time
    // 1000 and a server time of 940 the tip shows the 60 seconds left; at 1000 or later the
    // removal goes through.
    if (info && info->next_use_time > 0 && info->next_use_time > now) {
      BaseMM::notice->ShowTip(Lang::GetString("explore_next_use", LangUtils::GetTimeStr(info->next_use_time - now)));
      return false;
    }
    _self_hero_list.Remove(id);
  } else {
    // Checked on the adding side alone, so a full list can still be reduced and then refilled.
    if (_self_hero_list.size() >= kPlaces) {
      BaseMM::notice->ShowTip(Lang::GetString("explore_max_help"));
      return false;
    }
    _self_hero_list.push_back(id);
  }
  UpdateHeroHelpInfo();
  return true;
}

bool IslandExporeHelpPanel::IsHeroSelectedInLogic(const Ref<HeroInfo>& hero) {
  return _self_hero_list.Contains(hero->ch_heroid());
}

void IslandExporeHelpPanel::OnSelectHeroClose() {
  _show_log = true;
  // The edits must be copied before UpdateUI. With _show_log set, UpdateUI overwrites
  // _self_hero_list with the model's list, and sending the field afterwards would send the old
  // choice.
  const Array<int32_t> edited = _self_hero_list;
  UpdateUI();
  Island()->SetSelfHelpHeros(edited);
}

void IslandExporeHelpPanel::OnClick(const std::string& id) {
  if (id.find("btn_surechange") != std::string::npos) Island()->GetHelpLogReward();
  if (id.find("itembox") != std::string::npos) return PluginMM::package->ShowTip(EQUIP_ID);
  if (id.find("hero_items") != std::string::npos) {
    if (_show_log) {
      // In the log view a tap on a place does not touch the list; it opens the edit view.
      _show_log = false;
      UpdateUI();
    } else {
      // The place number is the last character of the id, counted from 1: hero_items_3 gives '3' -
      // '1' = 2. The range test below drops ids that end in something else and places past the end
      // of the list.
      const int index = id.back() - '1';
      if (index >= 0 && index < _self_hero_list.size() && _self_hero_list[index] > 0) {
        _self_hero_list.RemoveAt(index);
        // The picker has to redraw its marks, since this removal did not come from it.
        _select_hero_logic->updateview();
        UpdateHeroHelpInfo();
      }
    }
  }
}

void IslandExporeHelpPanel::ShowLentHeroes() {
  _show_log = false;
  UpdateUI();
}

}  // namespace dravik
