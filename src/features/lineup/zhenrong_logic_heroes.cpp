// The editor's positions: the cards of every line-up, putting heroes in and taking them out through the picker, the
// leader, and the state of the line-up on screen.

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "data/defs/common_defs.h"
#include "data/entity/hero.h"
#include "features/hero/hero_control.h"
#include "features/hero/hero_info.h"
#include "features/hero/skill/skill_select_panel.h"
#include "features/hero/skill/zhenying_skill_panel.h"
#include "features/hero/utils/eat_item_utils.h"
#include "features/hero/utils/hero_cards.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_select_hero_logic.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/task/task_guide_control.h"
#include "resource/lang/lang.h"
#include "ui/common/effects/num_change_effects.h"
#include "ui/text/input/input_field.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {

using namespace ZhenrongUtils;

void ZhenrongLogic::updateTeamItem(Weak<SceneObject> go, Ref<ZhenRongDetail> info) {
  mygui_ext::SetData(go, info);
  go->name = Format("teamitem{0}", info->teamindex);
  for (int index = 0; index < info->heroList.size(); ++index) {
    const Ref<ZhenRongHeroInfo>& position = info->heroList[index];
    position->redflag = false;
    const Weak<SceneObject> card = mygui_ext::FindChild(go, Format("heroitem{0}", index));
    if (!card) continue;
    const std::string flag = Format("ZhenrongLogic/{0}/{1}", go->name, card->name);
    updateTeamHeroItem(card, info, position, false);
    mygui_ext::SetData(card, position);
    RemoveFlag(flag);
  }
  if (!m_isOtherPanel) updateTeamRedFlags(info);
}

void ZhenrongLogic::updateTeamRedFlags(const Ref<ZhenRongDetail>& info) {
  // The bag's pieces that this team does not wear, once for the whole team.
  const Array<Ref<PackChItemPackage::ItemPackage>> freelist =
      EatitemUtils::GetAllEquipList([&](const auto& stack) { return !isEquipUsed(info, stack); }, false);
  for (const auto& position : info->heroList) {
    if (position->ch_hero) updateEquipRedFlag(position, freelist);
  }
}

void ZhenrongLogic::updateTeamHeroItem(const Weak<SceneObject>& go, const Ref<ZhenRongDetail>& zhenronginfo,
                                       const Ref<ZhenRongHeroInfo>& info, bool selectflag) {
  if (!info->ch_hero) {
    mygui_ext::SetChildsActive(go, false);
    mygui_ext::SetActive(go, "empty", true);
    return;
  }
  HeroUtils::updateHeroItem(go, info->ch_hero);
  // The power shows while the picker is open or in another player's line-up; the level otherwise.
  const bool show_power = m_changeHeroShow || m_isOtherPanel;
  mygui_ext::SetActive(go, "arrtri_info",
                       show_power && Wanfaid != WanFaDefs::WANFA_SORT_ID_BABEL && !isActivityToggle(Wanfaid));
  mygui_ext::SetText(go, "arrtri_info/power", info->ch_hero->ch_info->fight_capacity);
  const Ref<entity::HeroBase> base = info->ch_hero->base_info();
  const bool is_leader = zhenronginfo->leader_chhero_id == info->ch_hero->ch_heroid();
  const bool badge = base && base->isLeader() && (!m_isOtherPanel || is_leader);
  mygui_ext::SetActive(go, "learder_skill", badge, false);
  // TODO(lineup): the leader's camp icons and effects, the tower's health and the hero-up button of the cards.
}

void ZhenrongLogic::repaintTeamView() {
  if (_teamlist) _teamlist->RepaintItems();
}

void ZhenrongLogic::ShowSelectHero(bool show) {
  if (!show) {
    m_changeHeroShow = false;
    SetActive("select_heros", false);
    return;
  }
  m_changeHeroShow = true;
  if (CurZhenRong) m_oldzhenronginfo = m_model->GetZherongCopy(CurZhenRong);
  if (CurZhenRong) movetoZhenrong(CurZhenRong);
  InitChangeHero = false;
  if (_teamcontent) _teamcontent->horizontal = false;
  SetActive("select_heros", true);
  SelectHeroLogic->AllHerolist = PluginMM::hero->model->heroList;
  SelectHeroLogic->updateview();
  updateSelect();
  repaintTeamView();
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
}

int32_t ZhenrongLogic::SelctHeroLimit(const Ref<HeroInfo>& info) const {
  return CanHeroSelectRes(Wanfaid, info, param);
}

bool ZhenrongLogic::SelectHeroisHeroSelect(const Ref<HeroInfo>& info) const {
  return CurZhenRong && isHeroInZhenrong(CurZhenRong, info);
}

bool ZhenrongLogic::SelectHeroCallback(const Ref<HeroInfo>& info) {
  // Held here: the argument may be the very position that the toggle empties.
  const Ref<HeroInfo> hero = info;
  if (!CurZhenRong || !ZhenrongSelectHeroLogic::ClickZhenrongHeroItem(CurZhenRong, hero)) return false;
  SelectHerochange(hero);
  return true;
}

