/*
 * Runs a stage repeatedly for tickets, in a modal window that moves between settings, team editing
 * and results through ShowState. OnShow copies the sweep's team into _cur_zhenrong, and picks or
 * clicks on positions change that copy and pass through datachange. Go checks tickets, vit and a
 * full team, sends the edited team if is_changed is set, and then has HandleZhenrongUpdate assign
 * the team and request the runs. The model's result event starts the routine that fills the
 * results.
 */
#include "features/campaign/tollgate_auto_fight_panel.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/common_defs.h"
#include "data/entity/character.h"
#include "data/entity/item.h"
#include "data/entity/tollgate.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_utils.h"
#include "features/gift/offers/offer_panels.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/hero_fruit_capacity.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/month/month_tip_panels.h"
#include "features/shop/shop_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/effects/num_change_effects.h"
#include "ui/common/notice_control.h"
#include "ui/framework/rect_ext.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {
namespace {

using namespace ZhenrongUtils;

constexpr int32_t kTicket = 21011704;
constexpr int32_t kSweepMode = WanFaDefs::WANFA_SORT_ID_TOLLGATE_RAID;
constexpr int kPositions = 5;

// Holding no stack counts as 0, so callers can compare without a null check.
int64_t TicketsHeld() {
  const auto stack = PluginMM::package->model->GetItemByEquipid(kTicket);
  return stack ? static_cast<int64_t>(stack->stack_num) : 0;
}

const Ref<entity::Character>& Character() { return PluginMM::character->model->Character; }

bool PlusCardValid() { return PluginMM::charge->model->isPlusCardValid(); }

}  // namespace

TollgateAutoFightPanel::TollgateAutoFightPanel(int32_t tollgate_id)
    : MyPanel2({.tree = "tollgate_auto_fight_panel", .mode = ShowMode::Modal}),
      tollgate_id(tollgate_id),
      m_selectHeroLogic(AddChild<ZhenrongSelectHeroLogic>("content/state2")),
      _model(PluginMM::tollgate->model) {
  // Bound in the constructor and not in OnShow, so the event can arrive while the window is not
  // visible; _HandleGetResult tests for that.
  _model->EventTollgateAutofightResult.AddLisenter(this, &TollgateAutoFightPanel::HandleGetResult);
  RefreshOn(PluginMM::character->model->EventCharacterUpdate, &TollgateAutoFightPanel::UpdateUserVit);
  ClickOn("btn_add", &TollgateAutoFightPanel::AddOne);
  ClickOn("btn_del", &TollgateAutoFightPanel::TakeOne);
  ClickOn("btn_go", &TollgateAutoFightPanel::Go);
  ClickOn("btn_edit", &TollgateAutoFightPanel::EditLineup);
  ClickOn("btn_surechange", &TollgateAutoFightPanel::ConfirmLineup);
  ClickOn("btn_rune", [] { PluginMM::package->ShowTip(kTicket); });
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
  // These callbacks tie the hero picker to _cur_zhenrong: a pick edits the copy, and the selected
  // marks are read back from it.
  m_selectHeroLogic->OnSelectHero = {this, &TollgateAutoFightPanel::SelectHeroCallback};
  m_selectHeroLogic->OnUpdateHero = {this, [](Weak<SceneObject> card, Ref<HeroInfo> hero) {
    ZhenrongSelectHeroLogic::UpdateZhenrongHero(card, hero, kSweepMode);
  }};
  m_selectHeroLogic->IsHeroSelectFunc = {this, &TollgateAutoFightPanel::SelectHeroisHeroSelect};
  m_selectHeroLogic->IsHeroLimitSelectFunc = {this, &TollgateAutoFightPanel::SelctHeroLimit};
  m_selectHeroLogic->OnClose = {this, &TollgateAutoFightPanel::SelectHeroClose};
  m_selectHeroLogic->AllHerolist = PluginMM::hero->model->heroList;
}

void TollgateAutoFightPanel::OnInit() {
  // The power display may be absent from the tree, in which case m_powerChangeEffect stays null;
  // its users test it first.
  if (const Weak<SceneObject> power = FindChild("titlebox/headerbox/power", false, false)) {
    m_powerChangeEffect = power->GetOrAddComponent<NumChangeEffect>();
  }
}

