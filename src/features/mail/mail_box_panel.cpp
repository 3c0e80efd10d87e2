/*
 * Shows the mailbox window, with one tab for mails and notices and one for friend invitations. The
 * mail list draws the model's joint rows, sorts them in place and refreshes when the model reports
 * a change. Opening a row marks it read, redraws its icon and hands its text to the content window
 * with either a claim or a delete action. Those actions only send requests; the rows change when
 * the server's answer comes back through the model. Read flags of notices reach the settings when
 * the list hides.
 */
#include "features/mail/mail_box_panel.h"

#include "core/config/builder_config.h"
#include "core/module/plugin_mm.h"
#include "core/time/time_formatter.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/friend/friend_control.h"
#include "features/friend/invite_friend_logic.h"
#include "features/mail/mail_content_panel.h"
#include "features/main_ui/bars/bottom_logic.h"
#include "resource/lang/lang.h"
#include "startup/sdk/default_sdk.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"
#include "util/collections/list_utils.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackReward;

constexpr int32_t kLastVersionWithoutInvite = 345235542;

MailBoxControl& Mailbox() { return *PluginMM::mailbox; }

/// The pin's weight; an expired pin is cleared in the record itself.
uint32_t PinWeight(const MailEntity& entity) {
  if (!entity.notice || !entity.notice->background_id) return 0;
  RewardNotice& notice = *entity.notice;
  // A missing topping_time counts as 0 and so as expired. The record is shared, so clearing it
  // also takes away the row's pinned background, and a notice that had background 2 may then count
  // as claimable.
  if (static_cast<int64_t>(notice.topping_time.value_or(0)) < TimeUtils::GetServerTimeSec()) {
    notice.background_id = 0U;
    return 0;
  }
  return *notice.background_id;
}

// Relies on every row having either a reward or a notice; a row with neither would dereference
// null here, in IsRead and in TimestampOf.
bool ClaimWaits(const MailEntity& entity) {
  return entity.reward ? MailBoxControl::HasRewardReward(*entity.reward)
                       : MailBoxControl::HasRewardNotice(*entity.notice);
}

bool IsRead(const MailEntity& entity) {
  return entity.reward ? Mailbox().IsMailRead(static_cast<int32_t>(entity.reward->id))
                       : Mailbox().IsNoticeRead(static_cast<int32_t>(entity.notice->id));
}

uint32_t TimestampOf(const MailEntity& entity) {
  return entity.reward ? entity.reward->timestamp : entity.notice->timestamp;
}

/// Copies of the attachment's items, or null without any.
SharedArray<Ref<entity::RewardEquipItem>> ItemsOf(const Ref<RewardContent>& incomes) {
  // Null means there is no item list at all, while an empty list comes back empty; callers have to
  // test for both.
  if (!incomes || !incomes->equips) return nullptr;
  auto items = SharedArray<Ref<entity::RewardEquipItem>>::Make();
  for (const auto& equip : *incomes->equips) {
    items->push_back(Make<entity::RewardEquipItem>([&](auto& item) {
      item.equip_id = static_cast<int32_t>(equip->equip_id);
      item.num = static_cast<int32_t>(equip->num);
    }));
  }
  return items;
}

// With is_json at 1 the text holds translations and the player's language is picked from it, or an
// empty string when none is found. Any other value leaves the text as it is.
std::string ServerText(const RewardNotice& notice, const std::string& text) {
  if (notice.is_json.value_or(0) != 1) return text;
  return LangUtils::GetServerLangStr(text).value_or("");
}

// Always gives four entries, so each keeps its position: with only var1 and var3 set, the result
// is [var1, "", var3, ""]. Missing incomes give four empty strings.
SharedArray<std::string> VarsOf(const Reward& reward) {
  auto vars = SharedArray<std::string>::Make();
  const auto& in = reward.incomes;
  for (const auto var : {&RewardContent::var1, &RewardContent::var2, &RewardContent::var3, &RewardContent::var4})
    vars->push_back(in ? ((*in).*var).value_or("") : "");
  return vars;
}

}  // namespace

MailBoxPanel::MailBoxPanel() : MyPanel2(Dialog("mailbox_panel", {.closes_on = {CompId::OUTSIDE}})) {
  _mail_logic = AddChild<MailListLogic>("content/reward");
  _friend_logic = AddChild<InviteFriendLogic>("content/friend");
}

