/*
 * Fills two pages, one from the server's achievement list and one from the campaign's stage table,
 * and turns taps on their rows into claims or jumps. Showing the page asks the server for a fresh
 * list; the reply lands in the model, whose event brings control back to redraw the selected tab.
 * Each row carries its entry as data, and a tap goes to the handler that the constructor
 * registered for that data's type. On the normal page a claim's reply rebinds the rows in their
 * present order, while a tab change or a list event sorts the model's own array again and scrolls
 * to the top.
 */
#include "features/task/achieve/chengjiu_logic.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/task.h"
#include "data/defs/task_defs.h"
#include "data/entity/activities/task.h"
#include "data/entity/equip.h"
#include "data/entity/tollgate.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/task/achieve/achieve_messages.h"
#include "features/task/achieve/chengjiu_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/common/partical_def.h"
#include "ui/widgets/controls/toggle.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"

namespace dravik {

using namespace PackNormalAchieve;
using NormalAchieveDefs::STATUS_HAS_AWARD;
using NormalAchieveDefs::STATUS_NOI_AWARD;
using NormalAchieveDefs::STATUS_NOI_FINISH;

namespace {

// Serves both as the id to select and as the scene object name that `NormalSelected` compares, so
// the tab's object must carry this name.
constexpr std::string_view kNormalTab = "normal";

/// By its key: a walk of the rows for each entry made a long list's bind grow with the square of its length.
const Ref<entity::NormalAchieve>& RowOf(int32_t id) { return DB::NormalAchieveMap.Find(id); }

/// The stages whose achievement the player holds; null until the campaign's progress has come.
const Repeated<int32_t>* Reached() {
  // The pointer leads into the campaign model's own record, so use it at once and do not keep it
  // across messages.
  const auto& info = PluginMM::tollgate->model->tollgote_info;
  return info && info->achieves ? &info->achieves : nullptr;
}

// False as well while the progress has not come, and for a stage whose row names no achievement.
bool IsReached(const entity::TollgateBase& stage) {
  const Repeated<int32_t>* reached = Reached();
  return reached && (*reached)->Contains(stage.id) && stage.achieve_id > 0;
}

}  // namespace

// Each test decides only when the two sides differ, so the order stays strict, as a sort needs.
// With entry 2 finished, 4 in progress and 9 claimable, the result is 9, 4, 2: 9 wins the first
// test against both, and 4 precedes 2 because `b_done` is true for 2. Equal groups fall through to
// the id.
bool ChengjiuLogic::compAchieve(const Ref<AchieveDetail>& a, const Ref<AchieveDetail>& b) {
  const bool a_ready = a->status == STATUS_NOI_AWARD;
  const bool b_ready = b->status == STATUS_NOI_AWARD;
  if (a_ready != b_ready) return a_ready;
  const bool a_done = a->status == STATUS_HAS_AWARD;
  const bool b_done = b->status == STATUS_HAS_AWARD;
  if (a_done != b_done) return b_done;
  return a->id < b->id;
}

ChengjiuLogic::ChengjiuLogic() {
  // The model raises this for a whole list and for a single entry's progress, so either one
  // redraws the selected tab. A claim has its own handler, which leaves the order alone.
  RefreshOn(PluginMM::chengjiu->model->RecvAchieveNormal);
  RefreshOn(PluginMM::chengjiu->model->RecvReward, &ChengjiuLogic::UpdateNormalReward);
  // A reward inside a row opens its tip before the row takes the tap.
  ClickOnData<entity::EquipBase>([](const Ref<entity::EquipBase>& reward) { PluginMM::package->ShowTip(reward); });
  ClickOnData<ItemBoxInfo>(&ItemUtils::ShowTipOfBox);
  ClickOnData<AchieveDetail>({this, [this](const Ref<AchieveDetail>& entry) { ClickNormal(*entry); }});
  ClickOnData<entity::TollgateBase>({this, [this](const Ref<entity::TollgateBase>& stage) { ClickTollgate(*stage); }});
}

void ChengjiuLogic::OnInit() {
  _tapbar = FindChild<ToggleGroup>("tap_bar");
  _normalachieve = FindChild("ViewStack/normal");
  _tollgateachieve = FindChild("ViewStack/stage");
  _model = PluginMM::chengjiu->model;
}

// The page opens on the normal tab.
void ChengjiuLogic::OnInitComp(const std::string& id) {
  if (id != "tap_bar") return;
  const Weak<ToggleGroup> tabs = FindChild<ToggleGroup>("tap_bar");
  // A tab that is already selected is left as it is.
  if (!tabs->GetSelectedItem()) tabs->SelectItemById(kNormalTab);
}

// The reply returns through the model's `RecvAchieveNormal` and ends in `OnRefresh`; until then
// the page can show what the model already holds.
void ChengjiuLogic::OnShow() { _model->SendC2M_NORMAL_ACHIEVE_MAIN(); }

// With no tab bar or no selection this is false, which the callers treat as the stage page.
bool ChengjiuLogic::NormalSelected() const {
  const Weak<Toggle> selected = _tapbar ? _tapbar->GetSelectedItem() : nullptr;
  return selected && selected->sceneObject()->name == kNormalTab;
}

void ChengjiuLogic::ShowPages() {
  const bool normal = NormalSelected();
  _normalachieve->SetActive(normal);
  _tollgateachieve->SetActive(!normal);
}

void ChengjiuLogic::OnChange(const std::string& id) {
  if (id != "tap_bar") return;
  // The page is made active before its list is filled and scrolled.
  ShowPages();
  if (NormalSelected()) {
    UpdateNormalAchieve();
  } else {
    UpdateTollgateAchieve();
  }
}

void ChengjiuLogic::OnRefresh() {
  const auto& list = _model->_ACHIEVE_NORMAL;
  // The stage tab waits for a non-empty achievement list here too, although its rows come from the
  // table; `OnChange` fills it without that condition.
  if (!list || list->datas.empty()) return;
  if (NormalSelected()) {
    UpdateNormalAchieve();
  } else {
    UpdateTollgateAchieve();
  }
}

void ChengjiuLogic::UpdateNormalAchieve() {
  if (!_model->_ACHIEVE_NORMAL) return;
  // Sorts the array that the model holds, not a copy, so the order persists for later binds and
  // `BindNormal` can rely on it.
  _model->_ACHIEVE_NORMAL->datas->Sort(&ChengjiuLogic::compAchieve);
  BindNormal();
  mygui_ext::FindChild<List>(_normalachieve, "scroll_rect_normal/content")->MoveToFirst(false);
}

void ChengjiuLogic::BindNormal() {
  // The filter drops entries that the table does not know, which is why `OnInitNormal` can use its
  // row without a null check.
  const auto shown =
      _model->_ACHIEVE_NORMAL->datas->Where([](const auto& entry) { return RowOf(entry->id) != nullptr; });
  mygui_ext::FindChild<List>(_normalachieve, "scroll_rect_normal/content")
      ->UpdateItems(shown, {this, &ChengjiuLogic::OnInitNormal});
}

void ChengjiuLogic::OnInitNormal(Weak<SceneObject> item, Ref<AchieveDetail> entry) {
  const Ref<entity::NormalAchieve> row = RowOf(entry->id);
  // The data's type selects the tap handler: the row leads to `ClickNormal`, and the item box set
  // below leads to the reward's tip.
  mygui_ext::SetData(item, Value(entry));
  item->name = Format("achieve_normal{0}", entry->id);
  mygui_ext::SetRawImage(item, "starbox", row->icon);
  mygui_ext::SetText(item, "starbox/Text",
                     Format("{0}/{1}", LangUtils::GetNumStr(entry->value), LangUtils::GetNumStr(entry->target)));
  mygui_ext::SetText(item, "title", row->title);
  mygui_ext::SetText(item, "addtext", row->desc);
  const Weak<SceneObject> box = mygui_ext::FindChild(item, "itembox");
  if (row->rewards && !row->rewards->empty()) {
    // Just the first reward is drawn. A pair such as [1001, 5] gives the item row 1001 and the
    // count 5; anything that is no such pair is logged and the rest of the row is still drawn.
    const Value& first = (*row->rewards)[0];
    if (!ItemUtils::IsItemPair(first)) {
      Log::LogError("achievement {0}: the reward {1} is no item and count", entry->id, first.ToString());
    } else {
      const auto info = New<ItemBoxInfo>();
      info->baseinfo = DB::EquipBaseDic[first[0].To<int32_t>()];
      info->num = first[1].To<int64_t>();
      ItemUtils::UpdateItemBoxBase(box, info);
      mygui_ext::SetData(box, Value(info));
    }
  }
  mygui_ext::SetActive(item, "got", entry->status == STATUS_HAS_AWARD);
  const Weak<SceneObject> star = mygui_ext::FindChild(item, "starbox");
  // Binding runs again on a claim or a refresh, so the old glow goes first; otherwise a claimed
  // entry would keep its glow and a claimable one would gather several.
  BaseMM::partical->ClearEffect(star->transform());
  if (entry->status == STATUS_NOI_AWARD) {
    if (const Weak<ParticalInstance> glow =
            BaseMM::partical->PlayLoopEffect(ParticalDef::ID_CHENGJIU, star->transform())) {
      glow->BindUI();
    }
  }
}

// The model has already patched the entry when this runs. Rebinding without the sort keeps the
// claimed row in its place, now showing the next stage or the finished mark; the next full update
// moves it to its group.
void ChengjiuLogic::UpdateNormalReward(const Ref<M2C_NORMAL_ACHIEVE_REWARD>& reply) {
  BaseMM::notice->ShowTip(Lang::GetString("chengjiu_get_reward"));
  if (NormalSelected()) BindNormal();
}

void ChengjiuLogic::UpdateTollgateAchieve() {
  const Weak<List> list = mygui_ext::FindChild<List>(_tollgateachieve, "scroll_rect_stage/content");
  const auto& stages = _model->GetAchieveTollgateList();
  list->UpdateItems(stages, {this, &ChengjiuLogic::OnInitTollgate});
  const Repeated<int32_t>* reached = Reached();
  if (!reached) return;
  // The stages are in id order, so this is the lowest one not yet reached. With stages 3, 8 and 12
  // and 3 reached, the list moves to 8; with all of them reached it is not moved.
  const Ref<entity::TollgateBase> first =
      stages.Find([&](const auto& stage) { return !(*reached)->Contains(stage->id); });
  if (first) list->MoveToItem(Value(first), true, false);
}

void ChengjiuLogic::OnInitTollgate(Weak<SceneObject> item, Ref<entity::TollgateBase> stage) {
  mygui_ext::SetData(item, Value(stage));
  item->name = Format("achieve_tollgate{0}", stage->id);
  const Ref<entity::TollgateChapterBase> chapter =
      DB::TollgateChapterBaseList.Find([&](const auto& row) { return row->id == stage->chapter_id; });
  if (chapter) {
    mygui_ext::SetText(item, "title", Format("{0} {1}", chapter->title, stage->title));
  } else {
    Log::LogError("id {0} chapter not exist", stage->id);
  }
  // The table's look-up logs a missing row; the stage is drawn without its achievement's words.
  const Ref<entity::TollgateAchieve> achieve = DB::TollgateAchieveMap[stage->achieve_id];
  mygui_ext::SetText(item, "chengjiu_desc", achieve ? achieve->title : "");
  mygui_ext::SetActive(item, "icon_get", IsReached(*stage));
  if (stage->achieve_rewards && !stage->achieve_rewards->empty()) {
    const Value& first = (*stage->achieve_rewards)[0];
    if (!ItemUtils::IsItemPair(first)) {
      Log::LogError("tollgate {0}: the achievement reward {1} is no item and count", stage->id, first.ToString());
      // The reward is the last thing drawn, so leaving here costs the row nothing else.
      return;
    }
    const Ref<entity::EquipBase> reward = DB::EquipBaseDic[first[0].To<int32_t>()];
    // The count is written even if the item has no row; the picture and the tip's data need the
    // row.
    mygui_ext::SetText(item, "number", first[1].To<int32_t>());
    if (reward) {
      mygui_ext::SetRawImage(item, "reward", ToText(reward->pic_id));
      mygui_ext::SetData(mygui_ext::FindChild(item, "reward"), Value(reward));
    }
  }
}

void ChengjiuLogic::ClickNormal(const AchieveDetail& entry) {
  const Ref<entity::NormalAchieve> row = RowOf(entry.id);
  // This gate comes before the status, so a claim also needs the entry's feature to be open.
  if (!row || !PluginMM::funopen->IsFuncOpenAndTip(row->open_func_id)) return;
  if (entry.status == STATUS_NOI_AWARD) {
    _model->SendC2M_NORMAL_ACHIEVE_REWARD(entry.id);
  } else if (entry.status == STATUS_NOI_FINISH && row->open_func_id != 0) {
    // The number is copied because the answer comes after this method has returned. A finished
    // entry, or an unfinished one with feature 0, reaches neither branch and its tap does nothing
    // more.
    const int32_t func = row->open_func_id;
    CommonMessagePanel::ShowYesNo("", Lang::GetString("chengjiu_goto_func"),
                                  {this, [func] { PluginMM::funopen->GotoFunction(func, 0); }});
  }
}

void ChengjiuLogic::ClickTollgate(const entity::TollgateBase& stage) {
  // A stage whose achievement is held has nothing left to go back for.
  if (IsReached(stage)) return;
  const int32_t current = PluginMM::tollgate->model->curInfo.cur_tollgate_id;
  // Past the last stage every stage is behind the player.
  if (current >= 0 && stage.id > current) return;
  const int32_t stage_id = stage.id;
  CommonMessagePanel::ShowYesNo("", Lang::GetString("chengjiu_goto_tollgate", stage.title),
                                {this, [stage_id] { TollgateMapPanel::ClickTollgate(stage_id); }});
}

}  // namespace dravik
