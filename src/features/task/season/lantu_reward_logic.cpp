/*
 * Draws the star track's tab: the suit's levels with their common and bought rewards, the progress
 * bar beside them and a bottom bar that previews a reward further on. `UpdateUI` redraws these
 * from the model's season, then starts the routine that sizes the bar and, on opening, scrolls to
 * a claimable level. Presses pass through `TooSoon`, which also makes sure that a season is held,
 * before they claim, open a panel or show a tip. A claim alters nothing here until the server's
 * reply has patched the season.
 */
#include "features/task/season/lantu_reward_logic.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_utils.h"
#include "features/task/season/lantu_control.h"
#include "features/task/season/lantu_messages.h"
#include "features/task/season/lantu_panels.h"
#include "features/task/task_guide_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/common/tip/common_tips.h"
#include "ui/layout/linear_layout_group.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackLantu;

namespace {

/// Presses closer together than this, in server milliseconds, are one.
constexpr int64_t kDebounceMs = 500;
/// Within these seconds of the challenges' end the bottom bar presses on to the next reward.
constexpr int32_t kNearEndSeconds = 5 * 86400;
constexpr float kGlowScale = 1.5F;
constexpr std::string_view kList = "content/scroll_rect/content/item_list";

// A null list and an empty one both count as no reward.
bool HasReward(const ValueList& rewards) { return rewards && !rewards->empty(); }

// Each entry is a pair of item id and count, so [7, 20] gives twenty of item 7. Only the first
// entry is looked at: if it is malformed the result is null, even when good ones follow.
Ref<entity::EquipItem> FirstItem(const ValueList& rewards) {
  if (!HasReward(rewards)) return nullptr;
  const Value& entry = (*rewards)[0];
  if (!ItemUtils::IsItemPair(entry)) {
    Log::LogError("season reward \"{0}\" is no pair of item and count", entry.ToString());
    return nullptr;
  }
  return Make<entity::EquipItem>([&](auto& item) {
    item.equip_id = entry[0].To<int32_t>();
    item.stack_num = entry[1].To<int32_t>();
  });
}

/// The cell shows the list's first reward, and is hidden without one.
void FillCell(const Weak<SceneObject>& cell, const ValueList& rewards) {
  const Ref<entity::EquipItem> item = FirstItem(rewards);
  cell->SetActive(item != nullptr);
  if (item) TollgateUtils::UpdateEquipItemV2(cell, item);
}

void Glow(const Weak<SceneObject>& cell) {
  if (const Weak<ParticalInstance> glow =
          BaseMM::partical->PlayLoopEffect(ParticalDef::ID_LANTU_REWARD, cell->transform())) {
    glow->transform()->SetLocalScale(Vector3(kGlowScale));
    glow->BindUI();
  }
}

// A missing node measures 0, which `UpdateNextReward` takes as a sign to measure again later.
float HeightOf(const Weak<SceneObject>& node) { return node ? node->rectTransform()->Size().y : 0; }

}  // namespace

LantuRewardLogic::LantuRewardLogic() {
  RefreshOn(PluginMM::lantu->model->OnRecvStarReward, &LantuRewardLogic::HandleOnRecvStarReward);
  RefreshOn(PluginMM::lantu->model->OnRecvLantuInfo, &LantuRewardLogic::HandleRecvLantuInfo);
  ClickOn("btn_maiduan", &LantuRewardLogic::OpenBuy);
  ClickOn("title_right", &LantuRewardLogic::OpenWishCard);
  ClickOn("lock", &LantuRewardLogic::OpenWishCard);
  // These names repeat in each row of the list, so one handler serves all rows and learns which
  // was pressed from the data attached to the sender.
  ClickOn("wish_star", &LantuRewardLogic::ShowStarTip);
  ClickOn("normal_item", &LantuRewardLogic::TapNormalReward);
  ClickOn("advance_item", &LantuRewardLogic::TapAdvanceReward);
}

void LantuRewardLogic::OnInit() { _model = PluginMM::lantu->model; }

// True when the press must be ignored, either for its timing or for want of a season; handlers may
// therefore read `lantu_info` freely after a false. The time is shared by all the buttons and
// moves only when a press passes the interval: after one at 0 ms, a press at 300 is dropped and
// one at 600 passes, being measured from 0.
bool LantuRewardLogic::TooSoon() {
  const int64_t now = TimeUtils::GetServerTimeMs();
  if (now - last_click < kDebounceMs) return true;
  last_click = now;
  return !_model->lantu_info;
}