void MailBoxPanel::OnInitComp(const std::string& id) {
  if (id != "tap_list") return;
  // Selects the tab that ShowFriendPanel may have chosen before the window was built.
  FindChild<ToggleGroup>("tap_list")->SelectItemById(selectID);
  // On the supported SDK, builds up to this version hide the friend tab outright; otherwise the
  // feature's open state decides.
  if (DefaultSdk::IsSupported() && BuilderConfig::vercode <= kLastVersionWithoutInvite)
    SetActive("tap_list/friend", false);
  else SetFuncOpen("tap_list/friend", OpenFuncDefs::ID_FRIEND_INVITE);
}

void MailBoxPanel::OnRefresh() {
  mygui_ext::SetText(_title.get(), Lang::GetString("mail_title"));
  CheckMailRedDot();
  UpdateFriendReddot();
}

// Back to the mail tab, so a visit by way of ShowFriendPanel does not decide where the next
// opening starts.
void MailBoxPanel::OnHide() { selectID = std::string(Mail); }

void MailBoxPanel::CheckMailRedDot() {
  if (!sceneObject()) return;  // Still being built: its showing draws the dots.
  const bool found = !_mail_logic->IsAllRead();
  SetActive("tap_list/reward/red_dot", found);
  BottomLogic::AddRedFlags(BottomMenuType::Mail, found);
}

void MailBoxPanel::SetFriendRedDot(bool has_red) {
  if (sceneObject()) SetActive("tap_list/friend/red_dot", has_red);
}

void MailBoxPanel::UpdateFriendReddot() { SetFriendRedDot(PluginMM::friend_->model->haveInviteFriendRedflag()); }

MailListLogic::MailListLogic() : _ctrl(PluginMM::mailbox) {
  RefreshOn(_ctrl->model->EventUpdate);
  ClickOn("del_all", &MailListLogic::DeleteAll);
  ClickOn("get_all", &MailListLogic::FetchAll);
  // A click passes on the row's data, which OnInitMailEntity attaches; a row without it could not
  // be opened.
  ClickOnData(&MailListLogic::Open);
}

void MailListLogic::OnInit() { _item_list = FindChild<List>("mail_list"); }

// Writes the notices marked read and the ids trimmed while the list was open, neither of which is
// saved at the time.
void MailListLogic::OnHide() { _ctrl->SaveReadFlag(); }

void MailListLogic::OnRefresh() {
  // Asks for one sort. Refresh clears the flag when it sorts, so a later Refresh without it keeps
  // the rows in place.
  _sort_mails = true;
  Refresh();
}

bool MailListLogic::IsAllRead() const { return !_ctrl->HasUnReadMail(); }

int MailListLogic::SortMailEntity(const Ref<MailEntity>& a, const Ref<MailEntity>& b) {
  // The higher pin goes first: 2, then 1, then unpinned. It has to be weighed before the claims,
  // because PinWeight may clear an expired background_id and ClaimWaits reads that field.
  if (const int pin = SortUtils::Compare(PinWeight(*b), PinWeight(*a))) return pin;
  // Among equal pins, waiting claims lead, then unread rows, then the newest. An old mail with
  // items to claim thus stands above a newer one without.
  if (const bool claim = ClaimWaits(*a); claim != ClaimWaits(*b)) return claim ? -1 : 1;
  if (const bool read = IsRead(*a); read != IsRead(*b)) return read ? 1 : -1;
  return SortUtils::Compare(TimestampOf(*b), TimestampOf(*a));
}

void MailListLogic::Refresh() {
  const auto& entities = _ctrl->model->MailEntityList;
  // An empty list returns before the sort flag is used and before the read ids are trimmed, so
  // both stay as they were.
  if (entities->empty()) {
    _item_list->RemoveAllItems();
    SetActive("no_info", true);
    return;
  }
  _exist_reward_ids.clear();
  _exist_notice_ids.clear();
  SetActive("no_info", false);
  // Sorts the model's own list, not a copy; the order lasts until the model rebuilds it from the
  // next answer.
  if (std::exchange(_sort_mails, false)) entities->Sort(&MailListLogic::SortMailEntity);
  _item_list->UpdateItems(entities, {this, &MailListLogic::OnInitMailEntity});
  // The ids of every mail of the list, drawn or not: a dynamic list fills only the rows in view.
  for (const auto& entity : *entities) {
    if (entity->reward) _exist_reward_ids.push_back(static_cast<int32_t>(entity->reward->id));
    else _exist_notice_ids.push_back(static_cast<int32_t>(entity->notice->id));
  }
  // Forgets the read ids of mails that no longer exist, so the saved lists do not grow without
  // end. This changes memory only; OnHide saves it.
  _ctrl->RemoveDelMail(_exist_reward_ids);
  _ctrl->RemoveDelNotice(_exist_notice_ids);
}

