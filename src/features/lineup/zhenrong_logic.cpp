// The editor's view: which line-ups it loads, switching between them, the change flag, saving and the fight button,
// renaming and buying a further line-up.

#include "features/lineup/zhenrong_logic.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "data/entity/tollgate.h"
#include "features/activity/adventure/adventure_enter_panel.h"
#include "features/arena/fight/fight_vs_panel.h"
#include "features/babel/babel_control.h"
#include "features/bag/tips_utils.h"
#include "features/championship/championship_control.h"
#include "features/college/college_control.h"
#include "features/equip/equip_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_power_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/shop/shop_utils.h"
#include "platform/input/input.h"
#include "resource/lang/lang.h"
#include "tools/gm_control.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/effects/icon_fly_effect.h"
#include "ui/common/effects/num_change_effects.h"
#include "ui/common/notice_control.h"
#include "ui/common/tip/common_tips.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {
namespace {

using namespace ZhenrongUtils;

/// The championship's rule box: the season's picture, its qualities and its colours, each telling its rule.
constexpr std::array<std::string_view, 3> kChampionshipRuleParts = {"champ_icon_rule", "champ_icon_pz",
                                                                    "champcolor_arrtri_info"};

/// The modes that edit only the chosen line-up and check its heroes against their rules.
bool IsRestricted(int32_t wanfaid) {
  return wanfaid == WanFaDefs::WANFA_SORT_ID_BABEL || isActivityToggle(wanfaid) || isActivityBoss(wanfaid) ||
         is_Gangwar(wanfaid) || is_EventStar(wanfaid) || is_champion(wanfaid);
}

bool ChargesStamina(int32_t wanfaid) {
  // `SaveZhenrong` compares the player's `vit` with the stage's cost for these modes. The event
  // modes are tested as a range, so their ids must stay in one run.
  return wanfaid == WanFaDefs::WANFA_SORT_ID_TOLLGATE || isActivityToggle(wanfaid) ||
         (wanfaid >= WanFaDefs::WANFA_SORT_ID_TOLLGATE_EVENT_1 && wanfaid <= WanFaDefs::WANFA_SORT_ID_TOLLGATE_EVENT_3);
}

/// The modes whose own box stands in place of the team tabs.
bool HasOwnTopBox(int32_t wanfaid) {
  return is_champion(wanfaid) || wanfaid == WanFaDefs::WANFA_SORT_ID_ADVENTURE || is_EventStar(wanfaid);
}

constexpr int32_t kAutoFilledStage = 101030;
// How long `OnShow` waits before it opens the hero picker.
constexpr int kDelayMs = 200;

}  // namespace

ZhenrongLogic::ZhenrongLogic()
    : SelectHeroLogic(AddChild<ZhenrongSelectHeroLogic>("select_heros")), m_model(PluginMM::zhenrong->model) {
  // The picker reports choices and asks for marks and limits through these callbacks, so they are
  // bound here, before either view is shown.
  SelectHeroLogic->OnSelectHero = {this, &ZhenrongLogic::SelectHeroCallback};
  SelectHeroLogic->OnUpdateHero = {this, [this](Weak<SceneObject> card, Ref<HeroInfo> hero) {
    ZhenrongSelectHeroLogic::UpdateZhenrongHero(card, hero, Wanfaid);
  }};
  SelectHeroLogic->IsHeroSelectFunc = {this, &ZhenrongLogic::SelectHeroisHeroSelect};
  SelectHeroLogic->IsHeroLimitSelectFunc = {this, &ZhenrongLogic::SelctHeroLimit};
  SelectHeroLogic->OnClose = {this, &ZhenrongLogic::SelectHeroClose};
  SelectHeroLogic->AllHerolist = PluginMM::hero->model->heroList;
  for (int index = 1; index <= 5; ++index) {
    iconflylogicList.push_back(AddChild<IconFlyEffectLogic>(Format("flyicon{0}", index)));
  }
  ClickOn("btn1", &ZhenrongLogic::Fight);
  ClickOn("btn2", &ZhenrongLogic::Fight);
  ClickOn("addteam", &ZhenrongLogic::AddTeam);
  ClickOn("btn_edit", &ZhenrongLogic::EditHeroes);
  ClickOn("learder_skill", &ZhenrongLogic::ClickLeader);
  ClickOn("limit_pic", &ZhenrongLogic::ClickLimit);
  ClickOn("btn_hero_up", &ZhenrongLogic::TrainPositionHero);
  ClickOn("adventure_buff", &ZhenrongLogic::ShowAdventureBuff);
  ClickOn("btn_tips", &ZhenrongLogic::ShowPower);
  ClickOn("btn_eneym_info", &ZhenrongLogic::ToggleEnemyInfo);
  ClickOn("enemy_equipment", &ZhenrongLogic::ShowEnemyEquipment);
  ClickOn("btn_simulate", &ZhenrongLogic::Simulate);
  ClickOn("btn_team_auto", &ZhenrongLogic::FillTeam);
}