void LantuRewardLogic::OpenBuy() {
  if (!TooSoon()) LantuBuyPanel::ShowPanel();
}

void LantuRewardLogic::OpenWishCard() {
  if (TooSoon()) return;
  if (_model->lantu_info->vision->is_vision_buy.value_or(0) == 0) LantuWishCardPanel::ShowPanel();
}

void LantuRewardLogic::OnShow() {
  if (_model->lantu_info) UpdateUI(true);
}

// Empty without a season or a suit id. Callers treat the rows as ascending by level and stars:
// they take the last as the top level and the first match as the nearest.
Array<Ref<entity::LantuVisionBase>> LantuRewardLogic::SuitRows() const {
  const auto& info = _model->lantu_info;
  if (!info || !info->vision->reward_suit_id) return {};
  const int32_t suit = *info->vision->reward_suit_id;
  return DB::LantuVisionBaseList.Where([&](const auto& row) { return row->suit_id == suit; });
}

// Needs a held season. Returns 0 when every level is reached or there are no rows, so callers must
// test for 0 before comparing levels. With levels at 100, 200 and 300 stars, 250 stars give 3, and
// exactly 300 give 0, as an equal count reaches the level.
int32_t LantuRewardLogic::FirstUnreached(const Array<Ref<entity::LantuVisionBase>>& rows) const {
  const int32_t star = _model->lantu_info->vision->star;
  const Ref<entity::LantuVisionBase> row = rows.Find([&](const auto& r) { return r->star_num > star; });
  return row ? row->level : 0;
}

bool LantuRewardLogic::Bought() const { return _model->lantu_info->vision->is_vision_buy.value_or(0) != 0; }

// `is_show` is true on opening, when the list may scroll to a reward; after a claim it is false,
// so the list is not moved under the player. `taskend` stays false from here until `_UpdateBar`
// leaves.
void LantuRewardLogic::UpdateUI(bool is_show) {
  if (!_model->lantu_info) return;
  taskend = false;
  const auto rows = SuitRows();
  // Each row's states need the first level not reached: a search of the level table for every row would grow with the
  // square of the levels.
  _bound_unreached = FirstUnreached(rows);
  FindChild<List>(kList)->UpdateItems(rows, {this, &LantuRewardLogic::UpdateReward});
  const bool bought = Bought();
  SetText("title_right/text", Lang::GetString(bought ? "lantu_reward_tag2" : "lantu_reward_tag1"));
  SetActive("title_right/lock", !bought);
  UpdateBottom();
  StartTask("_UpdateBar", _UpdateBar(is_show));
  PluginMM::task_guide->RecvLateUpdate.Invoke();
}

// Runs for each row from `UpdateItems` and reads `_bound_unreached`, which must be set before the
// list is filled.
void LantuRewardLogic::UpdateReward(Weak<SceneObject> item, Ref<entity::LantuVisionBase> data) {
  const VisionInfo& vision = *_model->lantu_info->vision;
  const int32_t unreached = _bound_unreached;
  const bool bought = vision.is_vision_buy.value_or(0) == 1;
  // The tap handlers get the row back from this data.
  mygui_ext::SetData(item, Value(data));
  item->name = Format("target{0}", data->level);
  const Weak<SceneObject> normal = mygui_ext::FindChild(item, "normal_item");
  const Weak<SceneObject> advance = mygui_ext::FindChild(item, "advance_item");
  FillCell(normal, data->common_rewards);
  FillCell(advance, data->vision_rewards);
  mygui_ext::SetText(item, "wish_star/number", data->star_num);
  // Strictly below the first level not reached: if that is 3, levels 1 and 2 can be claimed. A 0
  // means that all can.
  const bool reachable = unreached == 0 || data->level < unreached;

  // A cell can be drawn again after its reward is claimed, so the old glow goes before the new
  // state is chosen.
  BaseMM::partical->ClearEffect(normal->transform());
  const bool has_common = HasReward(data->common_rewards);
  if (data->level <= vision.reward_level) {
    mygui_ext::SetActive(item, "state_get1", has_common);
  } else {
    mygui_ext::SetActive(item, "state_get1", false);
    if (reachable && has_common) Glow(normal);
  }
  mygui_ext::SetActive(item, "lock", !bought);
  BaseMM::partical->ClearEffect(advance->transform());
  if (bought) {
    const bool has_vision = HasReward(data->vision_rewards);
    if (data->level <= vision.vision_reward_level) {
      mygui_ext::SetActive(item, "state_get2", has_vision);
    } else {
      mygui_ext::SetActive(item, "state_get2", false);
      if (reachable && has_vision) Glow(advance);
    }
  }
  // Played whatever the state of the bought track, and after the clearing above, which would
  // otherwise remove it.
  if (const Weak<ParticalInstance> shine =
          BaseMM::partical->PlayLoopEffect(ParticalDef::ID_LANTU_ADVANCE, advance->transform())) {
    shine->BindUI();
  }
}

