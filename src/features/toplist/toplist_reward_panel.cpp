/*
 * Shows the threshold rewards of one board and sends the claims for them. UpdateUI joins the
 * reward table with the awards cached in the toplist model, draws the rows through OnInitItem and
 * picks the row to scroll to. A claim changes nothing here directly: the reply updates the model,
 * whose EventRewardUpdate brings the panel back to UpdateUI. SortID has to be set before a
 * refresh, since the table rows, the cached awards and the event filter all go by it.
 */
#include "features/toplist/toplist_reward_panel.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "data/entity/store/gift.h"
#include "features/bag/item_utils.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/month/month_tip_panels.h"
#include "features/toplist/toplist_control.h"
#include "features/toplist/toplist_messages.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "util/convert/convert_utils.h"

namespace dravik {

using namespace PackToplist;

namespace {

constexpr int32_t kClaimableEffect = 404163;
constexpr int32_t kUnreached = 0;
constexpr int32_t kRewardClaimable = 1;

ToplistModel& RewardBoards() { return *PluginMM::toplist->model; }

}  // namespace

// An award that came without a status counts as unreached.
int32_t ToplistRewardPanel::RewardItem::Status() const { return server_data->status.value_or(kUnreached); }

ToplistRewardPanel::ToplistRewardPanel() : MyPanel2(Dialog("reward_tips")) {
  RefreshOn(RewardBoards().EventRewardUpdate, &ToplistRewardPanel::OnRewardUpdate);
  ClickOn("btn_all_get", &ToplistRewardPanel::FetchAll);
  ClickOnData(&ToplistRewardPanel::Claim);
}

// Each showing builds its rows anew; the board's updates then refill them in place.
void ToplistRewardPanel::OnShow() { _init_item = false; }

void ToplistRewardPanel::OnRefresh() {
  _bottom->SetActive(true);
  mygui_ext::SetText(_title.get(), Lang::GetString("toplist_jiangli"));
  UpdateUI();
}

void ToplistRewardPanel::OnHide() {
  _rewards.clear();
  ClearEffect();
}

void ToplistRewardPanel::ClearEffect() {
  // The effects loop, so they are released explicitly before each redraw and on hiding; otherwise
  // a redraw would lay a second effect over the first.
  for (Weak<ParticalInstance> effect : _effects) BaseMM::partical->ReleaseAndForget(effect);
  _effects.clear();
}

void ToplistRewardPanel::OnRewardUpdate(int32_t sort_id) {
  // The model fires one event for whichever board changed, so updates of other boards are dropped
  // here.
  if (sort_id == SortID) UpdateUI();
}

void ToplistRewardPanel::UpdateUI() {
  ClearEffect();
  _rewards.clear();
  std::map<int32_t, Ref<ToplistAward>> by_cond;
  // Keyed by threshold for the join below. Should two awards share a cond, the later one wins.
  for (const Ref<ToplistAward>& award : RewardBoards().RewardsOf(SortID)) by_cond[award->cond] = award;
  Ref<RewardItem> first_unreached;
  for (const Ref<entity::RewardConf>& row : DB::RewardConfList) {
    if (row->sort_id != SortID) continue;
    const auto item = New<RewardItem>();
    item->base_reward = row;
    const auto found = by_cond.find(row->cond);
    // A threshold without an award gets a stand-alone entry with status 0. It is not put in the
    // model, and having no head_id it draws as reached by nobody.
    item->server_data = found != by_cond.end() ? found->second : Make<ToplistAward>([](auto& a) { a.status = 0; });
    // The fallback of -2 keeps an award without a status from being chosen here, although Status()
    // reads the same award as 0.
    if (!first_unreached && item->server_data->status.value_or(-2) == kUnreached) first_unreached = item;
    _rewards.push_back(item);
  }
  // Cleared before the rows are drawn, because OnInitItem keeps the first claimable row it meets
  // and would otherwise hold on to one from the last draw.
  _next_fecth = nullptr;
  if (_init_item) {
    // Both bounds are needed: the list may hold fewer or more cards than there are rewards now.
    for (int i = 0; i < _rewards.size() && i < _list->ItemCount(); ++i) OnInitItem(_list->GetItem(i), _rewards[i]);
  } else {
    _list->UpdateItems(_rewards, {this, &ToplistRewardPanel::OnInitItem});
    _init_item = true;
  }
  // The first claimable row comes first, then the first unreached one, then the last row. Statuses
  // -1, 1, 0, 1 pick the second row; -1, -1, 0, 0 the third; -1, -1, -1 the third as the last.
  _target = _next_fecth        ? _next_fecth
            : first_unreached  ? first_unreached
            : _rewards.empty() ? nullptr
                               : _rewards.back();
  if (!_target) return;
  if (const Weak<SceneObject> go = _list->FindItemByData(_target)) StartTask("selection", _MoveToSelection(go));
}

void ToplistRewardPanel::OnInitItem(Weak<SceneObject> row, Ref<RewardItem> item) {
  // The row carries its item as data, which lets a tap hand it to Claim and FindItemByData find
  // the row to scroll to.
  mygui_ext::SetData(row, item);
  mygui_ext::SetText(row, "Text", item->base_reward->desc);
  mygui_ext::SetActive(row, "got", item->Status() == ToplistModel::kFetched);
  const auto box = New<ItemBoxInfo>();
  if (!item->base_reward->equips.empty()) {
    // A first reward that is no pair of item and count leaves the box empty; the other rows are drawn all the same.
    const Value& first = item->base_reward->equips[0];
    if (ItemUtils::IsItemPair(first)) {
      box->baseinfo = DB::EquipBaseDic[ConvertUtils::ToInt(first[0].ToString())];
      box->num = ConvertUtils::ToInt(first[1].ToString());
    } else {
      Log::LogError(Format("reward {0}: its first reward \"{1}\" is no pair of item and count", item->base_reward->id,
                           first.ToString()));
    }
  }
  const Weak<SceneObject> itembox = mygui_ext::FindChild(row, "itembox");
  ItemUtils::UpdateItemBoxBase(itembox, box);
  if (item->Status() == kRewardClaimable) {
    if (!_next_fecth) _next_fecth = item;
    if (const Weak<ParticalInstance> effect =
            BaseMM::partical->PlayLoopEffect(kClaimableEffect, itembox->transform())) {
      effect->BindUI();
      _effects.push_back(effect);
    }
  }
  const Ref<ToplistAward>& named = item->server_data;
  const bool someone = named->head_id.has_value();
  mygui_ext::SetActive(row, "icon_unkown", !someone);
  mygui_ext::SetActive(row, "head_box/img", someone);
  if (someone) mygui_ext::SetRawImage(row, "head_box/img", AtlasNameUtils::GetRoleHeadPic(*named->head_id));
  mygui_ext::SetText(row, "player_name", someone ? std::string(named->ch_nick) : std::string());
}

Routine ToplistRewardPanel::_MoveToSelection(Weak<SceneObject> go) {
  // Yields once before scrolling. The row may be gone by the time the task resumes, so the weak
  // handle is tested again.
  co_yield 0;
  if (go) _scroll->MoveToTarget(go, true, true, MoveToType::Default);
}

void ToplistRewardPanel::Claim(const Ref<RewardItem>& item) {
  // Taps on unreached or fetched rows send nothing.
  if (item->Status() == kRewardClaimable) RewardBoards().FetchReward(SortID, item->base_reward->cond);
}

void ToplistRewardPanel::FetchAll() {
  // Claiming all at once needs a valid plus card. Without one the player is asked, and a yes opens
  // MonthTip2Panel instead of sending a claim.
  if (PluginMM::charge->model->isPlusCardValid()) return RewardBoards().FetchRewardAll(SortID);
  CommonMessagePanel::ShowYesNo("", Lang::GetString("toplist_yj_tips"), [] { ShowNew<MonthTip2Panel>(); });
}

}  // namespace dravik