int ZhenrongLogic::GetSelectedHero() const {
  if (!CurZhenRong) return 0;
  int count = 0;
  for (const auto& position : CurZhenRong->heroList) count += position->ch_hero ? 1 : 0;
  return count;
}

void ZhenrongLogic::OnInit() {
  // The hosts' trees differ: another player's card keeps only what shows its line-ups.
  _teamcontent = FindChild<ScrollRect>("teamcontent", false, false);
  // Any of these may stay null, so the later methods test them and skip what the host doesn't
  // have.
  _teamlist = FindChild<List>("teamcontent/teamlist", false, false);
  _tablist = FindChild<List>("bg_team_info/zhenrong_info/zhenrong_selecttab", false, false);
  _teamname = FindChild<InputField>("teamname", false, false);
  if (const Weak<SceneObject> oper = FindChild("listimage/team/team_oper", false, false)) oper->SetActive(false);
  if (const Weak<SceneObject> power = FindChild("power", false, false)) {
    m_powerChangeEffect = power->GetOrAddComponent<NumChangeEffect>();
  }
  if (const Weak<SceneObject> hint = FindChild("no_empty", false, false)) {
    mygui_ext::SetText(hint, Lang::GetString("zhenrong_tip31"));
  }
  if (_teamname) {
    _teamname->onEndEdit.Add({this, [this](const std::string& text) {
      if (!m_isOtherPanel) editname(text);
    }});
  }
}

void ZhenrongLogic::OnShow() {
  // The host must set `unique_key` before the show: a key makes this a view of another player's
  // line-ups, where renaming and the hero picker's button are off.
  m_isOtherPanel = !unique_key.empty();
  autoTakeJuanzhou = true;
  SetActive("enemy_info", false);
  SetActive("mosnter_info", false);
  if (m_powerChangeEffect) m_powerChangeEffect->CanChange = false;
  if (_teamname) _teamname->set_interactable(!m_isOtherPanel && CanEditTeamName);
  updateview();
  if (_teamcontent) _teamcontent->horizontal = Can_changeTeam;
  if (InitChangeHero) {
    // Set at once and not after the delay, so that `OnPreChange` already refuses tab changes
    // during the 200 ms before the picker appears.
    m_changeHeroShow = true;
    DelayCall(kDelayMs, "ShowSelectHero", {this, [this] { ShowSelectHero(true); }});
  } else {
    ShowSelectHero(false);
  }
}

void ZhenrongLogic::OnUpdate() {
  // A developer's key rebuilds the strip.
  if (GMControl::IsAllowed() && Input::WasPressed(Key{'d'})) {
    // Without the flag, `updateTeamView` would only repaint the items that are there.
    m_needRepainTeamView = true;
    updateTeamView();
  }
}

void ZhenrongLogic::updateview() {
  if (!HasShow() || !_teamlist) return;
  SetActive("element_pow", false);
  updateTeamView();
  updateBottom();
  updateEnmyInfo();
}

