// The editor's positions: the cards of every line-up, putting heroes in and taking them out through the picker, the
// leader, and the state of the line-up on screen.

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/common_defs.h"
#include "data/entity/hero.h"
#include "features/babel/babel_control.h"
#include "features/babel/babel_utils.h"
#include "features/college/college_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/hero/skill/skill_select_panel.h"
#include "features/hero/skill/zhenying_skill_panel.h"
#include "features/hero/utils/eat_item_utils.h"
#include "features/hero/utils/hero_cards.h"
#include "features/hero/utils/hero_utils.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/task/task_guide_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/effects/num_change_effects.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/input/input_field.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {

using namespace ZhenrongUtils;

namespace {
// Side lengths of the square badge icon; the leader's is larger than that of heroes who could
// lead.
constexpr float kLeaderIcon = 120;
constexpr float kOtherLeaderIcon = 96;
constexpr int32_t kLeaderGlow = 404299;
constexpr int32_t kCampGlow = 404300;
constexpr float kHeroUpFlagX = -15;
constexpr float kHeroUpFlagY = -14;
/// Heroes of a lower quality are not worth a red dot.
constexpr int32_t kLeastDottedQuality = 3;
constexpr float kEditFlagOffset = -10;
}  // namespace

// Fills one line-up's strip. The strip is named first because the flag ids are built from its
// name: line-up 2, position 0 gives ZhenrongLogic/teamitem2/heroitem0.
void ZhenrongLogic::updateTeamItem(Weak<SceneObject> go, Ref<ZhenRongDetail> info) {
  mygui_ext::SetData(go, info);
  go->name = Format("teamitem{0}", info->teamindex);
  for (int index = 0; index < info->heroList.size(); ++index) {
    const Ref<ZhenRongHeroInfo>& position = info->heroList[index];
    // Cleared for each position, also those without a card. updateTeamRedFlags visits just the
    // positions that hold a hero, so an emptied one would otherwise keep its old flag.
    position->redflag = false;
    const Weak<SceneObject> card = mygui_ext::FindChild(go, Format("heroitem{0}", index));
    if (!card) continue;
    const std::string flag = Format("ZhenrongLogic/{0}/{1}", go->name, card->name);
    updateTeamHeroItem(card, info, position, false, flag);
    mygui_ext::SetData(card, position);
    RemoveFlag(flag);
  }
  if (!m_isOtherPanel) updateTeamRedFlags(info);
}

void ZhenrongLogic::updateTeamRedFlags(const Ref<ZhenRongDetail>& info) {
  // The bag's pieces that this team does not wear, once for the whole team.
  const Array<Ref<PackChItemPackage::ItemPackage>> freelist =
      EatitemUtils::GetAllEquipList([&](const auto& stack) { return !isEquipUsed(info, stack); }, false);
  // Each position is compared with the same list, so one free piece may count for several heroes
  // of the team.
  for (const auto& position : info->heroList) {
    if (position->ch_hero) updateEquipRedFlag(position, freelist);
  }
}

// Colour 3 gives the sprite hero_zhenrong/bg_team3 and the tint (42, 92, 82). A colour outside 0
// to 5 still gets a sprite name but leaves the text's tint alone.
void ZhenrongLogic::UpdateEmptyAddGo(const Weak<SceneObject>& addgo, int32_t color) {
  static const std::map<int32_t, Color> kTints = {
      {0, Color32(84, 70, 60).ToColor()}, {1, Color32(107, 61, 61).ToColor()}, {2, Color32(42, 86, 110).ToColor()},
      {3, Color32(42, 92, 82).ToColor()}, {4, Color32(117, 88, 37).ToColor()}, {5, Color32(81, 67, 98).ToColor()}};
  // Callers may pass the result of a search that found nothing, as updateTeamHeroItem does.
  if (!addgo) return;
  mygui_ext::SetSprite(addgo, Format("hero_zhenrong/bg_team{0}", color));
  if (const auto tint = kTints.find(color); tint != kTints.end()) {
    if (const Weak<Text> text = mygui_ext::FindChild<Text>(addgo, "Text", false, false)) text->set_color(tint->second);
  }
}