// A showing starts on the settings, with a fresh copy of the sweep's team to edit.
void TollgateAutoFightPanel::OnShow() {
  is_changed = false;
  ShowState(1);
  SetActive("empty", false);
  // Held off until datachange turns it on, so the effect answers to edits and not to the first
  // drawing.
  if (m_powerChangeEffect) m_powerChangeEffect->CanChange = false;
  const Ref<ZhenRongDetail> lineup = PluginMM::zhenrong->GetZhenrongByWanfa(ZHENRONG_ATTACK, kSweepMode);
  if (!lineup) return Log::LogError("sweep zhenrong not exist");
  // A copy of the player's own record: edits reach the server only with a sweep. The record is taken by its id
  // rather than from the normal teams, which leave out a coloured team while several teams are locked.
  const Ref<ZhenRongDetail> own = PluginMM::zhenrong->model->zhenrongData->GetZhenrong(lineup->id);
  // When the player's data has no record under that id, the line-up found for the mode is copied
  // instead.
  _cur_zhenrong = PluginMM::zhenrong->model->GetZherongCopy(own ? own : lineup);
  // The list widget takes an array, so the single team is wrapped in one. It holds the same object
  // as _cur_zhenrong, and edits show in both.
  zhenronglistcopy = {_cur_zhenrong};
}

void TollgateAutoFightPanel::OnRefresh() {
  // OnShow returns without a copy when the mode has no line-up on the first showing, and then
  // there is nothing to draw.
  if (!_cur_zhenrong) return;
  const int32_t power = UpdateZhenrongFight(_cur_zhenrong);
  const Weak<List> teams = _team;
  teams->UpdateItems(zhenronglistcopy, {this, &TollgateAutoFightPanel::UpdateTeamItem});
  if (const Weak<ScrollRect> strip = FindChild<ScrollRect>("teamcontent", false, false)) {
    strip->MoveToTarget(teams->GetItem(0), true, true);
  }
  SetText("titlebox/headerbox/power/Text", power);
  SetText("titlebox/headerbox/teamname/text", _cur_zhenrong->nick());
  SetActive("titlebox/headerbox/power/up", false);
  SetActive("titlebox/headerbox/power/down", false);
  UpdateState1();
}

void TollgateAutoFightPanel::ShowState(int32_t shown) {
  state = shown;
  SetActive("state1", shown == 1);
  SetActive("state2", shown == 2);
  SetActive("state3", shown == 3);
}

void TollgateAutoFightPanel::UpdateTeamItem(Weak<SceneObject> go, Ref<ZhenRongDetail> info) {
  mygui_ext::SetData(go, info);
  // Widgets are numbered from 1 and the list from 0: heroitem1 shows heroList[0]. A team with
  // fewer than five records leaves the remaining boxes as they are.
  for (int position = 1; position <= kPositions; ++position) {
    const Weak<SceneObject> widget = mygui_ext::FindChild(go, Format("heroitem{0}", position));
    const Ref<ZhenRongHeroInfo> record = position <= info->heroList.size() ? info->heroList[position - 1] : nullptr;
    if (record) TollgateUtils::UpdateTollgateHeroBox(widget, record, info->color);
  }
}

void TollgateAutoFightPanel::UpdateState1() {
  SetText("state1/rune_info/Text", PluginMM::package->model->GetItemNum(kTicket));
  SetRawImage("state1/rune_info/btn_rune", AtlasNameUtils::GetEquipIcon(kTicket));
  UpdateUserVit();
  // Restarts the count at 1, or at 0 without a ticket. It comes before the two updates below,
  // which both print num_set. ConfirmLineup also passes through here, so confirming a team drops a
  // count chosen earlier.
  num_set = PluginMM::package->model->GetItemNum(kTicket) >= 1 ? 1 : 0;
  UpdateInputNum();
  UpdateVit();
}

void TollgateAutoFightPanel::UpdateUserVit() {
  const auto& character = Character();
  if (!character) return;
  SetText("state1/price/number", Format("#577{0}/{1}", character->vit, character->max_vit));
}

void TollgateAutoFightPanel::UpdateInputNum() {
  SetText("input_bar/num_input/text", num_set);
  // Grey below 2, to match TakeOne, which does not go under 1.
  rect_ext::SetGrayAll(FindChild("input_bar/btn_del"), num_set < 2, true, false);
}

void TollgateAutoFightPanel::UpdateVit() {
  // The price is the count times the stage's vit, so 3 runs at 6 each show 18. An exception on the
  // way is logged and the old text stays.
  try {
    rect_ext::SetGrayAll(FindChild("btn_add"), false, true, false);
    SetText("btn_go/price", Format("#577{0}", num_set * DB::TollgateBaseMap[tollgate_id]->vit));
  } catch (const std::exception& error) {
    Log::LogError(Format("UpdateVit fail with error {0}", error.what()));
  }
}