void MailListLogic::OnInitMailEntity(Weak<SceneObject> item, Ref<MailEntity> mail_entity) {
  // The data serves both the click and RedrawRow, which finds the row by this same entity.
  mygui_ext::SetData(item, mail_entity);
  if (const auto& reward = mail_entity->reward) {
    mygui_ext::SetText(item, "text_title", GetRewardTitle(*reward));
    mygui_ext::SetText(item, "time", TimeFormatter::FormatExpireTime3(reward->timestamp));
    // Hidden explicitly, since a row may have shown a pinned notice before and would keep its
    // background.
    mygui_ext::SetActive(item, "bg_top", false);
    return UpdateRewardReadMask(item, *reward);
  }
  const auto& notice = mail_entity->notice;
  mygui_ext::SetText(item, "text_title", ServerText(*notice, notice->title));
  mygui_ext::SetText(item, "time", TimeFormatter::FormatExpireTime3(notice->timestamp));
  const uint32_t look = notice->background_id.value_or(0);
  mygui_ext::SetActive(item, "bg_top", look == 1 || look == 2);
  if (look == 1) mygui_ext::SetSprite(item, "bg_top", "mail/bg_question");
  else if (look == 2) mygui_ext::SetSprite(item, "bg_top", "mail/bg_notice");
  UpdateNoticeReadMask(item, *notice);
}

void MailListLogic::UpdateRewardReadMask(const Weak<SceneObject>& item, const Reward& reward) {
  const bool waits = MailBoxControl::HasRewardReward(reward);
  mygui_ext::SetActive(item, "icon_reward", waits);
  // The exact opposite of NeedsAttention: a read mail whose items still wait keeps the unread
  // icon, and a taken one shows as done even if never opened.
  const bool done =
      MailBoxControl::HasRewardButFetched(reward) || (!waits && _ctrl->IsMailRead(static_cast<int32_t>(reward.id)));
  mygui_ext::SetSprite(item, "icon_mail", done ? "mail/icon_mail2" : "mail/icon_mail1");
}

void MailListLogic::UpdateNoticeReadMask(const Weak<SceneObject>& item, const RewardNotice& notice) {
  const bool waits = MailBoxControl::HasRewardNotice(notice);
  mygui_ext::SetActive(item, "icon_reward", waits);
  // The same rule as for mails. With background 2 neither claim state applies, so the read flag
  // alone picks the icon.
  const bool done =
      MailBoxControl::HasNoticeButFetched(notice) || (!waits && _ctrl->IsNoticeRead(static_cast<int32_t>(notice.id)));
  std::string_view sprite;
  switch (notice.background_id.value_or(0)) {
    case 1: sprite = done ? "mail/icon_notice2" : "mail/icon_notice"; break;
    case 2: sprite = done ? "mail/icon_question2" : "mail/icon_question"; break;
    default: sprite = done ? "mail/icon_mail2" : "mail/icon_mail1"; break;
  }
  mygui_ext::SetSprite(item, "icon_mail", sprite);
}

std::string MailListLogic::GetRewardTitle(const Reward& reward) {
  return NoticeControl::GetServerString(static_cast<int32_t>(reward.title_id), VarsOf(reward));
}

// The intro may contain the mark [equipstr], which is replaced by the items, as "Sword x 2,Potion
// x 5". Without items the text is returned unchanged, mark included.
std::string MailListLogic::GetRewardDesc(const Reward& reward) {
  std::string desc = NoticeControl::GetServerString(static_cast<int32_t>(reward.intro_id), VarsOf(reward));
  const auto items = ItemsOf(reward.incomes);
  if (!items || items->empty()) return desc;
  Array<std::string> names;
  for (const auto& item : *items) {
    const auto base = DB::EquipBaseDic[item->equip_id];
    // An item unknown to the table keeps its count but has an empty name.
    names.push_back(Format("{0} x {1}", base ? base->title : "", item->num));
  }
  return Replace(desc, "[equipstr]", Join(names, ","));
}