// Draws one position, and is run again on the same card after each edit. It therefore resets the
// card first, lets the common hero card draw itself, and then overrides what a line-up shows
// differently. With selectflag set, the looping glows are left out.
void ZhenrongLogic::updateTeamHeroItem(const Weak<SceneObject>& go, const Ref<ZhenRongDetail>& zhenronginfo,
                                       const Ref<ZhenRongHeroInfo>& info, bool selectflag, const std::string& flag) {
  const std::string up_flag = flag + "/btn_hero_up";
  // Taken away before the early returns below, so that a position which loses its hero or its
  // button also loses the dot.
  RemoveFlag(up_flag);
  const Weak<SceneObject> add = mygui_ext::FindChild(go, "add", false, false);
  UpdateEmptyAddGo(add, zhenronginfo->color);
  if (!info->ch_hero) {
    // The order matters: the sign is itself a child, so it has to be switched on after all
    // children are switched off.
    mygui_ext::SetChildsActive(go, false);
    if (add) add->SetActive(true);
    return;
  }
  // Undoes the grey that a fallen hero in the tower may have left on this card.
  rect_ext::SetGrayAll(go, false, true, false);
  // This also switches on parts that do not apply to this hero, which is why the code below sets
  // each optional part to on or off explicitly.
  mygui_ext::SetChildsActive(go, true);
  if (add) add->SetActive(false);
  const Ref<HeroInfo>& hero = info->ch_hero;
  // Some layouts keep the hero's card in a child named hero, others are the card themselves; face
  // ? face : go covers both.
  const Weak<SceneObject> face = mygui_ext::FindChild(go, "hero", false, false);
  // The hero's card draws the quality, star sign, colour ground, level and breakthrough box; a hero whose details
  // have not come yet shows it waiting.
  HeroUtils::updateHeroItem(face ? face : go, hero);
  // The roster's mark of a hero that stands in a team says nothing on a team's own card, and would sit under the
  // leader camp's icon.
  mygui_ext::SetActive(face ? face : go, "icon_zhenrong", false);
  const Ref<entity::HeroBase> base = hero->base_info();
  // The line-up's own face: the hero's card picture in place of its head, framed and grained in its colour.
  if (base && hero->get && hero->ch_info) {
    const Weak<SceneObject> card = face ? face : go;
    mygui_ext::SetActive(card, "icon", false);
    mygui_ext::SetActive(card, "hero_card", true);
    mygui_ext::SetRawImage(card, "hero_card/raw_image", AtlasNameUtils::GetHeadCardImage(base->res_id));
    mygui_ext::SetSprite(card, "border", Format("zhenrong/bg_head_box_c{0}", base->color_sort_id));
    mygui_ext::SetActive(card, "wenli", true);
    mygui_ext::SetSprite(card, "wenli", Format("zhenrong/bg_up{0}", base->color_sort_id));
  }
  // The camp's icon on the heroes of the leader's camp.
  const int32_t camp = zhenronginfo->getLeaderZhenying();
  // A camp of 0 or less means that no camp leads, so no hero gets the icon.
  const bool of_camp = camp > 0 && base && base->isZhenying(camp);
  if (const Weak<SceneObject> camp_icon = mygui_ext::FindChild(go, "icon_camp", false, false)) {
    // Cleared before any new loop starts, and also when the icon is about to be hidden; otherwise
    // repaints would leave old effects running.
    BaseMM::partical->ClearEffect(camp_icon->transform());
    camp_icon->SetActive(of_camp);
    if (of_camp) mygui_ext::SetSprite(camp_icon, AtlasNameUtils::GetHeroZhenying(camp));
    if (of_camp && !selectflag) BaseMM::partical->PlayLoopEffect(kCampGlow, camp_icon->transform());
  }
  // The leader's badge: lit on the leader, grey on the other heroes that could lead; only the leader's elsewhere.
  const bool is_leader = zhenronginfo->leader_chhero_id == hero->ch_heroid();
  const bool badge = base && base->isLeader() && (!m_isOtherPanel || is_leader);
  const Weak<SceneObject> leader = mygui_ext::FindChild(go, "learder_skill", false, false);
  if (leader) {
    const Weak<SceneObject> icon = mygui_ext::FindChild(leader, "icon", false, false);
    if (icon) BaseMM::partical->ClearEffect(icon->transform());
    leader->SetActive(badge);
    mygui_ext::SetData(leader, info);
    if (badge) {
      // Grey is set or removed each time, because the same badge changes sides when another hero
      // becomes leader.
      rect_ext::SetGrayAll(leader, !is_leader, true, false);
      const float size = is_leader ? kLeaderIcon : kOtherLeaderIcon;
      if (icon) {
        mygui_ext::SetRawImage(icon, base->ZhenyingSkillIcon());
        icon->rectTransform()->SetSizeDelta({size, size});
        if (is_leader && !selectflag) BaseMM::partical->PlayLoopEffect(kLeaderGlow, icon->transform());
      }
    }
  }
  // The power shows while the picker is open; another player's cards show the level and no power.
  const bool show_power =
      m_changeHeroShow && !m_isOtherPanel && Wanfaid != WanFaDefs::WANFA_SORT_ID_BABEL && !isActivityToggle(Wanfaid);
  mygui_ext::SetActive(face ? face : go, "arrtri_info", show_power);
  // Judged by the line-up's own sort_id, and just in event modes. Any answer but ZhenrongHeroOk
  // marks the hero as not allowed.
  const bool limited =
      isActivityToggle(Wanfaid) && CanHeroSelectRes(zhenronginfo->sort_id, hero, param) != ZhenrongHeroOk;
  mygui_ext::SetActive(go, "limit2", limited, false);
  // In the tower the health left takes the place of the level and breakthrough box, but on another player's cards.
  const bool tower = Wanfaid == WanFaDefs::WANFA_SORT_ID_BABEL;
  mygui_ext::SetActive(face ? face : go, "level", !tower || m_isOtherPanel);
  // Switched off here and not on: outside the tower the common hero card has already decided
  // whether the box shows.
  if (tower && !m_isOtherPanel) mygui_ext::SetActive(face ? face : go, "tupolevelbox", false);
  // The hero's colour goes with its level.
  if (const Weak<SceneObject> element = mygui_ext::FindChild(go, "icon_element", false, false)) {
    element->SetActive(base && (!tower || m_isOtherPanel));
    if (base) mygui_ext::SetSprite(element, AtlasNameUtils::GetMonsterIcon(base->color_sort_id));
  }
  if (const Weak<SceneObject> hp = mygui_ext::FindChild(go, "hp_info", false, false)) {
    hp->SetActive(tower && hero->ch_info && hero->ch_info->attrs);
    // Reads back the flag set one line above, so the bar is filled just when the tower is the mode
    // and the hero's attributes are there.
    if (hp->IsActiveSelf()) BabelUtils::UpdateHpInfoGO(hp, hero, PluginMM::babel->model->GetHeroHp(hero), 0);
  }
  // Comes after the badge's own greying, so that a hero with no health left turns grey as a whole,
  // badge included.
  if (tower && PluginMM::babel->model->GetHeroHp(hero) == 0) rect_ext::SetGrayAll(go, true, true, false);
  const Weak<SceneObject> up = mygui_ext::FindChild(go, "btn_hero_up", false, false);
  if (!up) return;
  mygui_ext::SetData(up, info);
  // The hero-up button gives way while the picker is open, and needs the college's building data
  // as well as a hero that can rise.
  const bool shown = !m_changeHeroShow && !m_isOtherPanel && PluginMM::college->model->buildinfo() &&
                     PluginMM::hero->model->CanUp(hero);
  up->SetActive(shown);
  if (!shown) return;
  if (base) {
    const std::string colour = Format("zhenrong/btn_up{0}", base->color_sort_id);
    mygui_ext::SetSprite(up, "bg", colour);
    mygui_ext::SetSprite(up, "progress", colour);
  }
  if (const Weak<ClipSlider> fill = mygui_ext::FindChild<ClipSlider>(up, "progress", false, false)) fill->SetValue(1);
  // A hero that must break through before its next level gets the other caption, and its red dot
  // then depends on the breakthrough instead of the level.
  const bool tupo = HeroUtils::NeedTupo(hero);
  mygui_ext::SetText(up, "Text", Lang::GetString(tupo ? "heros_tip7" : "heros_tip8"));
  const bool worth = base && base->quality >= kLeastDottedQuality;
  // A hero of quality 2 gets no dot even when it could rise now; from quality 3 on it does.
  if (worth && (tupo ? HeroUtils::CanHeroTupo(hero) : PluginMM::hero->model->HaveUpLevelRedFlag(hero))) {
    AddFlag(up_flag, kHeroUpFlagX, kHeroUpFlagY);
  }
}