// Chooses one of the bar's states. Near the end means that stars are still missing for the last
// level and less than five days remain; 4 days are 345600 seconds, below the limit of 432000, and
// a negative remainder after the end counts too. When it is not near the end and the last bought
// reward is claimed, the bar is hidden and `go_nextreward` cleared, so that scrolling updates
// nothing.
void LantuRewardLogic::UpdateBottom() {
  const auto rows = SuitRows();
  if (rows.empty()) return;
  const auto& info = _model->lantu_info;
  const Ref<entity::LantuVisionBase>& last = rows.back();
  const bool near_end =
      info->vision->star < last->star_num && info->end_time - TimeUtils::GetServerTimeSec() < kNearEndSeconds;
  const bool all_advanced = info->vision->vision_reward_level >= last->level;
  if (!near_end && all_advanced) {
    SetActive("bottom", false);
    go_nextreward = nullptr;
    return;
  }
  SetActive("bottom/state1", near_end && !all_advanced);
  SetActive("bottom/state2", near_end && all_advanced);
  SetActive("bottom/state3", !near_end);
  if (near_end && all_advanced) return;
  go_nextreward = FindChild(near_end ? "bottom/state1/tips_info" : "bottom/state3/tips_info");
  UpdateNextReward();
}

void LantuRewardLogic::OnScrollStop(const std::string& id) {
  if (id == "scroll_rect") UpdateNextReward();
}

void LantuRewardLogic::UpdateNextReward() {
  if (!go_nextreward || !_model->lantu_info) return;
  const Weak<List> list = FindChild<List>(kList);
  // Measured once and kept. While the list has no first item the height stays 0, and the next call
  // tries again.
  if (item_height == 0) {
    content_height = HeightOf(FindChild("content/scroll_rect"));
    const auto layout = list->layoutGroup();
    padding_top = layout ? static_cast<float>(layout->padding().top) : 0;
    item_height = HeightOf(list->GetFirstItem());
  }
  const float y = FindChild("scroll_rect/content")->rectTransform()->AnchoredPosition().y;
  // The number of the row that the lower edge of the view cuts. Scrolled by 300 in a view of 600,
  // with padding 20 and rows of 100, it is 880 / 100, rounded up to 9. An unmeasured row height
  // gives 0 instead of a division by zero.
  const int32_t edge =
      item_height > 0 ? static_cast<int32_t>(std::ceil((y + content_height - padding_top) / item_height)) : 0;
  const int32_t target = std::max<int32_t>(edge, _model->lantu_info->vision->vision_reward_level);
  const auto rows = SuitRows();
  // The first row marked for preview at or past both the visible edge and the claimed level; past
  // the last such row, the last one stays on show.
  Ref<entity::LantuVisionBase> preview =
      rows.Find([&](const auto& row) { return row->is_show == 1 && row->level >= target; });
  if (!preview) {
    const auto shown = rows.Where([](const auto& row) { return row->is_show == 1; });
    if (shown.empty()) return;
    preview = shown.back();
  }
  mygui_ext::SetText(go_nextreward, "wish_star/number", preview->star_num);
  if (const Ref<entity::EquipItem> item = FirstItem(preview->vision_rewards)) {
    TollgateUtils::UpdateEquipItemV2(mygui_ext::FindChild(go_nextreward, "advance_item"), item);
  }
}