void ZhenrongLogic::SelectHerochange(const Ref<HeroInfo>& heroinfo) {
  if (!heroinfo) return;
  const Ref<entity::HeroBase> base = heroinfo->base_info();
  if (isHeroInZhenrong(CurZhenRong, heroinfo)) {
    if (CurZhenRong->leader_chhero_id == 0 && base && base->isLeader()) {
      ZhenyingSkillPanel::ShowTip(Lang::GetString("zhenying_tip3"), heroinfo);
      CurZhenRong->leader_chhero_id = heroinfo->ch_heroid();
    }
  } else if (CurZhenRong->leader_chhero_id == heroinfo->ch_heroid()) {
    CurZhenRong->leader_chhero_id = 0;
  }
  if (m_powerChangeEffect) m_powerChangeEffect->CanChange = true;
  updateTeamView();
  m_ChangeFlag = true;
}

void ZhenrongLogic::SelectHeroClose() {
  if (!CurZhenRong) return ShowSelectHero(false);
  Array<Ref<HeroInfo>> leaders;
  for (const auto& position : CurZhenRong->heroList) {
    const Ref<entity::HeroBase> base = position->ch_hero ? position->ch_hero->base_info() : nullptr;
    if (base && base->isLeader()) leaders.push_back(position->ch_hero);
  }
  if (leaders.size() > 1) {
    const Ref<ZhenRongDetail> team = CurZhenRong;
    SkillSelectPanel::ShowSelect(leaders, team->leader_chhero_id, {this, [this, team](Ref<HeroInfo> chosen) {
      if (!chosen || chosen->ch_heroid() == team->leader_chhero_id) return;
      team->leader_chhero_id = chosen->ch_heroid();
      m_ChangeFlag = true;
      updateSelect();
      repaintTeamView();
    }});
  } else if (leaders.size() == 1 && CurZhenRong->leader_chhero_id == 0) {
    ZhenyingSkillPanel::ShowTip(Lang::GetString("zhenying_tip3"), leaders[0]);
    CurZhenRong->leader_chhero_id = leaders[0]->ch_heroid();
  }
  ShowSelectHero(false);
  if (m_oldzhenronginfo) AutoEquip2(CurZhenRong, m_oldzhenronginfo);
  if (_teamcontent) _teamcontent->horizontal = Can_changeTeam;
  updateSelect();
  repaintTeamView();
  if (m_oldzhenronginfo && updateElementPowerChange(m_oldzhenronginfo, CurZhenRong)) {
    StartTask("playPowerchangeEffect", _showPowerchangeEffect());
  }
}

void ZhenrongLogic::ClickHeroItem() {
  const Ref<ZhenRongHeroInfo> position = SenderData<ZhenRongHeroInfo>();
  if (!position || !CurZhenRong) return;
  if (m_changeHeroShow) {
    if (!position->ch_hero) return;
    const Ref<HeroInfo> hero = position->ch_hero;
    if (ZhenrongSelectHeroLogic::ClickZhenrongHeroItem(CurZhenRong, hero)) {
      SelectHerochange(hero);
      SelectHeroLogic->updateHeros();
    }
    return;
  }
  if (position->ch_hero) return PluginMM::hero->ShowInfoPanel(CurZhenRong, position);
  if (!m_isOtherPanel) ShowSelectHero(true);
}

void ZhenrongLogic::ClickLeader() {
  const Ref<ZhenRongHeroInfo> position = SenderData<ZhenRongHeroInfo>();
  if (!CurZhenRong || CurZhenRong->isOther() || !position || !position->ch_hero) return;
  if (CurZhenRong->leader_chhero_id == position->ch_hero->ch_heroid()) {
    ZhenyingSkillPanel::ShowTip("", position->ch_hero);
    return;
  }
  CurZhenRong->leader_chhero_id = position->ch_hero->ch_heroid();
  updateTeamView();
  ZhenyingSkillPanel::ShowTip(Lang::GetString("zhenying_tip2"), position->ch_hero);
  m_ChangeFlag = true;
}

void ZhenrongLogic::updateSelect() {
  if (!CurZhenRong) return Log::LogError("CurZhenRong is null");
  if (_teamname) _teamname->set_text(CurZhenRong->nick());
  SetActive("titlebox/headerbox/teamname", ShowTeamName);
  const int32_t power = UpdateZhenrongFight(CurZhenRong);
  updateTakeItemBox();
  SetActive("power", power >= 1 && !m_changeHeroShow);
  if (power >= 1 && !m_changeHeroShow && m_powerChangeEffect) m_powerChangeEffect->set_Value(power);
  if (_tablist && _tablist->sceneObject()->IsActiveInHierarchy()) {
    for (int index = 0; index < m_ZhenRongList.size(); ++index) {
      const Weak<Toggle> tab = FindChild<Toggle>(Format("teamindex{0}", index), false, false);
      if (tab) tab->set_isOn(m_ZhenRongList[index]->id == SelectTeamId);
    }
  }
  updateBottom();
  updateSelectHero();
  SetActive("btn_edit", !m_changeHeroShow && !m_isOtherPanel);
  if (!m_isOtherPanel) UpdateFlags();
}

void ZhenrongLogic::updateSelectHero() {
  const bool empty = !ZhenrongModel::HaveHero(CurZhenRong);
  const bool coloured = CurZhenRong->color > 0 && empty;
  SetActive("color_tip", coloured);
  if (coloured) {
    SetText("color_tip/Text",
            Lang::GetString("zhenrong_tip28", Lang::GetString(Format("heros_type{0}", CurZhenRong->color))));
  }
  SetActive("no_empty", !empty && !m_changeHeroShow && !IsShowJuanzhou());
  updateSelectEquipList();
}

}  // namespace dravik