void ZhenrongLogic::updateTeamView() {
  if (_tablist) _tablist->RemoveAllItems();
  if (!_teamlist) return;
  if (m_ZhenRongList.empty()) return Log::LogError("ZhenRongList is null");
  // `SetZhenrongData` raises this flag because it brings in new line-up objects, and the items
  // must then be bound again. For edits within the same objects a repaint is enough.
  if (m_needRepainTeamView) {
    m_needRepainTeamView = false;
    _teamlist->UpdateItems(m_ZhenRongList, {this, &ZhenrongLogic::updateTeamItem});
  } else {
    _teamlist->RepaintItems();
  }
  // Looked up again at each update: after a reload the old reference would point at a discarded
  // copy, and edits to it would not show. It becomes null when the list lacks `SelectTeamId`.
  CurZhenRong = m_ZhenRongList.Find([this](const Ref<ZhenRongDetail>& info) { return info->id == SelectTeamId; });
  updateTopBox();
  updateSelect();
  if (CurZhenRong) movetoZhenrong(CurZhenRong);
}

// Loads the line-ups to edit. A list passed in is taken as it is, without the filters, rule checks
// or `wanfa_data` below. Otherwise the view works on copies from the model, so edits stay here
// until they are sent, and calling this again discards them.
void ZhenrongLogic::SetZhenrongData(std::optional<Array<Ref<ZhenRongDetail>>> zhenronglist) {
  m_ChangeFlag = false;
  m_needRepainTeamView = true;
  if (zhenronglist) {
    m_ZhenRongList = std::move(*zhenronglist);
    return;
  }
  Array<Ref<ZhenRongDetail>> copies = m_model->GetZhenrongListCopy();
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_DUOZHENRONG)) {
    // With coloured teams locked, a coloured one stays only if it is the chosen one.
    copies.RemoveIf([this](const Ref<ZhenRongDetail>& info) { return info->color >= 1 && info->id != SelectTeamId; });
  }
  const auto only_chosen = [this](const Ref<ZhenRongDetail>& info) { return info->id != SelectTeamId; };
  if (IsRestricted(Wanfaid)) {
    copies.RemoveIf(only_chosen);
    for (const auto& info : copies) {
      bool renewed = false;
      // Only the championship and the gang war's attack carry such a parameter. For other modes
      // this is null and the line-up is never renewed.
      const auto* other_params = [&]() -> const std::string* {
        if (is_champion(Wanfaid)) {
          if (const auto rules = As<ChampionshipZhenrongData>(param)) return &rules->other_params;
        }
        if (Wanfaid == WanFaDefs::WANFA_SORT_ID_GANG_WAR_ATTACK) {
          if (const auto rules = As<GangWarZhenrongData>(param)) return &rules->other_params;
        }
        return nullptr;
      }();
      // A different parameter means that the line-up was put together for other rules. The new one
      // is stored, then every hero and scroll is taken out, even heroes that the new rules would
      // allow.
      if (other_params && *other_params != info->other_param) {
        info->other_param = *other_params;
        renewed = true;
      }
      for (const auto& position : info->heroList) {
        if (!position->ch_hero) continue;
        // Without a renewal only heroes that fail the mode's check leave. The activity stages are
        // exempt and keep theirs. A removal counts as a change, so that the next save sends it.
        if (renewed || (!CanHeroSelect(Wanfaid, position->ch_hero, param) && !isActivityToggle(Wanfaid))) {
          position->clearHero();
          m_ChangeFlag = true;
        }
      }
      if (renewed) {
        for (const auto& slot : info->items) slot->base_info = nullptr;
      }
    }
  } else if (Wanfaid == WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE || Wanfaid == WanFaDefs::WANFA_SORT_ID_ADVENTURE) {
    copies.RemoveIf(only_chosen);
  } else {
    copies.RemoveIf([](const Ref<ZhenRongDetail>& info) { return !IsNormalZhenrong(info->id); });
    if (Wanfaid == WanFaDefs::WANFA_SORT_ID_TOLLGATE && tollgateid == kAutoFilledStage) {
      if (const auto chosen =
              copies.Find([this](const Ref<ZhenRongDetail>& info) { return info->id == SelectTeamId; })) {
        // Heroes filled in for the player must count as a change, or `SaveZhenrong` would go on
        // without sending them.
        m_ChangeFlag = AutoAddHero(chosen);
      }
    }
  }
  for (const auto& info : copies) info->wanfa_data = param;
  m_ZhenRongList = std::move(copies);
}