Routine LantuRewardLogic::_UpdateBar(bool is_show) {
  const Weak<LantuRewardLogic> self(this);
  // Set before the first yield, so that the early return below also marks the task as ended. The
  // weak reference keeps the action from touching a tab that is gone.
  Task::SetLeave([self] {
    if (self) self->taskend = true;
  });
  co_yield 0;
  // Read after the yield, since the season may have been cleared or replaced in the meantime.
  const auto& info = _model->lantu_info;
  const auto rows = SuitRows();
  if (!info || rows.empty()) co_return;
  const float h0 = HeightOf(FindChild("content/title_left"));
  const Weak<List> list = FindChild<List>(kList);
  const float hl = HeightOf(list->sceneObject());
  const float hr = HeightOf(list->GetFirstItem());
  const Weak<SceneObject> bar = FindChild("scroll_rect/content/progress_bar");
  const Weak<RectTransform> bar_rect = bar->rectTransform();
  bar_rect->SetSize({bar_rect->Size().x, hl});
  const Weak<RectTransform> fill = mygui_ext::FindChild(bar, "img")->rectTransform();
  const float star = static_cast<float>(info->vision->star);
  // Counts the levels strictly below the player's stars, so the next row's threshold is at or
  // above them and `high - low` below cannot be zero with ascending rows.
  const int k = rows.Where([&](const auto& row) { return row->star_num < info->vision->star; }).size();
  float height = hl;
  if (k == 0) {
    const float first = static_cast<float>(rows[0]->star_num);
    height = h0 + hr * 0.5F * (first == 0 ? 0 : star / first);
  } else if (k < rows.size()) {
    const float low = static_cast<float>(rows[k - 1]->star_num);
    const float high = static_cast<float>(rows[k]->star_num);
    // The fill reaches a row's middle when its stars are met, and runs evenly between two middles.
    // With thresholds 100, 200 and 300, 250 stars and rows 100 high, k is 2 and the height is h0 +
    // 50 + 100 + 50, halfway from the second middle to the third. Stars beyond the last threshold
    // keep the full list height.
    height = h0 + hr * 0.5F + hr * static_cast<float>(k - 1) + hr * (star - low) / (high - low);
  }
  fill->SetSize({fill->Size().x, height});
  if (is_show) {
    const VisionInfo& vision = *info->vision;
    const int32_t unreached = FirstUnreached(rows);
    const bool bought = Bought();
    const auto claimable = [&](const entity::LantuVisionBase& row, int32_t claimed) {
      return row.level > claimed && (unreached == 0 || row.level < unreached);
    };
    Ref<entity::LantuVisionBase> shown = rows[0];
    // No break: the last claimable row wins, and the first row stands in when there is none. With
    // common rewards claimed to level 2 and level 5 not reached, the list moves to level 4.
    for (const auto& row : rows) {
      if (claimable(*row, vision.reward_level) || (bought && claimable(*row, vision.vision_reward_level))) shown = row;
    }
    targetdata = shown;
    list->MoveToItem(Value(shown), true, true);
  }
}

// The model has already put the new `vision` into the season, so the redraw at the end shows the
// level as claimed.
void LantuRewardLogic::HandleOnRecvStarReward(const Ref<M2C_LANTU_STAR_REWARD>& record) {
  if (record->is_full.value_or(false)) BaseMM::notice->ShowTip(Lang::GetString("lantu_reward_star_full"));
  SharedArray<Ref<entity::EquipItem>> items = SharedArray<Ref<entity::EquipItem>>::Make();
  for (const auto& [equip_id, count] : record->equips) {
    items->push_back(Make<entity::EquipItem>([&](auto& item) {
      item.equip_id = equip_id;
      item.stack_num = count;
    }));
  }
  CommonRewardPanel::ShowPanel({.title = Lang::GetString("lantu_reward_star_title"),
                                .buttonstr = Lang::GetString("lantu_reward_star_btn"),
                                .equiplist = items,
                                .get_status = 2,
                                .showclose = true,
                                .showanim = true});
  UpdateUI(false);
}