void TollgateAutoFightPanel::TicketShort() {
  // Without a valid plus card the month offer opens; with one, a short notice is shown.
  if (!PlusCardValid()) {
    ShowNew<MonthTip2Panel>();
    return;
  }
  BaseMM::notice->ShowTip(Lang::GetString("tollgate_sweep_ticket_short"));
}

void TollgateAutoFightPanel::OnClick(const std::string& id) {
  // Positions answer clicks during editing only. The prefix matches the whole numbered row of hero
  // boxes.
  if (id.starts_with("heroitem") && state == 2) ClickPosition();
}

void TollgateAutoFightPanel::AddOne() {
  // The tickets held are the upper limit: with 5 tickets, the click at 5 reports the shortage and
  // leaves the count alone.
  if (num_set >= TicketsHeld()) return TicketShort();
  ++num_set;
  UpdateInputNum();
  UpdateVit();
}

void TollgateAutoFightPanel::TakeOne() {
  // Also holds a count of 0 in place, which is where UpdateState1 puts it without tickets.
  if (num_set <= 1) return;
  --num_set;
  UpdateInputNum();
  UpdateVit();
}

void TollgateAutoFightPanel::EditLineup() {
  ShowState(2);
  SetActive("btn_edit", false);
}

void TollgateAutoFightPanel::ConfirmLineup() {
  ShowState(1);
  UpdateState1();
}

void TollgateAutoFightPanel::Go() {
  const int64_t tickets = TicketsHeld();
  // The test for zero is needed by itself: with no tickets num_set may be 0 as well, and 0 < 0
  // would let the sweep through.
  if (tickets == 0 || tickets < num_set) return TicketShort();
  const auto& character = Character();
  // Exactly enough vit passes: 3 runs at 6 each go ahead with 18 and open the purchase with 17.
  if (character && character->vit < num_set * DB::TollgateBaseMap[tollgate_id]->vit) {
    return ShopUtils::ShowBuyVitEnterPanel();
  }
  int heroes = 0;
  // Counts filled positions rather than records, since a record may be there without a hero.
  for (const auto& position : _cur_zhenrong->heroList) heroes += position->ch_hero ? 1 : 0;
  if (heroes < kPositions) return BaseMM::notice->ShowTip(Lang::GetString("tollgate_sweep_hero_invalid"));
  // The edited team goes out before HandleZhenrongUpdate can run, because the assignment there
  // names the team by its id alone.
  if (is_changed) PluginMM::zhenrong->model->SendChange(_cur_zhenrong);
  HeroUtils::CheckShowResTipByWanfa(kSweepMode, {this, &TollgateAutoFightPanel::HandleZhenrongUpdate});
}

// Continues Go once the check calls back. The team is assigned to the sweep before the runs are
// requested.
void TollgateAutoFightPanel::HandleZhenrongUpdate() {
  PluginMM::zhenrong->model->SendSetAttack(_cur_zhenrong->id, kSweepMode);
  _model->SendC2M_TOLLGATE_QUICK_FIN(tollgate_id, num_set);
}

void TollgateAutoFightPanel::HandleGetResult() { StartTask("_HandleGetResult", _HandleGetResult()); }

// A result that comes while the window is still on its way waits for it. A closed window lets it go: every sweep
// makes a new window, and the old ones, still listening, would otherwise wait for ever.
Routine TollgateAutoFightPanel::_HandleGetResult() {
  while (IsComing()) co_yield 0;
  if (!Visible()) co_return;
  const auto& result = _model->tollgate_autofight_result;
  if (!result) co_return;
  ShowState(3);
  int32_t order = 0;
  // Numbers the runs from 1 in the reply's own objects, before the list is filled, as
  // UpdateRewardList prints order_by.
  for (const auto& reward : result->rewards) reward->order_by = ++order;
  // The list is optional on the wire: a reply without it draws no rows.
  FindChild<List>("state3/scroll_rect_items/content")
      ->UpdateItems(result->rewards.Copy(), &TollgateAutoFightPanel::UpdateRewardList);
  const Weak<List> teams = _team;
  const Weak<SceneObject> item = teams ? teams->GetItem(0) : nullptr;
  // The level info is cleared even when the team's row is not drawn; the widgets are bound to the
  // records only when it is.
  for (int position = 1; position <= _cur_zhenrong->heroList.size(); ++position) {
    const Ref<ZhenRongHeroInfo>& record = _cur_zhenrong->heroList[position - 1];
    if (record->ch_hero) record->ch_hero->levelinfo = nullptr;
    if (item) mygui_ext::SetData(mygui_ext::FindChild(item, Format("heroitem{0}", position)), record);
  }
}