void ZhenrongLogic::updateTopBox() {
  if (!HasShow() || !_tablist) return;
  // All boxes are hidden first, because the view is reused and the mode before may have left
  // another one open.
  for (const char* box : {"normal", "zhenrong_info", "championships", "adventure_buff", "star_event"}) {
    mygui_ext::SetActive(sceneObject(), Format("topbox/{0}", box), false, false);
  }
  if (HasOwnTopBox(Wanfaid)) return updateTopBoxMode();
  SetActive("zhenrong_info", true);
  // Each tab carries its line-up as data, which `OnChange` reads back. Colour 3 uses
  // `hero_card/pic_arrtri3` and `hero_card/pic_arrtri3_on`, colour 0 the `pic_zhenrong_all` pair.
  _tablist->UpdateItems(m_ZhenRongList, {this, [this](Weak<SceneObject> tab, Ref<ZhenRongDetail> info) {
    tab->name = Format("teamindex{0}", m_ZhenRongList.IndexOf(info));
    mygui_ext::SetData(tab, info);
    const std::string icon =
        info->color > 0 ? Format("hero_card/pic_arrtri{0}", info->color) : "hero_card/pic_zhenrong_all";
    mygui_ext::SetSprite(tab, "icon1", icon);
    mygui_ext::SetSprite(tab, "icon2", icon + "_on");
  }});
}

void ZhenrongLogic::movetoZhenrong(const Ref<ZhenRongDetail>& info) {
  // Compared by id and not by object, so a reference from before a reload still finds its place.
  const int index = m_ZhenRongList.FindIndex([&](const Ref<ZhenRongDetail>& shown) { return shown->id == info->id; });
  if (index < 0 || !_teamcontent) return;
  _teamcontent->MoveToTarget(_teamlist->GetItem(index), true, false, MoveToType::Default);
}

// A tab's change comes from the tabs' toggle group, under the group's name, with the tab as its item.
void ZhenrongLogic::OnPreChange(const std::string& id) {
  // The hero picker edits the current line-up, so that line-up must not change while the picker is
  // open.
  if (id == "zhenrong_selecttab" && m_changeHeroShow) _cur_event_data->canceled = true;
}

void ZhenrongLogic::OnChange(const std::string& id) {
  if (id != "zhenrong_selecttab" || !_cur_event_data || !_cur_event_data->item) return;
  const Weak<SceneObject> tab = _cur_event_data->item->sceneObject();
  const Weak<Toggle> toggle = tab->GetComponent<Toggle>();
  // A tab that is now off is passed over, so only the chosen one moves the strip.
  if (toggle && !toggle->isOn()) return;
  // The tab only scrolls the strip. The current line-up changes in `OnScrollStop`, so a tap and a
  // swipe both end in `changeZhenrong`.
  if (const Ref<ZhenRongDetail> info = mygui_ext::FindData<ZhenRongDetail>(tab)) movetoZhenrong(info);
}

void ZhenrongLogic::OnScrollStop(const std::string& id) {
  if (id != "teamcontent" || !_teamcontent) return;
  const Weak<RectTransform> nearest = _teamcontent->GetNearestSnapItem();
  if (!nearest) return;
  const Ref<ZhenRongDetail> changeto = mygui_ext::FindData<ZhenRongDetail>(nearest->sceneObject());
  if (!changeto) return;
  changeZhenrong(changeto);
}

void ZhenrongLogic::changeZhenrong(const Ref<ZhenRongDetail>& changeto) {
  // Called while `CurZhenRong` is still the line-up being left. Coming to rest on the same team
  // again asks nothing.
  if (CurZhenRong && changeto->id != CurZhenRong->id) SaveZhenRong(CurZhenRong);
  CurZhenRong = changeto;
  SelectTeamId = changeto->id;
  updateSelect();
}