// The level to ask for when `row` is tapped, or 0 for nothing to claim. While some level is
// unreached it is the row's own: with 5 unreached and 2 claimed, row 4 gives 4, and rows 2 and 5
// give 0. Once all are reached, a tap on any row asks for the last level, unless that one is
// claimed.
int32_t LantuRewardLogic::ClaimLevel(const entity::LantuVisionBase& row, int32_t claimed) const {
  const auto rows = SuitRows();
  if (rows.empty()) return 0;
  const int32_t unreached = FirstUnreached(rows);
  const int32_t last = rows.back()->level;
  if (unreached == 0) return claimed != last ? last : 0;
  return claimed < row.level && row.level < unreached ? row.level : 0;
}

std::string LantuRewardLogic::StarTip(const entity::LantuVisionBase& row) const {
  const VisionInfo& vision = *_model->lantu_info->vision;
  const auto rows = SuitRows();
  // The counterpart of `FirstUnreached`: an equal star count reaches the level here as well.
  const auto reached_rows = rows.Where([&](const auto& r) { return r->star_num <= vision.star; });
  const int32_t reached = reached_rows.empty() ? 0 : reached_rows.back()->level;
  // An entry that is no pair, or names an item the tables lack, is logged and left out of the text.
  std::string rewards;
  const auto append = [&](const ValueList& list, std::string_view line) {
    if (!list) return;
    for (const Value& entry : *list) {
      if (!ItemUtils::IsItemPair(entry)) {
        Log::LogError("season reward \"{0}\" is no pair of item and count", entry.ToString());
        continue;
      }
      if (const Ref<entity::EquipBase> item = DB::EquipBaseDic[entry[0].To<int32_t>()]) {
        rewards += Format(line, item->title, entry[1].To<int32_t>());
      }
    }
  };
  append(row.common_rewards, "{0} x {1}\n");
  append(row.vision_rewards, "<color=#96dbff>{0} x {1}*</color>\n");
  // Tested first, so a level claimed on the bought track gets the plain text without rewards. For
  // the others the missing stars are named if the level is not reached: at 250 stars a level of
  // 300 lacks 50. The condition is added to both while the track is not bought.
  if (row.level <= vision.vision_reward_level) return Lang::GetString("lantu_reward_star_tip1");
  const std::string cond = vision.is_vision_buy.value_or(0) == 1 ? "" : Lang::GetString("lantu_reward_star_cond");
  if (row.level > reached) return Lang::GetString("lantu_reward_star_tip3", row.star_num - vision.star, rewards) + cond;
  return Lang::GetString("lantu_reward_star_tip2", rewards) + cond;
}

void LantuRewardLogic::ShowStarTip() {
  if (TooSoon()) return;
  if (const auto row = SenderData<entity::LantuVisionBase>()) {
    CommonTipPanel2::ShowTipLeft(StarTip(*row), _cur_sender->sceneObject());
  }
}

void LantuRewardLogic::TapNormalReward() {
  if (TooSoon()) return;
  const Ref<entity::LantuVisionBase> row = SenderData<entity::LantuVisionBase>();
  if (!row) return;
  // The level sent can differ from the row tapped, as `ClaimLevel` may answer with the last one.
  // With nothing to claim, the tap shows the item instead.
  if (const int32_t level = ClaimLevel(*row, _model->lantu_info->vision->reward_level)) {
    _model->SendC2M_LANTU_STAR_REWARD(level, false);
  } else if (const Ref<entity::EquipItem> item = FirstItem(row->common_rewards)) {
    PluginMM::package->ShowTip(item->equip_id);
  }
}

void LantuRewardLogic::TapAdvanceReward() {
  if (TooSoon()) return;
  const Ref<entity::LantuVisionBase> row = SenderData<entity::LantuVisionBase>();
  // The bottom bar's preview has an `advance_item` too, but gets no row in `UpdateNextReward`;
  // such a press falls back to the item's own data.
  if (!row) {
    if (const Ref<entity::EquipItem> item = SenderData<entity::EquipItem>()) PluginMM::package->ShowTip(item->equip_id);
    return;
  }
  const int32_t level = ClaimLevel(*row, _model->lantu_info->vision->vision_reward_level);
  // A reached level on a track not yet bought sends no request and only shows the item's tip.
  if (level && Bought()) {
    _model->SendC2M_LANTU_STAR_REWARD(level, true);
  } else if (const Ref<entity::EquipItem> item = FirstItem(row->vision_rewards)) {
    PluginMM::package->ShowTip(item->equip_id);
  }
}

}  // namespace dravik
