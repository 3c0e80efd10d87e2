/*
 * Draws the adventure map of one activity: its points with their states, the lines between them,
 * the countdowns and the progress of the boxes. OnShow joins the table rows to the map's nodes,
 * picks the point to focus on and draws everything, after which model events redraw the whole map
 * or just the points touched by a claimed box. Each point owns its effects, and a redraw takes
 * back those that still fit and releases the rest. Taps lead to ShowPointPanel, which opens the
 * fight window or the box reward.
 */
#include "features/activity/adventure/adventure_panel.h"

#include <string_view>

#include "battle/scenery/screen_handlers.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/activity_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/tollgate.h"
#include "features/activity/adventure/adventure_control.h"
#include "features/activity/adventure/adventure_messages.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/bag/item_utils.h"
#include "features/campaign/tollgate_messages.h"
#include "features/hero/utils/hero_fruit_capacity.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/renderers/line_renderer.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/lang_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/notice_control.h"
#include "ui/common/prefab_utils.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/common/time/countdown.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/effects/clip_slider.h"
#include "ui/widgets/events/raycasters.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"
#include "util/tween/tween_utils.h"

namespace dravik {

using namespace AdventureDefs;

namespace {

constexpr int kCloudEffect = 404325;
constexpr int kOpenEffect = 404321;
constexpr int kDoneEffect = 404351;       ///< A done normal stage or small box.
constexpr int kDoneEliteEffect = 404352;  ///< A done elite stage or big box.
constexpr int kDoneLineEffect = 404353;
// The copy's count goes as its last second begins, and the start's count runs on the game's own clock: neither is a
// Countdown of the server's time.
constexpr int kCountStepMs = 500;
/// The window's nodes that stand over the map.
constexpr std::string_view kBarsOverTheMap[] = {"money_bar",  "btn_exit", "activity_times",
                                                "stage_info", "btn_tips", "btn_go"};

bool IsBox(int point_type) { return point_type == POINT_TYPE_SMALL_BOX || point_type == POINT_TYPE_BIG_BOX; }

// A point without server data counts as locked, so callers may pass null.
int StatusOf(const Ref<PackAdventure::pointData>& server) {
  return server ? static_cast<int>(server->status) : POINT_STATUS_DISABLE;
}

int StateEffect(int point_type, int status, int point_effect_id) {
  switch (status) {
    case POINT_STATUS_DISABLE:
    // Locked and open points share the effect named in the table; UpdatePoint adds kOpenEffect on
    // top to mark the open ones. A state beyond the three known ones gets effect id 0.
    case POINT_STATUS_ENABLE: return point_effect_id;
    case AdventureDefs::POINT_STATUS_DONE:
      return point_type == POINT_TYPE_NORMAL_TOLLGATE || point_type == POINT_TYPE_SMALL_BOX ? kDoneEffect
                                                                                            : kDoneEliteEffect;
    default: return 0;
  }
}

Weak<CanvasGroup> FadingGroup(const Weak<SceneObject>& go, bool full_mode) {
  // An existing group is reused, so a redraw gets the same one back and UpdatePoint can see that
  // it is already listed.
  const Weak<CanvasGroup> group = go->GetOrAddComponent<CanvasGroup>();
  // In full mode the node starts invisible; otherwise it shows at once.
  group->alpha = full_mode ? 0 : 1;
  return group;
}

}  // namespace

void AdventurePanel::PointEntity::ClearEffect() {
  // With no Play between the two calls nothing is taken back, so all effects are released.
  Redrawing();
  ReleaseStale();
}

// Starts a redraw by setting the running effects aside without stopping them. Play may then take
// them back, and ReleaseStale must follow to end the rest. The line lists are emptied because
// DrawLines fills them anew.
void AdventurePanel::PointEntity::Redrawing() {
  for (size_t i = 0; i < effects.size(); ++i) stale.push_back(effects[i]);
  effects.clear();
  cu_line.clear();
  xi_line.clear();
}

Weak<ParticalInstance> AdventurePanel::PointEntity::Play(int effect_id, const Weak<SceneObject>& parent) {
  const Weak<Transform> under = parent->transform();
  for (size_t i = 0; i < stale.size(); ++i) {
    const Weak<ParticalInstance> kept = stale[i];
    // The id and the parent must both match. The same line effect under two different points is
    // two lines, and taking the wrong one would draw a path from the wrong place.
    if (kept && kept->res_id == effect_id && kept->parent.get() == under.get()) {
      // Taken off the stale list so that ReleaseStale does not end it. The loop is left at once,
      // so the shifted indexes do no harm.
      stale.RemoveAt(i);
      effects.push_back(kept);
      return kept;
    }
  }
  return effects.emplace_back(BaseMM::partical->PlayLoopEffect(effect_id, under));
}

// Must come after the last Play of a redraw: what is still listed belongs to the former state and
// would go on playing beside the new one.
void AdventurePanel::PointEntity::ReleaseStale() {
  for (size_t i = 0; i < stale.size(); ++i) BaseMM::partical->ReleaseAndForget(stale[i]);
  stale.clear();
}

AdventurePanel::AdventurePanel(Opening opening)
    : MyPanel2({.tree = std::move(opening.tree), .background = BackgroundMode::SolidColor}),
      ParentSortID(opening.parent_sort_id),
      ActivityID(opening.activity_id),
      LeftStartTime(opening.left_start_time),
      InFullMode(opening.in_full_mode) {
  _moneybar = AddChild<MoneyBarLogic>("money_bar");
  _moneybar->set_mask(static_cast<int32_t>(MoneyMask::Energy));
  const Ref<AdventureModel>& model = PluginMM::adventure->model;
  RefreshOn(model->EventGetReward, &AdventurePanel::OnPintRewardGet);
  RefreshOn(model->EventUpdate, &AdventurePanel::OnDataUpdate);
  RefreshOn(ScaleScreenHandler::EventScaleScreen, &AdventurePanel::OnScaleScreen);
  ClickOn("btn_tips", [] { CommonTipPanel::ShowTip(Lang::GetString("adventure_tips"), TextAnchor::MiddleCenter); });
  ClickOn("btn_go", &AdventurePanel::OnClickGo);
}

void AdventurePanel::OnShow() {
  // Below any real point id. When OnShow sets the focus from a finished stage, no open point
  // compares lower in UpdatePoint, so that focus stays.
  _default_focus_point_id = -1;
  _default_focus_item = nullptr;
  _default_move_to_item = nullptr;
  _last_item = nullptr;
  // Pinches reach the map only while it shows.
  sceneObject()->GetOrAddComponent<ScaleScreenHandler>();
  // This node is only the template that UpdatePoint clones for each countdown, so it stays hidden
  // itself.
  _time_node->SetActive(false);
  _cloud_effect = BaseMM::partical->PlayLoopEffect(kCloudEffect, _cloud_root->transform());

  // Must run before the focus search and UpdateUI, since both look points up in the two maps that
  // it fills.
  CollectPoints();
  StartTask("tcount", CountStart());

  // The result is handed out once, so showing the map again later does not repeat the move from
  // the finished stage.
  const Ref<PackTollgate::AdventureFinishInfo> passed = PluginMM::adventure->model->TakePassed(ParentSortID);
  if (passed && passed->point_id.value_or(0) > 0) {
    const int passed_id = *passed->point_id;
    const auto row = _csv_data_list.find(passed_id);
    if (row != _csv_data_list.end()) {
      int next_id = 0;
      for (const int id : row->second->next_ids) {
        const Server next = PluginMM::adventure->model->GetPointData(ParentSortID, id);
        // Picks the lowest id among the open followers. With followers 7, 5 and 6, where 5 is
        // still locked, the move goes to 6.
        if (StatusOf(next) == POINT_STATUS_ENABLE && (next_id == 0 || id < next_id)) next_id = id;
      }
      if (next_id > 0) _default_move_to_item = ObjectOf(next_id);
    }
    // Set before UpdateUI so that it takes precedence over the lowest open point. If the map has
    // no node for the finished stage this is null, and UpdatePoint chooses as usual.
    _default_focus_item = ObjectOf(passed_id);
  }
  // The path's lines are effects, sorted with the canvases by depth: the bars and buttons over the map stand in front
  // of them, in the window's sorting order, each with its own canvas and with the raycaster that takes its taps.
  const Weak<Canvas> window = sceneObject()->GetComponentInParent<Canvas>();
  const int32_t order = window ? window->EffectiveSortingOrder() : 0;
  for (const std::string_view bar : kBarsOverTheMap) {
    const Weak<SceneObject> node = FindChild(bar);
    if (!node) continue;
    node->GetOrAddComponent<Canvas>();
    node->GetOrAddComponent<GraphicRaycaster>();
    MoveCanvasFront(bar, order);
  }
  // Drawn here and not in OnRefresh: the opening's motion starts from the focus and the last point that it finds.
  UpdateUI();
  StartTask("scale_start", ScaleStart());
}

// Returns what OnShow and the redraws created. The effects are released through the entities
// before the map that holds them is emptied, because the handles would be lost otherwise.
void AdventurePanel::OnHide() {
  _alpha_objs.clear();
  for (const Weak<SceneObject>& copy : _time_nodes) {
    // A copy may already be gone with its countdown routine, so the weak handle is tested first.
    if (copy) copy->DestroyNow();
  }
  _time_nodes.clear();
  for (auto& [id, entity] : _ponit_dict) entity.ClearEffect();
  _ponit_dict.clear();
  BaseMM::partical->ReleaseAndForget(_cloud_effect);
  _csv_data_list.clear();
  _obj_dict.clear();
  _drag = nullptr;
}

void AdventurePanel::CollectPoints() {
  _csv_data_list.clear();
  _obj_dict.clear();
  for (const Row& row : DB::AdventureList) {
    if (row->parent_sort_id != ParentSortID) continue;
    // Stored even when the node is missing, so such a point still counts in the box progress and
    // as a finished predecessor.
    _csv_data_list[row->point_id] = row;
    // Point 12 belongs to the node "point_12"; OnClick takes the number back out of the same name.
    const std::string name = Format("point_{0}", row->point_id);
    if (const Weak<SceneObject> item = FindChild(name, false, false)) {
      _obj_dict[row->point_id] = item;
    } else {
      // A map that lacks a point's node draws the others.
      Log::LogError(Format("adventure map {0} has no {1}", ParentSortID, name));
    }
  }
}

AdventurePanel::Server AdventurePanel::ServerOf(const Row& row) const {
  return PluginMM::adventure->model->GetPointData(ParentSortID, row->point_id);
}

Weak<SceneObject> AdventurePanel::ObjectOf(int point_id) const {
  const auto found = _obj_dict.find(point_id);
  return found == _obj_dict.end() ? nullptr : found->second;
}

void AdventurePanel::UpdateUI() {
  for (const auto& [point_id, row] : _csv_data_list) {
    if (const Weak<SceneObject> item = ObjectOf(point_id)) UpdatePoint(item, row, ServerOf(row));
  }
  UpdateBox();
}

// Redraws one point from its row and server state. The order is fixed: Redrawing sets the old
// effects aside, the Play calls here and in DrawLines claim those still wanted, and ReleaseStale
// ends the remainder. Calling it again with unchanged state therefore keeps the running effects.
void AdventurePanel::UpdatePoint(const Weak<SceneObject>& item, const Row& row, const Server& server) {
  PointEntity& entity = _ponit_dict[row->id];
  entity.Redrawing();
  const int status = StatusOf(server);
  mygui_ext::SetActive(item, "icon_rewrad", IsBox(row->point_type) && status != AdventureDefs::POINT_STATUS_DONE);
  // After a full draw this holds the last point drawn, which the opening motion uses.
  _last_item = item;
  // Without server data an empty value is set, so nothing from an earlier draw stays attached to
  // the node.
  mygui_ext::SetData(item, server ? Value(server) : Value());

  const Weak<SceneObject> head = mygui_ext::FindChild(item, "head");
  const Weak<CanvasGroup> group = FadingGroup(head, InFullMode);
  // Once a point: a search of the list at each redraw would grow with the square of the points.
  if (entity.head_group != group) {
    entity.head_group = group;
    _alpha_objs.push_back(group);
  }
  const auto& first = server ? server->first_rank_apper : nullptr;
  head->SetActive(first != nullptr);
  if (first) {
    mygui_ext::SetText(head, "times", first->nick.value_or(""));
    PrefabUtils::UpdatePlayerHead(head, first);
  }

  mygui_ext::SetActive(item, "icon", false);
  entity.Play(StateEffect(row->point_type, status, row->point_effect_id), item);
  if (status == POINT_STATUS_ENABLE) {
    // The lowest open id wins whatever the drawing order: if 4 is met first and 3 later, the focus
    // moves to 3.
    if (!_default_focus_item || row->point_id < _default_focus_point_id) {
      _default_focus_item = item;
      _default_focus_point_id = row->point_id;
    }
    entity.Play(kOpenEffect, item);
    // Server cannot be null here, as StatusOf gives the locked state for null. A missing opening
    // time becomes 0, which lies in the past, so no countdown starts.
    const int open_time = server->open_time.value_or(0);
    if (TimeUtils::GetServerTimeSec() < open_time) {
      const Weak<SceneObject> copy = _time_node->Clone(item);
      // The clone carries the template's own placement, so position, rotation and scale are reset
      // to sit squarely on its new parent.
      const Weak<RectTransform> rect = copy->rectTransform();
      rect->SetAnchoredPosition3D({0, 0, 0});
      rect->SetLocalEulerAngles({0, 0, 0});
      rect->SetLocalScale(Vector3(1));
      _time_nodes.push_back(copy);
      // The node's name makes the task name unique to the point, so countdowns of different points
      // run side by side while a redraw restarts only its own.
      StartTask("count_time " + item->name, CountTime(copy, open_time));
    }
  }
  DrawLines(entity, item, row, server);
  entity.ReleaseStale();
}

// Draws the lines that lead into this point, one from each predecessor. They hang under the
// predecessor's node but belong to this point's entity, so a change in the predecessor shows only
// once the followers are redrawn too.
void AdventurePanel::DrawLines(PointEntity& entity, const Weak<SceneObject>& item, const Row& row,
                               const Server& server) {
  const bool done = StatusOf(server) == AdventureDefs::POINT_STATUS_DONE;
  for (const int prev_id : row->prev_ids) {
    const Weak<SceneObject> from = ObjectOf(prev_id);
    if (!from) continue;
    const auto prev_row = _csv_data_list.find(prev_id);
    const bool prev_done =
        prev_row != _csv_data_list.end() && StatusOf(ServerOf(prev_row->second)) == AdventureDefs::POINT_STATUS_DONE;
    // This point's state chooses the effect, while the predecessor's state below chooses the
    // width. With the predecessor done and this point open, the line has the table's effect at
    // kDoneLineWidth.
    const Weak<ParticalInstance> effect = entity.Play(done ? kDoneLineEffect : row->line_effect_id, from);
    const Weak<LineRenderer> renderer = Line(effect, from, item);
    if (!renderer) continue;
    const float scale = InFullMode ? 0.5F : 1;
    if (prev_done) {
      renderer->width_multiplier = kDoneLineWidth * scale;
      // The renderers are sorted by width class: cu_line holds lines from finished predecessors,
      // xi_line the others.
      entity.cu_line.push_back(renderer);
    } else {
      renderer->width_multiplier = kOtherLineWidth * scale;
      entity.xi_line.push_back(renderer);
    }
  }
}

Weak<LineRenderer> AdventurePanel::Line(const Weak<ParticalInstance>& effect, const Weak<SceneObject>& from,
                                        const Weak<SceneObject>& to) const {
  // The effect may be missing or may lack a "Line" child with a renderer; the result is then null
  // and DrawLines sets no width for it.
  const Weak<Transform> line = effect ? effect->FindChildByName("Line") : nullptr;
  const Weak<LineRenderer> renderer = line ? line->sceneObject()->GetComponent<LineRenderer>() : nullptr;
  if (!renderer) return nullptr;
  // The line lies under the start node, so it runs from zero to the offset between the points.
  // From (100, 40) to (160, 10) the end is (60, -30, 0). This needs both nodes to be anchored
  // alike.
  const Vector3 span(to->rectTransform()->AnchoredPosition() - from->rectTransform()->AnchoredPosition(), 0);
  // In place, as a redraw takes the same line back.
  Array<Vector3>& positions = renderer->positions;
  if (positions.size() == 2) {
    positions[0] = Vector3(0);
    positions[1] = span;
  } else {
    positions = {Vector3(0), span};
  }
  return renderer;
}

// Counts over the table rows and not over the server's list, so boxes that the server has not sent
// still add to the total. With 2 of 5 done it shows "2/5" and a bar of 0.4.
void AdventurePanel::UpdateBox() {
  int total = 0;
  int done = 0;
  for (const auto& [point_id, row] : _csv_data_list) {
    if (!IsBox(row->point_type)) continue;
    ++total;
    if (StatusOf(ServerOf(row)) == AdventureDefs::POINT_STATUS_DONE) ++done;
  }
  SetText("stage_info/Text", Format("{0}/{1}", done, total));
  // A map without boxes shows its bar empty.
  _box_bar->SetValue(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0);
}

// A redraw starts the point's countdown again on a new copy, and the old copy goes with its routine: kept, it would lie
// under the new one, its time stopped.
Routine AdventurePanel::CountTime(Weak<SceneObject> copy, int open_time) {
  const Weak<CanvasGroup> group = FadingGroup(copy, InFullMode);
  // Listed with the point heads, so the countdown fades together with them.
  _alpha_objs.push_back(group);
  const Weak<AdventurePanel> self = this;
  // Cleans up when the routine ends or is replaced. The panel is held weakly, as it may be gone by
  // then, and without the removal the list would gain a dead group with each redraw.
  Task::SetLeave([self, copy, group] {
    if (self) self->_alpha_objs.Remove(group);
    if (copy) copy->DestroyLater();
  });
  copy->SetActive(true);
  Countdown countdown(mygui_ext::FindChild(copy, "Text"), open_time);
  while (copy && countdown.Update() >= 1) co_yield kCountStepMs;
  if (copy) copy->SetActive(false);
}

// Counts the activity's remaining time down in the member itself and hides the node at the end. If
// nothing is left at the start, the loop is skipped and the node is hidden at once.
Routine AdventurePanel::CountStart() {
  const Weak<SceneObject> times = FindChild("activity_times");
  float last = TweenUtils::GetTimeNow(true);
  // On the game's own clock, which no server time moves.
  while (LeftStartTime > 0) {
    const float now = TweenUtils::GetTimeNow(true);
    // Subtracts the time that really passed instead of a fixed step, so late wake-ups do not add
    // up. If 0.6 has passed, 10 becomes 9.4 and is shown as 9.
    LeftStartTime -= now - last;
    last = now;
    if (LeftStartTime <= 0) break;
    mygui_ext::SetText(times, "Text",
                       Lang::GetString("period_act_hdkq", LangUtils::GetTimeStr(static_cast<int>(LeftStartTime))));
    co_yield kCountStepMs;
  }
  times->SetActive(false);
}

void AdventurePanel::OnDataUpdate(int pid) {
  // The model reports lists for other maps through the same event; those must not redraw this one.
  if (pid == ParentSortID) UpdateUI();
}

void AdventurePanel::RedrawPoint(int point_id) {
  const auto row = _csv_data_list.find(point_id);
  const Weak<SceneObject> item = ObjectOf(point_id);
  // Does nothing for a point without a row or without a node, so callers may pass ids straight
  // from the tables.
  if (row != _csv_data_list.end() && item) UpdatePoint(item, row->second, ServerOf(row->second));
}

void AdventurePanel::OnPintRewardGet(int pid, int point_id) {
  if (pid != ParentSortID) return;
  RedrawPoint(point_id);
  if (const auto row = _csv_data_list.find(point_id); row != _csv_data_list.end()) {
    // The followers own the lines that start at this point, and their width depends on its state,
    // so redrawing the claimed point alone would leave those lines as they were.
    for (const int next_id : row->second->next_ids) RedrawPoint(next_id);
  }
  // RedrawPoint does not touch the progress bar, which has to count the box just claimed.
  UpdateBox();
}

void AdventurePanel::OnClick(const std::string& id) {
  if (id.starts_with("point_")) {
    // Taps are dropped while the opening motion runs.
    if (_inscle_anim) return;
    return OnClickPoint(ObjectOf(ConvertUtils::ToInt(id.substr(std::string_view("point_").size()))));
  }
}

void AdventurePanel::ShowPointPanel(Server server) {
  // The stage limit is asked before the kind of point, so once it is reached neither a fight
  // window nor a box opens.
  if (PeriodActivityEnterPanel::IsTollgateLimit(ActivityID)) {
    BaseMM::notice->ShowTip(PeriodActivityEnterPanel::TollgateLimitTip(ActivityID), false, false, 0);
    return;
  }
  // A point that the server has not sent carries no state to act on, so the tap ends here.
  if (!server) return;
  const Row row = DB::AdventureList.Find(
      [&](const Row& each) { return each->parent_sort_id == ParentSortID && each->point_id == server->point_id; });
  if (!row) return;
  if (!IsBox(row->point_type)) {
    // Closed (0), open (1) and done (2) points all open the window, where the fight button turns a
    // closed one away. Higher states open nothing.
    if (server->status <= AdventureDefs::POINT_STATUS_DONE)
      PluginMM::adventure->ShowEnterPanel(server, ParentSortID, ActivityID);
    return;
  }
  const auto items = SharedArray<Ref<entity::EquipItem>>::Make();
  if (row->box_award) {
    for (const Value& pair : *row->box_award) {
      // An entry that is no [item id, count] pair is told and left out, and the box shows the others.
      if (!ItemUtils::IsItemPair(pair)) {
        Log::LogError("adventure {0} point {1}: the box reward {2} is no [item id, count] pair", ParentSortID,
                      row->point_id, pair.ToString());
        continue;
      }
      const auto& item = items->emplace_back(New<entity::EquipItem>());
      // The pair [1203, 5] becomes item 1203 with a count of 5. Both parts are read through their
      // text.
      item->equip_id = ConvertUtils::ToInt(pair[0].ToString());
      item->stack_num = ConvertUtils::ToInt(pair[1].ToString());
    }
  }
  // Title and items are the same in the three states; each case below adds its own button text,
  // claim status and callback.
  CommonRewardSetup setup{.title = Lang::GetString("adventure_reward_title"), .equiplist = items};
  const int parent = ParentSortID;
  const int point_id = server->point_id;
  switch (server->status) {
    case POINT_STATUS_DISABLE:
      setup.buttonstr = Lang::GetString("tollgate_reward_get");
      setup.get_status = CommonRewardPanel::kNotClaimable;
      // A press on a locked box answers with a tip and sends no request.
      setup.callback_ok =
          Unowned([] { BaseMM::notice->ShowTip(Lang::GetString("adventure_invalid"), false, false, 0); });
      CommonRewardPanel::ShowPanel(std::move(setup));
      return;
    case POINT_STATUS_ENABLE:
      setup.buttonstr = Lang::GetString("tollgate_reward_get");
      setup.get_status = CommonRewardPanel::kClaimable;
      // Holds the two ids and not this panel, so it does not depend on the map still being open.
      // The server's answer comes back through the model's reward event to OnPintRewardGet.
      setup.callback_ok = Unowned([parent, point_id] { PluginMM::adventure->model->GetReward(parent, point_id); });
      HeroUtils::CheckShowResTipByWanfa(WanFaDefs::WANFA_SORT_ID_ADVENTURE,
                                        Unowned([setup] { CommonRewardPanel::ShowPanel(setup); }));
      return;
    case AdventureDefs::POINT_STATUS_DONE:
      setup.buttonstr = Lang::GetString("tollgate_reward_hasget");
      setup.get_status = CommonRewardPanel::kClaimed;
      CommonRewardPanel::ShowPanel(std::move(setup));
      return;
    // An unknown state opens no reward window, since none of the three button texts would fit it.
    default: return;
  }
}

}  // namespace dravik