void ZhenrongLogic::repaintTeamView() {
  if (_teamlist) _teamlist->RepaintItems();
}

// Closing here just resets the flag and hides the picker. The rest of the closing work, such as
// equipment, scrolling and redrawing, belongs to SelectHeroClose.
void ZhenrongLogic::ShowSelectHero(bool show) {
  if (!show) {
    m_changeHeroShow = false;
    SetActive("select_heros", false);
    return;
  }
  // Set before the redraws below, which read it: the power box and the edit button disappear, and
  // the cards show their power.
  m_changeHeroShow = true;
  // A copy from before any edit. SelectHeroClose uses it to hand over equipment and to compare the
  // power by colour.
  if (CurZhenRong) m_oldzhenronginfo = m_model->GetZherongCopy(CurZhenRong);
  if (CurZhenRong) movetoZhenrong(CurZhenRong);
  InitChangeHero = false;
  // Keeps the strip from being swiped to another line-up during the edit; SelectHeroClose gives it
  // back as far as Can_changeTeam allows.
  if (_teamcontent) _teamcontent->horizontal = false;
  SetActive("select_heros", true);
  // The picker must have the current heroes before its updateview draws them.
  SelectHeroLogic->AllHerolist = PluginMM::hero->model->heroList;
  SelectHeroLogic->updateview();
  updateSelect();
  repaintTeamView();
  PluginMM::task_guide->RecvGuideUpdate.Invoke();
}