// Asks what to do with the edits of a line-up being left; `SaveZhenrong`, with a small r, is the
// save behind the fight button. The answer comes after `changeZhenrong` has moved on, so the old
// line-up is captured here, and a reload shows the newly chosen team.
void ZhenrongLogic::SaveZhenRong(const Ref<ZhenRongDetail>& oldzhenrong) {
  if (!m_ChangeFlag) return;
  const auto reload = [this] {
    SetZhenrongData(std::nullopt);
    updateTeamView();
  };
  CommonMessagePanel::ShowYesNo("", Lang::GetString("zhenrong_tip1"),
                                {this,
                                 [this, oldzhenrong, reload] {
    m_ChangeFlag = false;
    // Only a valid line-up is sent. An invalid one gets a tip, and its edits are thrown away by
    // the reload, just as when the player says no.
    if (ZhenrongModel::IsValid(oldzhenrong)) return m_model->SendChange(oldzhenrong);
    BaseMM::notice->ShowTip(Lang::GetString("zhenrong_tip14"));
    reload();
  }},
                                {this, [this, reload] {
    m_ChangeFlag = false;
    reload();
  }});
}

// Returns whether the caller may go on to the fight. The checks run before anything is sent, so a
// refused line-up stays in the editor with its edits.
bool ZhenrongLogic::SaveZhenrong() {
  if (!CurZhenRong) return false;
  // A mode that clears `Check_valid` skips both the general check and the babel health check.
  if (Check_valid) {
    if (!ZhenrongModel::IsValid(CurZhenRong)) {
      BaseMM::notice->ShowTip(Lang::GetString("zhenrong_tip14"));
      return false;
    }
    if (Wanfaid == WanFaDefs::WANFA_SORT_ID_BABEL) {
      for (const auto& position : CurZhenRong->heroList) {
        // One hero with 0 health is enough to refuse the whole line-up.
        if (PluginMM::babel->model->GetHeroHp(position->ch_hero) == 0) {
          BaseMM::notice->ShowTip(Lang::GetString("babel_tip15"));
          return false;
        }
      }
    }
  }
  if (ChargesStamina(Wanfaid)) {
    const auto& character = PluginMM::character->model->Character;
    // A mode without a stage gives none; a stage that the tables lack is logged, and the mode's entry decides.
    const int32_t stage_id = tollgateid.value_or(0);
    const Ref<entity::TollgateBase> stage = stage_id != 0 ? DB::TollgateBaseMap[stage_id] : nullptr;
    // Exactly enough passes: with a cost of 6, a player with 6 goes on, while one with 5 gets the
    // purchase panel and the save stops.
    if (stage && character && character->vit < stage->vit) {
      ShopUtils::ShowBuyVitEnterPanel();
      return false;
    }
  }
  // A leader whose hero was taken out is reset to none. This has to come before the flag is tested
  // below, since the reset itself is a change to send.
  if (CurZhenRong->leader_chhero_id > 0 && !IsHeroInZhenrong(CurZhenRong->leader_chhero_id, CurZhenRong)) {
    CurZhenRong->leader_chhero_id = 0;
    m_ChangeFlag = true;
  }
  // Nothing to send, yet the fight may go on.
  if (!m_ChangeFlag) return true;
  if (Wanfaid == WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE) {
    // The championship's confirmation sends it, and so signs the player up.
    PluginMM::championship->ShowDefenceTips(CurZhenRong);
    // False keeps `Fight` from running the callback and closing, as the confirmation takes over
    // from here. An unchanged defence line-up has already returned true above.
    return false;
  }
  m_model->SendChange(CurZhenRong);
  return true;
}

void ZhenrongLogic::Fight() {
  if (!SaveZhenrong()) return;
  // The callback gets the line-up before the panel closes, and neither happens when the save was
  // refused.
  if (Btn1_callback) Btn1_callback(CurZhenRong);
  if (!NotHide && OnClosePanel) OnClosePanel();
}

void ZhenrongLogic::editname(const std::string& nowname) {
  // Compared with the name on display, which may be a derived one, so leaving the field untouched
  // never stores a derived name as the player's own.
  if (!CurZhenRong || nowname == CurZhenRong->nick()) return;
  if (!nowname.empty()) return m_model->SendChangeName(CurZhenRong->id, nowname);
  // An empty name isn't sent; the field goes back to the name it showed before.
  _teamname->set_text(CurZhenRong->nick());
  BaseMM::notice->ShowTip(Lang::GetString("common_kong"));
}