void TollgateAutoFightPanel::UpdateRewardList(Weak<SceneObject> go, Ref<PackTollgate::OneTimeReward> reward) {
  mygui_ext::SetText(go, "number/Text", reward->order_by);
  // The wire entries are turned into fresh EquipItem objects, which the sort and the item boxes
  // work on, so the reply keeps its own order.
  Array<Ref<entity::EquipItem>> items;
  for (const auto& equip : reward->equips) {
    const auto& item = items.emplace_back(New<entity::EquipItem>());
    item->equip_id = static_cast<int32_t>(equip->equip_id);
    item->stack_num = static_cast<int32_t>(equip->num);
  }
  items.Sort(&TollgateUtils::compEquip);
  mygui_ext::FindChild<List>(go, "item_group")
      ->UpdateItems(items, [](Weak<SceneObject> box, Ref<entity::EquipItem> item) {
    TollgateUtils::UpdateEquipItemV2(box, item);
    TollgateUtils::UpdateRate(box, item);
  });
}

bool TollgateAutoFightPanel::SelectHeroCallback(const Ref<HeroInfo>& hero) {
  // False tells the picker that the team did not change; datachange then stays out, and is_changed
  // is not set.
  if (!_cur_zhenrong || !ZhenrongSelectHeroLogic::ClickZhenrongHeroItem(_cur_zhenrong, hero)) return false;
  datachange();
  return true;
}

bool TollgateAutoFightPanel::SelectHeroisHeroSelect(const Ref<HeroInfo>& hero) const {
  return _cur_zhenrong && isHeroInZhenrong(_cur_zhenrong, hero);
}

int32_t TollgateAutoFightPanel::SelctHeroLimit(const Ref<HeroInfo>& hero) const {
  return CanHeroSelectRes(kSweepMode, hero, nullptr);
}

// Unlike ConfirmLineup, closing the picker leaves the chosen number of runs as it was. Edits
// already made stay in the copy.
void TollgateAutoFightPanel::SelectHeroClose() { ShowState(1); }

void TollgateAutoFightPanel::ClickPosition() {
  const Ref<ZhenRongHeroInfo> position = SenderData<ZhenRongHeroInfo>();
  if (!position || !_cur_zhenrong) return;
  const Weak<SceneObject> widget = _cur_sender ? _cur_sender->sceneObject() : nullptr;
  TollgateUtils::UpdateTollgateHeroBox(widget, position, 0);
  mygui_ext::SetActive(widget, "level_info", false, false);
  // The same call as a pick in the hero list makes the edit. The picker is redrawn afterwards
  // because the click came from outside it and its selected marks may be out of date.
  if (ZhenrongSelectHeroLogic::ClickZhenrongHeroItem(_cur_zhenrong, position->ch_hero)) {
    datachange();
    m_selectHeroLogic->updateHeros();
  }
}

// Common end of every edit. CanChange is switched on before set_Value hands over the new power,
// and the power is recomputed from the copy after the change. A team whose power comes to 0 hides
// the display.
void TollgateAutoFightPanel::datachange() {
  is_changed = true;
  if (m_powerChangeEffect) m_powerChangeEffect->CanChange = true;
  if (const Weak<List> teams = _team; teams && teams->GetItem(0)) {
    UpdateTeamItem(teams->GetItem(0), _cur_zhenrong);
  }
  const int32_t power = UpdateZhenrongFight(_cur_zhenrong);
  SetActive("titlebox/headerbox/power", power > 0);
  if (m_powerChangeEffect && power > 0) m_powerChangeEffect->set_Value(power);
}

bool TollgateAutoFightPanel::OnPressBack() {
  const auto& scene = PluginMM::scene->model->SceneBase;
  // Back leaves the current scene too, unless that is the main city or no scene is known. The
  // answer is false either way.
  if (scene && scene->scene_sort_id != SceneDefs::SCENE_SORT_ID_NORMAL_MCITY) PluginMM::scene->LeaveCurrentScene();
  return false;
}

}  // namespace dravik
