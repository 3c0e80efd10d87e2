/*
 * Draws the friend tab in one of two views, for an invited player or for an inviter, with the gold
 * bag's block added when there is one. Everything is redrawn from the model's stored state
 * whenever its update event fires. The buttons only send requests, so a claim shows once new state
 * has arrived. The `update` methods read that state without a null check and rely on `OnRefresh`
 * having made it.
 */
#include "features/friend/invite_friend_logic.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/role.h"
#include "data/entity/character.h"
#include "data/entity/mode.h"
#include "data/entity/role.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/friend/friend_control.h"
#include "features/friend/friend_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/shop/charge/charge_control.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/time/countdown.h"
#include "ui/common/tip/common_tips.h"
#include "ui/framework/rect_ext.h"
#include "ui/text/rich/rich_text_parser.h"
#include "ui/text/text.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackFriend;

constexpr int32_t kClaimableEffect = 404295;
/// The friends that the texts promise a reward for, at most.
constexpr int32_t kMostRewardedFriends = 10;
constexpr std::string_view kRewardRow = "invite_reward_item";

int32_t InviterLevel() { return PluginMM::character->model->Character->level; }

ChargeModel& Charge() { return *PluginMM::charge->model; }

void FillBox(Weak<SceneObject> box, Ref<ItemBoxInfo> info) {
  mygui_ext::SetData(box, info);
  ItemUtils::UpdateItemBoxBase(box, info);
}

void FillBoxNoBorder(Weak<SceneObject> box, Ref<ItemBoxInfo> info) {
  mygui_ext::SetData(box, info);
  ItemUtils::UpdateItemBoxBaseNoBorder(box, info);
}

/// One box per item, each carrying its `ItemBoxInfo` for the tap.
void FillItems(const Weak<SceneObject>& parent, const ValueList& items, bool border) {
  const Weak<List> list = mygui_ext::FindChild<List>(parent, "reward_list");
  // Emptied first, so no box of an earlier fill is left behind.
  list->RemoveAllItems();
  list->UpdateItems(ItemUtils::GetItemList(items), Unowned(border ? &FillBox : &FillBoxNoBorder));
}

}  // namespace

// Handlers registered by data type serve objects created later, such as the goal rows and their
// item boxes, by what each object holds.
InviteFriendLogic::InviteFriendLogic() : m_model(PluginMM::friend_->model) {
  RefreshOn(m_model->OnInviteFriendDataUpdate);
  ClickOn("btn_get", [] { PluginMM::friend_->model->SendGetBeInviteAward(); });
  ClickOn("btn_invite", [] { FriendUtils::GotoInvite(); });
  ClickOn("btn_get_goldbag", [] { Charge().SendGetGoldBagReward(); });
  // A reward inside a goal's row opens its tip; the row itself claims the goal.
  ClickOnData<ItemBoxInfo>(&ItemUtils::ShowTipOfBox);
  ClickOnData<entity::FriendInvite>(
      [](const Ref<entity::FriendInvite>& row) { PluginMM::friend_->model->SendGetReward(row->id); });
}

// The numbering runs against the reading order: "state2" is the inviter's view and "state1" the
// invited player's.
void InviteFriendLogic::OnInit() {
  m_invitego = FindChild("state2");
  m_beinvitego = FindChild("state1");
  m_moshiGo = FindChild("moshi_info");
}

void InviteFriendLogic::OnRefresh() {
  m_beinviteconf = m_model->InviteConf();
  // Before the first state nothing is touched; the update event brings the refresh that draws the
  // tab.
  if (!m_model->friend_inviteinfo) return;
  const M2C_GET_FRIEND_INVITE& info = *m_model->friend_inviteinfo;
  mygui_ext::SetActive(m_invitego, false);
  mygui_ext::SetActive(m_beinvitego, false);
  // A player at level 6 gets the invited view whether invited or not. At level 20 it still shows
  // while an invited player's gift is unclaimed, so that the gift can be taken; once
  // `be_invite_award` is 1 the inviter's view replaces it.
  if (InviterLevel() < FriendModel::kInviteLevel || (info.be_invite == 1 && info.be_invite_award == 0)) {
    mygui_ext::SetActive(m_beinvitego, true);
    updateBeInvite();
  } else {
    mygui_ext::SetActive(m_invitego, true);
    // The invited player's claim has no place beside the inviter's rewards.
    SetActive("btn_get", false);
    updateInvite();
  }
  mygui_ext::SetActive(m_moshiGo, false);
  // `updateGoldBagItem` reads the bag's record directly, so this check has to come before it.
  if (Charge().HaveGoldBag()) {
    mygui_ext::SetActive(m_moshiGo, true);
    updateGoldBagItem();
    StartTask("goldbag_day", Countdown::RunDaily(mygui_ext::FindChild(m_moshiGo, "timeout/Text")));
  }
}