// Unlike the mark on the cards, this goes by the mode of the view and not by the line-up's
// sort_id.
int32_t ZhenrongLogic::SelctHeroLimit(const Ref<HeroInfo>& info) const {
  return CanHeroSelectRes(Wanfaid, info, param);
}

bool ZhenrongLogic::SelectHeroisHeroSelect(const Ref<HeroInfo>& info) const {
  return CurZhenRong && isHeroInZhenrong(CurZhenRong, info);
}

// The picker's tap on a hero: puts it in or takes it out, and returns whether the line-up changed.
bool ZhenrongLogic::SelectHeroCallback(const Ref<HeroInfo>& info) {
  // Held here: the argument may be the very position that the toggle empties.
  const Ref<HeroInfo> hero = info;
  // This call makes the change itself. When it refuses, neither the leader nor the change flag is
  // touched.
  if (!CurZhenRong || !ZhenrongSelectHeroLogic::ClickZhenrongHeroItem(CurZhenRong, hero)) return false;
  SelectHerochange(hero);
  return true;
}

// Brings the leader into line after a hero was put in or taken out, so it must run after the
// change: whether the hero is now in the line-up tells which of the two happened.
void ZhenrongLogic::SelectHerochange(const Ref<HeroInfo>& heroinfo) {
  if (!heroinfo) return;
  const Ref<entity::HeroBase> base = heroinfo->base_info();
  if (isHeroInZhenrong(CurZhenRong, heroinfo)) {
    // The first hero able to lead takes an empty lead. Say hero 17 joins and becomes leader, then
    // 23 joins and changes nothing. Taking 17 out sets the leader to 0 although 23 is still there;
    // SelectHeroClose then gives the lead to 23.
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

// Finishes an edit: settles the leader, closes the picker, passes on equipment, redraws, and last
// shows the change of power. Without a line-up there is nothing to settle, and the picker just
// closes.
void ZhenrongLogic::SelectHeroClose() {
  if (!CurZhenRong) return ShowSelectHero(false);
  Array<Ref<HeroInfo>> leaders;
  for (const auto& position : CurZhenRong->heroList) {
    const Ref<entity::HeroBase> base = position->ch_hero ? position->ch_hero->base_info() : nullptr;
    if (base && base->isLeader()) leaders.push_back(position->ch_hero);
  }
  // With several candidates the player chooses, and the answer comes through the callback. The
  // callback holds the line-up it was asked about, so the choice goes there even if another one is
  // on screen by then.
  if (leaders.size() > 1) {
    const Ref<ZhenRongDetail> team = CurZhenRong;
    SkillSelectPanel::ShowSelect(leaders, team->leader_chhero_id, {this, [this, team](Ref<HeroInfo> chosen) {
      // No choice, or the same leader again, does not count as a change.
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
  // Must precede updateSelect, which keeps the power box and the edit button hidden while the
  // picker counts as open.
  ShowSelectHero(false);
  // Done before updateSelect works out the power and before the comparison by colour, so that both
  // include what it changes.
  if (m_oldzhenronginfo) AutoEquip2(CurZhenRong, m_oldzhenronginfo);
  if (_teamcontent) _teamcontent->horizontal = Can_changeTeam;
  updateSelect();
  repaintTeamView();
  // The comparison also prepares the rows that the effect flies from; with no colour changed, no
  // task is started.
  if (m_oldzhenronginfo && updateElementPowerChange(m_oldzhenronginfo, CurZhenRong)) {
    StartTask("playPowerchangeEffect", _showPowerchangeEffect());
  }
}

// A tap on a position depends on the state. With the picker open it takes the hero out; with it
// closed it shows the hero's details, or opens the picker for an empty position of the player's
// own line-up.
void ZhenrongLogic::ClickHeroItem() {
  const Ref<ZhenRongHeroInfo> position = SenderData<ZhenRongHeroInfo>();
  if (!position || !CurZhenRong) return;
  // A hold of a hero has shown it: its release neither shows it again nor takes it out.
  if (position->ch_hero && EndsAHold()) return;
  if (m_changeHeroShow) {
    if (!position->ch_hero) return;
    // Own reference, because the next call empties the position while the hero is still needed
    // after it.
    const Ref<HeroInfo> hero = position->ch_hero;
    if (ZhenrongSelectHeroLogic::ClickZhenrongHeroItem(CurZhenRong, hero)) {
      SelectHerochange(hero);
      // The change came from the strip and not from the picker, so the picker's list has to be
      // refreshed as well.
      SelectHeroLogic->updateHeros();
    }
    return;
  }
  if (position->ch_hero) return PluginMM::hero->ShowInfoPanel(CurZhenRong, position);
  if (!m_isOtherPanel) ShowSelectHero(true);
}

void ZhenrongLogic::ClickLimit() {
  const Ref<ZhenRongHeroInfo> position = SenderData<ZhenRongHeroInfo>();
  if (!CurZhenRong || !position || !position->ch_hero || !isActivityToggle(CurZhenRong->sort_id)) return;
  const Ref<entity::HeroBase> base = position->ch_hero->base_info();
  // The limit's quality is the line-up's sort_id less 6: a sort_id of 10 names quality 4. A hero
  // without base data is named with quality 0.
  BaseMM::notice->ShowTip(Lang::GetString("zhenrong_tip29", LangUtils::GetQualityStr(base ? base->quality : 0),
                                          LangUtils::GetQualityStr(CurZhenRong->sort_id - 6)));
}

// A tap on the present leader just shows its skill. A tap on another hero makes it leader,
// redraws, and counts as a change.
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

// Refreshes what surrounds the cards for the line-up on screen: name, power, tabs, bottom bar and
// equipment. The cards are not redrawn here, so callers that change them also call
// repaintTeamView.
void ZhenrongLogic::updateSelect() {
  if (!CurZhenRong) return Log::LogError("CurZhenRong is null");
  // Removed first and added again just when a better hero exists, so that an old dot cannot
  // outlast its reason.
  RemoveFlag("ZhenrongLogic/btn_edit");
  if (!m_isOtherPanel && !isActivityToggle(Wanfaid) && !is_champion(Wanfaid) &&
      HaveBetterHero(CurZhenRong->heroList, Wanfaid, param)) {
    AddFlag("ZhenrongLogic/btn_edit", kEditFlagOffset, kEditFlagOffset);
  }
  if (_teamname) _teamname->set_text(CurZhenRong->nick());
  SetActive("titlebox/headerbox/teamname", ShowTeamName);
  const int32_t power = UpdateZhenrongFight(CurZhenRong);
  updateTakeItemBox();
  // A power of 0 hides the box. The number gets no value while the picker is open: if edits take
  // the power from 5000 to 5200 and then 5600, it goes from 5000 straight to 5600 on closing.
  SetActive("power", power >= 1 && !m_changeHeroShow);
  if (power >= 1 && !m_changeHeroShow && m_powerChangeEffect) m_powerChangeEffect->set_Value(power);
  // The tab is matched by the line-up's id and not by its place in the list. Tabs that have no
  // widget at the moment are skipped.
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

// Reads CurZhenRong without a check, so it relies on updateSelect having returned early when there
// is none.
void ZhenrongLogic::updateSelectHero() {
  const bool empty = !ZhenrongModel::HaveHero(CurZhenRong);
  // The hint appears just for an empty line-up bound to a colour: colour 2 puts the text
  // heros_type2 into zhenrong_tip28. It goes away with the first hero, and colour 0 has no hint.
  const bool coloured = CurZhenRong->color > 0 && empty;
  SetActive("color_tip", coloured);
  if (coloured) {
    SetText("color_tip/Text",
            Lang::GetString("zhenrong_tip28", Lang::GetString(Format("heros_type{0}", CurZhenRong->color))));
  }
  // Needs a hero in the line-up, a closed picker, and no scrolls on show.
  SetActive("no_empty", !empty && !m_changeHeroShow && !IsShowJuanzhou());
  updateSelectEquipList();
}

}  // namespace dravik
