#include "sandbox/player/unattended/road.h"

#include <charconv>

#include "battle/dialogs/fail_tips_panel.h"
#include "core/module/plugin_mm.h"
#include "core/time/app_time.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/mode_defs.h"
#include "data/defs/task_defs.h"
#include "data/entity/activities/task.h"
#include "data/entity/tollgate.h"
#include "features/activity/adventure/adventure_result_panel.h"
#include "features/activity/period/period_act_tollgate_panel.h"
#include "features/activity/stages/active_tollgate_panels.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/boss/active/panels/active_boss_finish_panel.h"
#include "features/boss/world/panels/world_boss_finish_panel.h"
#include "features/campaign/map/tollgate_big_map2.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/panels/tollgate_pass_ok_panel.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/campaign/panels/tollgate_pvp_enter_panel.h"
#include "features/campaign/riskway/riskway_control.h"
#include "features/campaign/riskway/riskway_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/gang/boss/gang_finish_panel.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/main_ui_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_utils.h"
#include "features/shop/vit_tip_panel.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "features/task/title/task_control.h"
#include "features/task/title/task_panels.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "platform/canvas/canvas.h"
#include "platform/host/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/consume/consume_panels.h"
#include "ui/common/fail/fight_fail_panel.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_chain.h"
#include "ui/text/text.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik::sandbox {
namespace {

using namespace TollgateDefs;

/// Looks at a tapped stage that opened nothing before it replays the last passed one.
constexpr int kMostFruitlessTaps = 3;
/// Screen pixels of one drag that scrolls a list.
constexpr float kLongestDrag = 300;
/// Game seconds that home, the map or the line-up is looked at before the road goes on: time for a guide to point
/// into it, as a person reads one before following it.
constexpr float kLookSeconds = 1;

template <class T>
bool Is(const Ref<MyPanel2>& panel) {
  return As<T>(panel) != nullptr;
}

/// The node of that name in the panel's tree, active and taking a press, or for a text only active: a press on it
/// reaches what lies under it.
Weak<SceneObject> FindIn(const Weak<SceneObject>& node, std::string_view name, bool any = false) {
  if (!node || !node->IsActiveSelf()) return nullptr;
  if (node->name == name && (any || UIManager::IsCanInput(node) || node->GetComponent<Text>())) return node;
  for (const Ref<SceneObject>& child : node->Children()) {
    if (const Weak<SceneObject> found = FindIn(child, name, any)) return found;
  }
  return nullptr;
}

/// The node's centre lies inside the scroll view's own rectangle.
bool InView(const ScrollRect& scroll, const Weak<SceneObject>& node) {
  const Weak<RectTransform> rect = node->rectTransform();
  const Vector3 world = rect->PointToWorld(Vector3(rect->LocalRect().center(), 0));
  const RectTransform& view = *scroll.OwningObject().rectTransform();
  return view.LocalRect().Contains(Vector2(view.PointToLocal(world)));
}

/// One drag from the middle of what moves, that carries the point toward it.
void DragToward(Vector2 middle, Vector2 point) {
  const Vector2 step(std::clamp(middle.x - point.x, -kLongestDrag, kLongestDrag),
                     std::clamp(middle.y - point.y, -kLongestDrag, kLongestDrag));
  ClientDriver::Drag(middle, middle + step);
}

/// Where a press reaches the node: its middle, or for a node that the screen's edge cuts, the middle of its part on the
/// screen; none when neither does.
Optional<Vector2> PressablePoint(const Weak<SceneObject>& node) {
  if (UIManager::IsCanInput(node)) return ClientDriver::CenterOf(node);
  const Weak<RectTransform> rect = node->rectTransform();
  const Weak<Camera> camera = node->GetComponentInParent<Canvas>()->EventCamera();
  const Rect local = rect->LocalRect();
  const Vector2 low = WorldToScreenPoint(camera, rect->PointToWorld(Vector3(local.min(), 0)));
  const Vector2 high = WorldToScreenPoint(camera, rect->PointToWorld(Vector3(local.max(), 0)));
  const Vector2 size(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  const Vector2 from = glm::clamp(glm::min(low, high), Vector2(0), size);
  const Vector2 to = glm::clamp(glm::max(low, high), Vector2(0), size);
  const Vector2 middle = (from + to) / 2.0F;
  const Weak<SceneObject> hit = UIManager::HitTest(middle);
  if (from.x < to.x && from.y < to.y && hit && hit->IsChildOf(node)) return middle;
  return std::nullopt;
}

}  // namespace

bool CloseWindowOver(const Ref<MyPanel2>& top) {
  const Array<Ref<IPanel>> over = UIChain::GetPanelListOverPanel(top);
  for (int i = over.size() - 1; i >= 0; --i) {
    const Ref<MyPanel2> window = As<MyPanel2>(over[i]);
    if (!window || !window->IsShow() || !window->sceneObject() || !window->sceneObject()->IsActiveInHierarchy())
      continue;
    for (const std::string_view name : {"btn_close", "btn_exit", "btn_back"}) {
      if (const Weak<SceneObject> close = FindIn(window->sceneObject(), name)) {
        ClientDriver::Click(ClientDriver::CenterOf(close));
        return true;
      }
    }
  }
  return false;
}

namespace {

Ref<TollgateMapPanel> Map() {
  const Ref<TollgateMapPanel> map = PluginMM::mainCity ? PluginMM::mainCity->tollgate_map_panel() : nullptr;
  return map && PluginMM::mainCity->IsTollgatePanelVisable() ? map : nullptr;
}

/// The last battle of the main line before that stage, a chest or a duel being no battle to replay from the map; with
/// `leaving`, the last one on another island than that.
int32_t BattleBefore(const entity::TollgateBase& from, int32_t leaving = 0) {
  int32_t id = from.pre_tollgate_id;
  Ref<entity::TollgateBase> stage = DB::TollgateBaseMap.Find(id);
  while (stage &&
         ((stage->sort_id != SORT_ID_COMMON && stage->sort_id != SORT_ID_BOSS) || stage->chapter_id == leaving)) {
    id = stage->pre_tollgate_id;
    stage = DB::TollgateBaseMap.Find(id);
  }
  return stage ? id : 0;
}

/// The last stage passed of the main line before the current one, to replay.
int32_t LastPassed() {
  const TollgateCurInfo& cur = PluginMM::tollgate->model->curInfo;
  const Ref<entity::TollgateBase> current = DB::TollgateBaseMap.Find(cur.cur_tollgate_id);
  return current ? BattleBefore(*current) : 0;
}

}  // namespace

int32_t Road::NextStage() {
  const TollgateCurInfo& cur = PluginMM::tollgate->model->curInfo;
  if (!cur.tollgate_all_pass) return cur.cur_tollgate_id;
  Ref<entity::TollgateBase> last;
  for (const auto& stage : DB::TollgateBaseList) {
    if (stage->parent_sort_id == PARENT_SORT_ID_LINE && stage->difficulty == 1) last = stage;
  }
  return last ? last->id : 0;
}

bool Road::LeaveResult() {
  // A festival's stage, its ladder's and an adventure's show their results over the battle, in windows that do not
  // block what lies below and so are never the top one: the festival's scores go on to the campaign's rewards, over
  // them; the ladder's finish offers a fight again beside its way back.
  const auto leave = [](const Ref<MyPanel2>& result, std::string_view button) {
    if (!result || !result->IsShow()) return false;
    const Weak<SceneObject> node = result->FindChild(button);
    if (node && UIManager::IsCanInput(node)) ClientDriver::Click(ClientDriver::CenterOf(node));
    return true;
  };
  return leave(UIManager::FindPanel<PeriodActTollgateResultPanel>(), "btn_next") ||
         leave(UIManager::FindPanel<ActiveTollgateFinishPanel>(), "btn_leave") ||
         leave(UIManager::FindPanel<AdventureResultPanel>(), "btn_leave");
}

bool Road::TapInTop(std::string_view name) {
  const Ref<MyPanel2> top = As<MyPanel2>(UIManager::FindTopOnlyActive());
  const Weak<SceneObject> node = top ? FindIn(top->sceneObject(), name, true) : nullptr;
  if (!node) return true;
  const Vector2 point = ClientDriver::CenterOf(node);
  // A card that a scrolled list has carried beyond its edge is dragged back into view first, from the list's middle.
  const Weak<ScrollRect> scroll = node->GetComponentInParent<ScrollRect>();
  const bool beyond = scroll && !InView(*scroll, node);
  const Vector2 press = beyond ? ClientDriver::CenterOf(scroll->sceneObject()) : point;
  // A window that does not hold the screen, such as a mode's screen that a stray tap opened over the hub or the summon
  // hall, may cover the node or the list's middle: it goes by its own close button first. A tip on the overlay layer,
  // such as a fighter's that opened while the window did, may lie over the node and take the press: it closes on any.
  const Weak<SceneObject> hit = UIManager::HitTest(press);
  const bool covered = hit && !hit->IsChildOf(top->sceneObject());
  if (covered && CloseWindowOver(top)) return true;
  if (beyond) {
    DragToward(press, Vector2(press.x, point.y));
    return true;
  }
  if (UIManager::IsCanInput(node) || node->GetComponent<Text>() || covered) ClientDriver::Click(point);
  return true;
}

int32_t Road::EnergyNeeded() const {
  // The fight button shows its price after the energy's icon, a tower floor's too, which the road never entered.
  constexpr std::string_view kEnergyIcon = "#577";
  const Ref<ZhenrongPanel> lineup = UIManager::FindPanel<ZhenrongPanel>();
  if (lineup && lineup->IsShow() && lineup->ZhenrongView && lineup->ZhenrongView->Showvit) {
    const std::string_view price = lineup->ZhenrongView->Btn1_pricetext;
    int32_t need = 0;
    if (price.starts_with(kEnergyIcon) &&
        std::from_chars(price.data() + kEnergyIcon.size(), price.data() + price.size(), need).ec == std::errc()) {
      return need;
    }
  }
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap.Find(_entered);
  return stage ? stage->vit : 0;
}

bool Road::TakeEnergy() {
  const Ref<entity::Character>& role = PluginMM::character->model->Character;
  const int32_t need = EnergyNeeded();
  _waits_for_energy = false;
  if (!role || role->vit >= need) return TapInTop("btn_exit");
  if (PluginMM::package->model->GetEquipNumberByID(VitTipPanel::kBigPotion) > 0) return TapInTop("btn_use_item");
  const Ref<entity::ShopEquipBasic> potion = PluginMM::shop->model->GetShopItemInfoById(1, 1);
  if (potion && ShopUtils::CanBuy(*potion) && role->gold >= ShopUtils::getNeedMoney(*potion, 1)) {
    _buys_energy = true;
    return TapInTop("btn_buy");
  }
  // The window counts down to the next point, and redraws as it comes.
  _waits_for_energy = true;
  return true;
}

bool Road::waits_for_energy() const {
  // The window is asked again: one closed by anything but the road, or covered, asks for no wait.
  return _waits_for_energy && Is<VitTipPanel>(As<MyPanel2>(UIManager::FindTopOnlyActive()));
}

bool Road::Act() {
  if (!PluginMM::tollgate) return false;
  const Ref<MyPanel2> top = As<MyPanel2>(UIManager::FindTopOnlyActive());
  if (top != _looked_at) {
    _looked_at = top;
    _looked_since = AppTime::unscaledTime;
  }
  if (!top) return LeaveResult() || AtHome();
  if (Is<VitTipPanel>(top)) return TakeEnergy();
  if (Is<CommonMessagePanel>(top) && std::exchange(_buys_energy, false)) return TapInTop("btn1");
  _waits_for_energy = false;
  if (Is<TollgatePassOKPanel>(top)) return TapInTop("btn_next");
  if (Is<TollgatePassRewardPanel>(top)) return TapInTop("btn_leave");
  if (Is<FailTipsPanel>(top)) return TapInTop("hint");
  if (Is<FightFailPanel>(top)) return TapInTop("btn_sure");
  // The bosses' results offer a fight again beside the way back: the festival boss's, and the world boss's and the old
  // guild boss's, which a stray tap may have led into and which take no back key.
  if (Is<ActiveBossFinishPanel>(top) || Is<WorldBossFinishPanel>(top) || Is<GangFinishPanel>(top)) {
    return TapInTop("btn_return");
  }
  if (const auto lineup = As<ZhenrongPanel>(top)) return InLineUp(*lineup);
  if (Is<TollgateEnterPanel>(top) || Is<TollgatePVPEnterPanel>(top)) {
    _fruitless = 0;
    if (const auto entry = As<TollgateEnterPanel>(top)) _entered = entry->tollgate_id;
    if (const auto duel = As<TollgatePVPEnterPanel>(top)) {
      _entered = duel->tollgate_id;
      if (ChoseAWholeDuelTeam(*duel)) return true;
    }
    return TapInTop("btn_enter");
  }
  // The chest of the current stage, and the choice between the current stage and the one to replay.
  if (const auto chest = As<CommonRewardPanel>(top); chest && Map()) {
    if (chest->setup.get_status == CommonRewardPanel::kClaimable) return TapInTop("btn_ok");
    // One that a stray tap opened, of a stage not reached yet or already claimed, is only looked at.
    ClientDriver::PressBack();
    return true;
  }
  if (Is<TaskTipPanel>(top)) return OnChestsTask(top);
  // The summon hall, which a chest's task of summons leads to: its first pool, a summon at a time until it is done.
  if (Is<HeroSummonListPanel>(top)) return WantsSummons() ? TapInTop("activity_list_item_1") : TapInTop("btn_exit");
  if (Is<HeroSummonPanel>(top)) return WantsSummons() ? SummonOne(top) : TapInTop("btn_exit");
  // A summon paid in diamonds asks first; the chest's task is worth them.
  if (Is<CommonConsumePanel>(top) && WantsSummons()) return TapInTop("btn_yes");
  if (Is<CommonMessagePanel>(top) && Map() && _replay != 0) return TapInTop("btn_no");
  // The journey's track, which its guide opens from the map once the first island is crossed, lies over the map. A
  // window that it opened over itself, such as a hero's detail or a question, is the player's to close first.
  if (const Ref<MyPanel2> journey = UIManager::FindPanel<RiskwayPanel>();
      journey && journey->IsShow() && Map() && Is<TollgateMapPanel>(top)) {
    return OnJourney(journey);
  }
  if (Is<WanfaMainPanel>(top)) return TapInTop("wanfa_1");
  if (Is<TollgateMapPanel>(top) && Map()) return CloseWindowOver(top) || OnMap();
  return Is<MainUIPanel>(top) && AtHome();
}

bool Road::OnChestsTask(const Ref<MyPanel2>& tip) {
  // The tip stays after its claim, drawn as it opened: a chest that is no longer the next stage has been claimed.
  if (As<TaskTipPanel>(tip)->tollgate->id != NextStage()) return TapInTop("btn_exit");
  for (const std::string_view button : {"btn_get", "btn_go"}) {
    const Weak<SceneObject> node = FindIn(tip->sceneObject(), button, true);
    if (node && node->IsActiveInHierarchy() && UIManager::IsCanInput(node)) return TapInTop(button);
  }
  return TapInTop("btn_exit");
}

bool Road::OnJourney(const Ref<MyPanel2>& journey) {
  // The timed reward's window first, then the track, once its timed reward has been asked for.
  const Ref<MyPanel2> reward = UIManager::FindPanel<CommonRewardPanel>();
  const Weak<SceneObject> ok = reward && reward->IsShow() ? FindIn(reward->sceneObject(), "btn_ok") : nullptr;
  const Weak<SceneObject> button =
      ok ? ok
         : FindIn(journey->sceneObject(),
                  _claimed_journey == journey || !PluginMM::riskway->HasReddot() ? "btn_exit" : "btn_time_reward");
  if (!button || !UIManager::IsCanInput(button)) return true;
  if (button->name == "btn_time_reward") _claimed_journey = journey;
  ClientDriver::Click(ClientDriver::CenterOf(button));
  return true;
}

bool Road::SummonOne(const Ref<MyPanel2>& pool) {
  // The pool offers one summon for its price, or for an advert while its free one cools down.
  const Weak<SceneObject> one = FindIn(pool->sceneObject(), "button_one", true);
  return TapInTop(one && one->IsActiveInHierarchy() ? "button_one" : "button_ads");
}

bool Road::WantsSummons() {
  const Ref<entity::TollgateBase> chest = DB::TollgateBaseMap.Find(NextStage());
  const Ref<ChTask> task = chest && chest->task_id > 0 ? PluginMM::task->model->GetChTask(chest->task_id) : nullptr;
  return task && task->status == TaskModel::TASK_NOT_DO_STATUS &&
         task->base_info->task_type == TaskDefs::TASK_TYPE_CNT_ZHAOHUAN;
}

bool Road::StillLooking() const { return AppTime::unscaledTime - _looked_since < kLookSeconds; }

bool Road::InLineUp(const ZhenrongPanel& lineup) {
  if (StillLooking()) return true;
  // A stray tap may have chosen a team with an empty place, such as a new one, which the fight button refuses: the
  // first whole team is chosen by its tab.
  const ZhenrongLogic& view = *lineup.ZhenrongView;
  if (view.CurZhenRong && !ZhenrongModel::IsValid(view.CurZhenRong)) {
    const int whole = view.ZhenRongList().FindIndex(&ZhenrongModel::IsValid);
    if (whole >= 0) return TapInTop(Format("teamindex{0}", whole));
  }
  // The fight button shows the stage's price; a line-up that a duel's entry opened to change the team has a plain
  // confirm in its place, which fights as well.
  return TapInTop(FindIn(lineup.sceneObject(), "btn2", true) ? "btn2" : "btn1");
}

bool Road::ChoseAWholeDuelTeam(const TollgatePVPEnterPanel& duel) {
  // A stray swipe of the duel's strip may have chosen a team with an empty place, such as a new one, whose entry the
  // server refuses: the first whole team is chosen by its tab.
  if (!duel._cur_zhenrong || ZhenrongModel::IsValid(duel._cur_zhenrong) || StillLooking()) return false;
  const Weak<SceneObject> tabs = FindIn(duel.sceneObject(), "zhenrong_selecttab", true);
  if (!tabs) return false;
  for (const Ref<SceneObject>& tab : tabs->Children()) {
    const Ref<ZhenRongDetail> team = mygui_ext::FindData<ZhenRongDetail>(tab);
    if (tab->IsActiveSelf() && team && ZhenrongModel::IsValid(team)) {
      ClientDriver::Click(ClientDriver::CenterOf(tab));
      return true;
    }
  }
  return false;
}

bool Road::AtHome() {
  const Ref<MainUIPanel> main = ClientDriver::IsHome() && !Map() ? UIManager::FindPanel<MainUIPanel>() : nullptr;
  if (!main || !UIManager::IsTopActive(main)) return false;
  if (StillLooking()) return true;
  if (const Weak<SceneObject> risk = FindIn(main->sceneObject(), "risk")) {
    ClientDriver::Click(ClientDriver::CenterOf(risk));
    return true;
  }
  return CloseWindowOver(main);
}

bool Road::OnMap() {
  const Ref<TollgateMapPanel> map = Map();
  const Ref<TollgateBigMap2> view = map->_big_map1.Lock();
  if (!view || !view->canClick || view->isexpanding) return true;
  // An island opened anew is looked at too.
  if (const int32_t island = view->isexpand ? map->choose_chapter_id : 0; island != _looked_island) {
    _looked_island = island;
    _looked_since = AppTime::unscaledTime;
  }
  if (StillLooking()) return true;
  const TollgateCurInfo& cur = PluginMM::tollgate->model->curInfo;
  // A tap that opened nothing: the stage is of a kind that has no window yet, so an earlier one is fought meanwhile.
  const int32_t next = NextStage();
  if (_tapped_stage == next && ++_fruitless > kMostFruitlessTaps && _replay == 0) _replay = LastPassed();
  if (_replay != 0 && _tapped_stage == _replay) _replay = 0;
  const int32_t target = _replay != 0 ? _replay : next;
  const Weak<SceneObject> icon = FindIn(map->sceneObject(), Format("pass{0}", target));
  if (view->isexpand) _closed_island_taps = 0;
  if (view->isexpand && icon) {
    _tapped_stage = target;
    ClientDriver::Click(ClientDriver::CenterOf(icon));
    return true;
  }
  // A passed island may open on its hard stages, and its switch brings the normal ones back; one without hard stages
  // has no switch and shows none, so the last battle on an island before it is replayed instead.
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap.Find(target);
  if (view->isexpand && stage && map->choose_chapter_id == stage->chapter_id && map->difficulty != stage->difficulty) {
    if (const Weak<SceneObject> change = FindIn(map->sceneObject(), "btn_exchange")) {
      ClientDriver::Click(ClientDriver::CenterOf(change));
      constexpr double kChangeSeconds = 3;
      (void)ClientDriver::RunUntil([&] { return map->difficulty == stage->difficulty; }, kChangeSeconds);
      return true;
    }
    _replay = BattleBefore(*stage, stage->chapter_id);
    return true;
  }
  // Another island is open, or none: back to the world, then the island of the stage.
  if (view->isexpand) return TapInTop("btn_leave");
  const int32_t chapter = stage ? stage->chapter_id : cur.cur_chapter_id;
  const Weak<SceneObject> slot = view->FindSlot(chapter);
  const Weak<SceneObject> button = slot ? FindIn(slot, "btn_chapter", true) : nullptr;
  if (!button) return true;
  // Random drags may have carried the island off the screen: the map is dragged back toward it first. One at the
  // map's edge may stay cut by the screen's, and is pressed on its part in view.
  const Optional<Vector2> point = PressablePoint(button);
  if (!point) {
    DragToward(ClientDriver::CenterOf(map->sceneObject()), ClientDriver::CenterOf(button));
    return true;
  }
  // An island that stays closed, such as one above the player's level: an earlier stage is fought meanwhile.
  if (target == next && ++_closed_island_taps > kMostFruitlessTaps) {
    _closed_island_taps = 0;
    _replay = LastPassed();
    _tapped_stage = 0;
    return true;
  }
  ClientDriver::Click(*point);
  return true;
}

}  // namespace dravik::sandbox