void MailListLogic::RedrawRow(const Ref<MailEntity>& entity) {
  const Weak<SceneObject> row = _item_list->FindItemByData(entity);
  // Only drawn rows can be found. One out of view needs no redraw, as it takes its icon from the
  // current flags when it is filled.
  if (!row) return;
  if (entity->reward) UpdateRewardReadMask(row, *entity->reward);
  else UpdateNoticeReadMask(row, *entity->notice);
}

void MailListLogic::OpenReward(const Ref<MailEntity>& entity) {
  const Ref<Reward>& reward = entity->reward;
  // Marked first, because the red dot and the row's icon below both read this flag.
  _ctrl->SetMailRead(static_cast<int32_t>(reward->id));
  _ctrl->CheckMailRedDot();
  RedrawRow(entity);
  const auto items = ItemsOf(reward->incomes);
  // The actions hold the id, not the row, as the lists may have been replaced by the time the
  // player presses the button.
  const uint32_t id = reward->id;
  Action<> claim;
  // Exactly one of the two actions is set: items not yet taken must be claimed first, and only a
  // mail without them can be deleted from here.
  Action<> remove;
  if (items && !items->empty() && reward->status != 1) claim = Unowned([id] { Mailbox().model->FetchReward(id, 1); });
  else remove = Unowned([id] { Mailbox().model->DeleteMail(1, id); });
  MailContentPanel::ShowContent(GetRewardTitle(*reward), GetRewardDesc(*reward), items, claim, remove,
                                reward->status == 1, 0);
}

void MailListLogic::OpenNotice(const Ref<MailEntity>& entity) {
  const Ref<RewardNotice>& notice = entity->notice;
  _ctrl->SetNoticeRead(static_cast<int32_t>(notice->id));
  _ctrl->CheckMailRedDot();
  RedrawRow(entity);
  const auto items = ItemsOf(notice->incomes);
  const uint32_t look = notice->background_id.value_or(0);
  const bool fetched = notice->status == 1;
  const uint32_t id = notice->id;
  Action<> claim;
  Action<> remove;
  // Background 2 offers deletion even with items attached, in line with HasRewardNotice, which
  // never sees a claim in it. The content window is likewise told that nothing is left to take.
  if (!items || items->empty() || fetched || look == 2) remove = Unowned([id] { Mailbox().model->DeleteMail(2, id); });
  else claim = Unowned([id] { Mailbox().model->FetchReward(id, 2); });
  MailContentPanel::ShowContent(ServerText(*notice, notice->title), ServerText(*notice, notice->intro), items, claim,
                                remove, fetched || look == 2, look);
}

void MailListLogic::Open(const Ref<MailEntity>& entity) {
  return entity->reward ? OpenReward(entity) : OpenNotice(entity);
}

void MailListLogic::DeleteAll() {
  // The question differs when something is unread or unclaimed, since confirming deletes that as
  // well. The answer's lambda reaches the mailbox globally and does not depend on this list still
  // being open.
  CommonMessagePanel::ShowYesNo("", Lang::GetString(IsAllRead() ? "mail_del_all" : "mail_del_weidu"), [] {
    // Id 0 stands for all mails of one sort, so reward mails and notices each need their own
    // request.
    Mailbox().model->DeleteMail(1, 0);
    Mailbox().model->DeleteMail(2, 0);
  });
}

void MailListLogic::FetchAll() {
  const auto& model = *_ctrl->model;
  if (model.MailRewardList) {
    // Everything is marked read before the claim is sent, but rows with items keep asking for
    // attention until their status is 1. Each newly read mail saves at once, while the notices
    // wait for the next save.
    for (const auto& reward : *model.MailRewardList) _ctrl->SetMailRead(static_cast<int32_t>(reward->id));
  }
  if (model.MailNoticeList) {
    for (const auto& notice : *model.MailNoticeList) _ctrl->SetNoticeRead(static_cast<int32_t>(notice->id));
  }
  _ctrl->model->FetchAll(0);
}

}  // namespace dravik