void ZhenrongLogic::AddTeam() {
  const int32_t price = PluginMM::equip->model->GetEquipPrice("zhen_rong_kuochong", 99999);
  // The request goes out only after a yes; the price is looked up first because the question shows
  // it.
  CommonMessagePanel::ShowYesNo("", Lang::GetString("zhenrong_tip9", TipsUtils::GetConsumeTips(price, true)),
                                {this, [this] { m_model->SendExtend(); }});
}

void ZhenrongLogic::OnClick(const std::string& id) {
  // Matched by prefix, so that items whose names differ only in their ending share one handler.
  if (id.starts_with("heroitem")) return ClickHeroItem();
  if (id.starts_with("equipment")) return ClickEquipment();
  if (id.starts_with("juanzhouitem")) return ClickJuanzhou();
  if (const auto part = std::ranges::find(kChampionshipRuleParts, id); part != kChampionshipRuleParts.end()) {
    const auto rules = As<ChampionshipZhenrongData>(param);
    // The part's place in the array picks the rule: `champ_icon_pz` is at 1 and shows
    // `rule_ids[1]`. The order of `kChampionshipRuleParts` must therefore match that of
    // `rule_ids`, and a shorter rule list shows no tip.
    const auto index = part - kChampionshipRuleParts.begin();
    if (rules && rules->rule_ids.HasIndex(index)) {
      CommonTipPanel2::ShowTip(ChampionshipControl::GetRuleDesc(rules->rule_ids[index]), _cur_sender->sceneObject());
    }
  }
}

void ZhenrongLogic::EditHeroes() {
  if (!m_isOtherPanel) ShowSelectHero(true);
}

void ZhenrongLogic::TrainPositionHero() {
  const Ref<ZhenRongHeroInfo> position = SenderData<ZhenRongHeroInfo>();
  if (position && position->ch_hero) PluginMM::college->TrainHero(position->ch_hero);
}

void ZhenrongLogic::ShowAdventureBuff() {
  if (const auto point = As<entity::Adventure>(param)) AdventureEnterPanel::ShowBuffTips(point);
}

void ZhenrongLogic::ShowPower() { ZhenrongPowerPanel::ShowZhanliPanel(CurZhenRong); }

void ZhenrongLogic::ToggleEnemyInfo() {
  const std::string box = showGuanKaYuanSu() ? "mosnter_info" : "enemy_info";
  const Weak<SceneObject> shown = FindChild(box);
  shown->SetActive(!shown->IsActiveSelf());
  // Filled only when the tap has just opened it; closing needs no update.
  if (shown->IsActiveSelf()) box == "mosnter_info" ? updateGuanKaElement() : updateEnmyInfo();
}

void ZhenrongLogic::ShowEnemyEquipment() {
  const Ref<ZhenrongEquipInfo> slot = SenderData<ZhenrongEquipInfo>();
  if (slot && slot->ch_equip) PluginMM::equip->ShowEquipTip(slot->ch_equip);
}

void ZhenrongLogic::Simulate() {
  SaveZhenrong();
  FightVsPanel::ShowVsPanel(CurZhenRong, Wanfaid);
}

void ZhenrongLogic::FillTeam() {
  // The flag is raised only if `AutoHeroUp` reports a change, so a tap that alters nothing causes
  // no save or question later.
  if (CurZhenRong && AutoHeroUp(CurZhenRong, param)) {
    updateTeamView();
    m_ChangeFlag = true;
  }
}

void ZhenrongLogic::OnHold(const std::string& id, bool is_start) {
  // Only the start of a hold opens something; its end is ignored.
  if (!is_start) return;
  if (id == "equipment") return HoldEquipment();
  if (id.starts_with("juanzhouitem")) return HoldJuanzhou();
  if (!id.starts_with("heroitem") || !CurZhenRong) return;
  const Ref<ZhenRongHeroInfo> position = SenderData<ZhenRongHeroInfo>();
  // The info panel gets the line-up along with the position, which is why a missing `CurZhenRong`
  // returns above.
  if (position && position->ch_hero) PluginMM::hero->ShowInfoPanel(CurZhenRong, position);
}

}  // namespace dravik