void InviteFriendLogic::updateBeInvite() {
  const M2C_GET_FRIEND_INVITE& info = *m_model->friend_inviteinfo;
  mygui_ext::SetText(m_beinvitego, "top/info/Text", Lang::GetString(info.be_invite != 0 ? "share_tip9" : "share_tip8"));
  // Hidden ahead of the early return below, so a player without a gift never sees the button; the
  // full path turns it on again.
  SetActive("btn_get", false);
  const Weak<SceneObject> reward = mygui_ext::FindChild(m_beinvitego, "reward");
  // Without the gift's row in the configuration there is no gift to show.
  if (info.be_invite == 0 || !m_beinviteconf) {
    mygui_ext::SetText(m_beinvitego, "info/title", Lang::GetString("share_tip11", FriendModel::kInviteLevel));
    mygui_ext::SetActive(reward, false);
    return;
  }
  const entity::OneInfoBase& conf = *m_beinviteconf;
  mygui_ext::SetActive(reward, true);
  // The nickname is text chosen by another player, so it is escaped to keep its characters from
  // being read as rich text markup. A missing one becomes empty.
  mygui_ext::SetText(m_beinvitego, "info/title",
                     Lang::GetString("share_tip10", RichTextParser::Escape(info.be_invite_nick.value_or("")),
                                     conf.value, kMostRewardedFriends));
  mygui_ext::SetText(reward, "title", Lang::GetString("share_tip12", conf.value));
  FillItems(reward, conf.values, false);
  SetActive("btn_get", true);
  // The claimed label is reached only below `kInviteLevel`, since from that level on a claimed
  // gift leads to the inviter's view.
  SetText("btn_get/Text", Lang::GetString(info.be_invite_award == 1 ? "share_tip14" : "share_tip13"));
  rect_ext::SetButtonGray(FindChild("btn_get"), info.be_invite_award == 1 || InviterLevel() < conf.value);
}

void InviteFriendLogic::updateInvite() {
  const M2C_GET_FRIEND_INVITE& info = *m_model->friend_inviteinfo;
  mygui_ext::SetText(m_invitego, "linebox2/Text", Lang::GetString("share_tip5", info.friend_nums));
  mygui_ext::SetText(m_invitego, "linebox3", Lang::GetString("share_tip6", kMostRewardedFriends));
  // The rows come from the table and not from the server's award list, so goals that the server
  // has no entry for are listed too.
  mygui_ext::FindChild<List>(m_invitego, "rewardlist/list")
      ->UpdateItems(DB::FriendInviteList, {this, &InviteFriendLogic::updateRewardItem});
}

// Runs for each goal on every refresh, so it sets both the on and the off side of each mark.
void InviteFriendLogic::updateRewardItem(Weak<SceneObject> itemgo, Ref<entity::FriendInvite> info) {
  const M2C_GET_FRIEND_INVITE& state = *m_model->friend_inviteinfo;
  // The goal with id 3 is named "invite_reward_item3".
  itemgo->name = Format("{0}{1}", kRewardRow, info->id);
  mygui_ext::SetData(itemgo, info);
  mygui_ext::SetText(itemgo, "addtext", Lang::GetString("share_tip7", info->friend_nums));
  const Ref<AwardList> award =
      state.award_list
          ? state.award_list->Find([&](const Ref<AwardList>& entry) { return entry->award_id == info->id; })
          : nullptr;
  // A goal without a server entry counts as unclaimed. With 6 friends, a goal of 5 and no entry is
  // claimable; with `is_get` 1 it is marked as got, and a goal of 10 is neither.
  const bool claimed = award && award->is_get == 1;
  mygui_ext::SetActive(itemgo, "got", claimed);
  const bool claimable = !claimed && state.friend_nums >= info->friend_nums;
  mygui_ext::SetInteractable(itemgo, ".", claimable);
  // Cleared before the effect may be played again; otherwise each refresh would add another loop
  // to a claimable row, and a claimed one would keep its own.
  BaseMM::partical->ClearEffect(itemgo->transform());
  if (claimable) {
    // The effect may be missing, so it is bound to the UI only when one was returned.
    if (const Weak<ParticalInstance> effect = BaseMM::partical->PlayLoopEffect(kClaimableEffect, itemgo->transform()))
      effect->BindUI();
  }
  FillItems(itemgo, info->awards, true);
}

void InviteFriendLogic::updateGoldBagItem() {
  const auto& bag = *Charge().goldbaginfo;
  mygui_ext::SetText(m_moshiGo, "Text",
                     Lang::GetString("goldbag_tip8", bag.get_gold, bag.total_gold, Charge().GetLeftDay()));
  const Weak<SceneObject> button = mygui_ext::FindChild(m_moshiGo, "btn_get_goldbag");
  mygui_ext::SetText(button, "Text", Lang::GetString("month_card_get"));
  // The label is the same on every day; only the gray state tells that today's share was taken.
  rect_ext::SetButtonGray(button, Charge().todayGetFlag());
}

// Matches by prefix, so ids such as "btn_tips2" open the same tip.
void InviteFriendLogic::OnClick(const std::string& id) {
  if (id.starts_with("btn_tips")) {
    CommonTipPanel::ShowTip(Lang::GetString("share_tip15"), TextAnchor::MiddleCenter);
  }
}

}  // namespace dravik
