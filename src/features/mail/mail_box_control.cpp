/*
 * Keeps the reward mails, notices and other rewards as the server last sent them, and decides
 * which still need the player's attention. MailBoxModel only sends requests; the replies arrive
 * later in its handlers, which store the records and then raise events. MailBoxControl answers
 * those events by weighing each record's claim status against the read ids kept in the local
 * settings, and sets the red dots from the result. The saved ids must be loaded before a list is
 * judged, or mails already read would count as new.
 */
#include "features/mail/mail_box_control.h"

#include "core/app/base_app.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/defs/common_defs.h"
#include "data/entity/item.h"
#include "features/friend/friend_control.h"
#include "features/mail/mail_box_panel.h"
#include "features/main_ui/bars/bottom_logic.h"
#include "features/main_ui/bars/top_right_logic.h"
#include "features/main_ui/main_ui_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "resource/managers/performance_manager.h"
#include "startup/survey/question_panel.h"
#include "ui/common/common_equip_list_info_panel.h"
#include "ui/common/notice_control.h"
#include "util/collections/list_utils.h"
#include "util/convert/convert_utils.h"
#include "util/settings/my_player_prefs.h"

namespace dravik {
namespace {

using namespace PackReward;

// Each setting holds the ids joined by commas, as "3,5,9"; a changed key would leave the flags
// already saved unread.
constexpr std::string_view kReadMailKey = "ReadMailList";
constexpr std::string_view kReadNoticeKey = "ReadNoticeList";
// These numbers travel in the messages. The handlers of fetched lists and claims take 1 for reward
// mails and any other value for notices.
constexpr uint32_t kMailSort = 1;
constexpr uint32_t kNoticeSort = 2;
constexpr uint32_t kOtherSort = 3;
// A value of a notice's background_id, not a sort. It rules out both the waiting and the fetched
// state, so such a notice is judged by its read flag alone.
constexpr uint32_t kNotClaimableLook = 2;

/// Compared, never subtracted: the fields are unsigned.

bool HasItems(const Ref<RewardContent>& incomes) { return incomes && incomes->equips && !incomes->equips->empty(); }

// Reads back what SaveReadFlag joined, in the same order: "3,5" gives [3, 5].
Array<int32_t> LoadIds(std::string_view key) {
  Array<int32_t> ids;
  for (const std::string& piece : Split(MyPlayerPrefs::GetString(key), ','))
    ids.push_back(ConvertUtils::ToInt(piece, 0));
  return ids;
}

/// Keeps the ids that `exist` holds; those dropped are in `removed`.
void Trim(Array<int32_t>& read, std::unordered_set<int32_t>& lookup, const Array<int32_t>& exist,
          Array<int32_t>& removed) {
  // With read ids [3, 5, 9] and existing ids [5, 9, 12], `removed` becomes [3] and the list [5,
  // 9]; 12 is not added, since existing does not mean read.
  const std::unordered_set<int32_t> kept(exist.begin(), exist.end());
  removed.clear();
  for (const int32_t id : read)
    if (!kept.contains(id)) removed.push_back(id);
  if (removed.empty()) return;
  read.RemoveIf([&](int32_t id) { return !kept.contains(id); });
  // The list and its set must hold the same ids: one left in the set would still count as read,
  // though the next save no longer writes it.
  for (const int32_t id : removed) lookup.erase(id);
}

// The list must not be null; the result is null when no entry has the id. The search is linear and
// works for mails and notices alike, as both records have an `id`.
template <class Entry>
Ref<Entry> FindById(const SharedArray<Ref<Entry>>& list, uint32_t id) {
  return list->Find([&](const Ref<Entry>& entry) { return entry->id == id; });
}

}  // namespace

// No opcode is named here: every handler takes a record type of its own. A new message needs its
// line here, or its handler is not called.
void MailBoxModel::OnAppInit() {
  using OpcodeMap::AddCallback;
  AddCallback(this, &MailBoxModel::ON_M2C_REWARD_GET);
  AddCallback(this, &MailBoxModel::ON_M2C_REWARD_FETCH_OK);
  AddCallback(this, &MailBoxModel::ON_M2C_REWARD_KEY_DEL);
  AddCallback(this, &MailBoxModel::ON_M2C_REWARD_KEY_AWARD);
  AddCallback(this, &MailBoxModel::ON_B2C_REWARD_NEW_NOTICE);
  AddCallback(this, &MailBoxModel::RecvB2C_REWARD_OTHER_NOTICE);
  AddCallback(this, &MailBoxModel::RecvM2C_REWARD_GET_OTHER);
  AddCallback(this, &MailBoxModel::RecvM2C_REWARD_FETCH_OTHER);
  AddCallback(this, &MailBoxModel::onQuestionNotice);
  AddCallback(this, &MailBoxModel::Recv_QuestionReward);
  AddCallback(this, &MailBoxModel::RecvM2C_AWARD_ADDITION);
}

void MailBoxModel::OnRestart() {
  notice_is_get = false;
  notice_info = nullptr;
  // Lists survive any other restart and stay visible until the next answer replaces them; on a
  // change of server they would show another server's mails.
  if (BaseApp::restart_type != RestartType::ChangeServer) return;
  MailNoticeList = nullptr;
  MailRewardList = nullptr;
  MailEntityList->clear();
}

void MailBoxModel::GetMail(uint32_t sort_id) {
  Network::SendProbuf(Make<C2M_REWARD_GET>([&](auto& r) { r.sort_id = sort_id; }));
}

// Here the id comes before the sort, while DeleteMail and SendC2M_REWARD_FETCH_OTHER take the sort
// first. All are uint32_t, so the compiler accepts swapped arguments.
void MailBoxModel::FetchReward(uint32_t id, uint32_t sort_id) {
  Network::SendProbuf(Make<C2M_REWARD_FETCH>([&](auto& r) {
    r.sort_id = sort_id;
    r.id = id;
  }));
}

void MailBoxModel::DeleteMail(uint32_t sort_id, uint32_t mail_id) {
  Network::SendProbuf(Make<C2M_REWARD_KEY_DEL>([&](auto& r) {
    r.sort_id = sort_id;
    r.id = mail_id;
  }));
}

void MailBoxModel::FetchAll(uint32_t sort_id) {
  Network::SendProbuf(Make<C2M_REWARD_KEY_AWARD>([&](auto& r) { r.sort_id = sort_id; }));
}

void MailBoxModel::SendC2M_REWARD_GET_OTHER(uint32_t sort_id) {
  Network::SendProbuf(Make<C2M_REWARD_GET_OTHER>([&](auto& r) { r.sort_id = sort_id; }));
}

void MailBoxModel::SendC2M_REWARD_FETCH_OTHER(uint32_t sort_id, uint32_t id) {
  Network::SendProbuf(Make<C2M_REWARD_FETCH_OTHER>([&](auto& r) {
    r.sort_id = sort_id;
    r.id = id;
  }));
}

void MailBoxModel::SendQuestionReward(std::string_view questiongid) {
  Network::SendProbuf(Make<C2M_GET_QUESTION_REWARD>([&](auto& r) { r.question_id = std::string(questiongid); }));
}

// The answer replaces the whole list of its sort, and the other list stays. Sorting and rebuilding
// come before the event, because its listeners read both the separate lists and the joint one.
void MailBoxModel::ON_M2C_REWARD_GET(const Ref<M2C_REWARD_GET>& reply) {
  if (reply->sort_id == kMailSort) {
    MailRewardList = reply->reward;
    if (MailRewardList) MailRewardList->Sort(&MailBoxModel::SortMailReward);
  } else {
    MailNoticeList = reply->notice;
    if (MailNoticeList) MailNoticeList->Sort(&MailBoxModel::SortMailNotice);
  }
  RefreshMailEntityList();
  EventUpdate.Invoke(reply->sort_id);
}

int MailBoxModel::SortMailReward(const Ref<Reward>& a, const Ref<Reward>& b) {
  // Status 0 comes before 1, so a mail of status 0 and time 200 precedes one of status 1 and time
  // 100; equal statuses fall back to the time.
  if (const int by_status = SortUtils::Compare(a->status, b->status)) return by_status;
  return SortUtils::Compare(a->timestamp, b->timestamp);
}

int MailBoxModel::SortMailNotice(const Ref<RewardNotice>& a, const Ref<RewardNotice>& b) {
  return SortUtils::Compare(a->timestamp, b->timestamp);
}

// Each row gets exactly one of `reward` and `notice`, and code that finds no reward uses the
// notice unchecked. The rows share the records with the two lists, so a status changed there shows
// here without a rebuild.
void MailBoxModel::RefreshMailEntityList() {
  MailEntityList->clear();
  if (MailRewardList) {
    for (const auto& reward : *MailRewardList)
      MailEntityList->push_back(Make<MailEntity>([&](auto& e) { e.reward = reward; }));
  }
  if (MailNoticeList) {
    for (const auto& notice : *MailNoticeList)
      MailEntityList->push_back(Make<MailEntity>([&](auto& e) { e.notice = notice; }));
  }
}

void MailBoxModel::ON_M2C_REWARD_FETCH_OK(const Ref<M2C_REWARD_FETCH_OK>& reply) {
  const bool mails = reply->sort_id == kMailSort;
  // A claim can be confirmed before its list has arrived; the list is then requested, and its
  // answer raises the event instead.
  if (mails ? !MailRewardList : !MailNoticeList) return GetMail(mails ? kMailSort : kNoticeSort);
  const Ref<IPBData> found =
      mails ? Ref<IPBData>(FindById(MailRewardList, reply->id)) : Ref<IPBData>(FindById(MailNoticeList, reply->id));
  // An id that the local list lacks means the list is out of date, so it is fetched anew rather
  // than patched.
  if (!found) {
    Log::LogError(Format("客户端奖励列表没有这个id {0},重新请求", reply->id));
    return GetMail(reply->sort_id);
  }
  // Marks the shared record as taken in place. The lists keep their order, and the event lets the
  // window and the red dots follow.
  if (mails) FindById(MailRewardList, reply->id)->status = 1;
  else FindById(MailNoticeList, reply->id)->status = 1;
  EventUpdate.Invoke(reply->sort_id);
}

void MailBoxModel::ON_M2C_REWARD_KEY_DEL(const Ref<M2C_REWARD_KEY_DEL>& /*reply*/) {}

void MailBoxModel::ON_M2C_REWARD_KEY_AWARD(const Ref<M2C_REWARD_KEY_AWARD>& reply) {
  if (!reply->equips || reply->equips->empty()) return;
  Array<Ref<entity::RewardEquipItem>> items;
  for (const auto& [equip_id, num] : *reply->equips) {
    items.push_back(Make<entity::RewardEquipItem>([&](auto& item) {
      // Id and count go through text to reach the item's int32_t fields, with 0 as the fallback
      // for text that is no number.
      item.equip_id = ConvertUtils::ToInt(ToText(equip_id), 0);
      item.num = ConvertUtils::ToInt(ToText(num), 0);
    }));
  }
  CommonEquipListInfoPanel::ShowTip(Lang::GetString("mail_huodedaoju"), items);
}

// The push carries no mail that is used here, only the sort, so the whole list of that sort is
// requested.
void MailBoxModel::ON_B2C_REWARD_NEW_NOTICE(const Ref<B2C_REWARD_NEW_NOTICE>& notice) { GetMail(notice->sort_id); }

void MailBoxModel::RecvB2C_REWARD_OTHER_NOTICE(const Ref<B2C_REWARD_OTHER_NOTICE>& notice) {
  // The notice is kept first; `notice_is_get` turns true only when the answer to the request below
  // arrives.
  notice_info = notice;
  SendC2M_REWARD_GET_OTHER(notice->sort_id);
}

void MailBoxModel::RecvM2C_REWARD_GET_OTHER(const Ref<M2C_REWARD_GET_OTHER>& reply) {
  notice_is_get = true;
  otherRewardMap.Set(reply->sort_id, reply);
  RecvOtherReward.Invoke();
}

void MailBoxModel::RecvM2C_REWARD_FETCH_OTHER(const Ref<M2C_REWARD_FETCH_OTHER>& reply) {
  // Drops the claimed reward from the cached answer before the event, so that listeners no longer
  // find it. The event is raised even when that sort was never cached.
  if (const auto* entry = otherRewardMap.Find(reply->sort_id); entry && (*entry)->reward) {
    (*entry)->reward->RemoveIf([&](const Ref<Reward>& reward) { return reward->id == reply->id; });
  }
  RecvFetchOtherReward.Invoke(reply);
}

void MailBoxModel::onQuestionNotice(const Ref<M2C_SHOW_QUESTION_REWARD>& offer) {
  questionData = offer;
  // Cleared for every offer, so one without a questionnaire also cancels a showing still pending
  // from an earlier offer.
  needShowQuestionFlag = false;
  const bool open = offer->haveQuestiong();
  if (open) {
    // In the town the panel opens at once. In any other scene, or before a scene exists, the flag
    // puts it off.
    const auto& scene = PluginMM::scene->model->SceneBase;
    if (scene && scene->scene_sort_id == SceneDefs::SCENE_SORT_ID_NORMAL_MCITY) QuestionPanel::ShowPanel();
    else needShowQuestionFlag = true;
  }
  // The bar may not exist yet. Its entry follows whether there is a questionnaire, while the
  // effect plays only at status 1.
  if (const auto& bar = PluginMM::mainUI->topright) {
    bar->SetLogicOpen(TopRightMenuType::Question, open);
    bar->PlayEffect(TopRightMenuType::Question, offer->status == 1);
  }
  OnQuestionupdate.Invoke();
}

void MailBoxModel::Recv_QuestionReward(const Ref<M2C_GET_QUESTION_REWARD>& /*reply*/) {
  BaseMM::notice->ShowTip(Lang::GetString("questiong_tip4"));
}

void MailBoxModel::RecvM2C_AWARD_ADDITION(const Ref<M2C_AWARD_ADDITION>& awards) {
  addition_award_list = awards;
  RecvAdditionAward.Invoke();
}

MailBoxControl::MailBoxControl() = default;
MailBoxControl::~MailBoxControl() = default;

void MailBoxControl::OnAppInit() {
  PluginMM::scene->FirstEnterScene.AddLisenter(this, &MailBoxControl::HandleFirstEnter);
  // Loaded before the listener below is added, so the first red dot is judged with the saved
  // flags.
  LoadReadFlag();
  model->EventUpdate.AddLisenter(this, &MailBoxControl::OnMailUpdate);
  PluginMM::friend_->model->OnInviteFriendDataUpdate.AddLisenter(this, &MailBoxControl::UpdateRedDot);
  PerformanceManager::AddFullScreenPanel({this, &MailBoxControl::IsMailPanelVisable});
}

void MailBoxControl::OnRestart() {
  if (BaseApp::restart_type != RestartType::ChangeServer) return;
  _read_mail_list.clear();
  _read_notice_list.clear();
  _read_mail_set.clear();
  _read_notice_set.clear();
  // Writes the emptied lists over the saved ones; otherwise the next start would load the old
  // server's ids and take new mails with equal numbers for read.
  SaveReadFlag();
}

void MailBoxControl::ShowPanel() {
  // The answers come later, so the window first shows the rows already held and refreshes when
  // EventUpdate is raised.
  RequestMailData();
  ShowOne<MailBoxPanel>();
}

void MailBoxControl::ShowFriendPanel() {
  // Must be set before the window is built, because the panel picks its tab from it in OnInitComp.
  MailBoxPanel::selectID = std::string(MailBoxPanel::Friedn);
  ShowPanel();
}

bool MailBoxControl::IsMailPanelVisable() const {
  const Ref<MailBoxPanel> panel = FindOne<MailBoxPanel>();
  return panel && panel->IsShow();
}

void MailBoxControl::RequestMailData() {
  model->GetMail(kMailSort);
  model->GetMail(kNoticeSort);
}

void MailBoxControl::HandleFirstEnter() {
  RequestMailData();
  model->SendC2M_REWARD_GET_OTHER(kOtherSort);
}

void MailBoxControl::LoadReadFlag() {
  _read_mail_list = LoadIds(kReadMailKey);
  _read_notice_list = LoadIds(kReadNoticeKey);
  // The sets are rebuilt from the lists, which keeps the two in step whatever they held before.
  _read_mail_set = {_read_mail_list.begin(), _read_mail_list.end()};
  _read_notice_set = {_read_notice_list.begin(), _read_notice_list.end()};
}

void MailBoxControl::SaveReadFlag() {
  MyPlayerPrefs::SetString(kReadMailKey, Join(_read_mail_list, ","));
  MyPlayerPrefs::SetString(kReadNoticeKey, Join(_read_notice_list, ","));
  EventMailReadFlagUpdate.Invoke();
}

bool MailBoxControl::IsMailRead(int32_t id) const { return _read_mail_set.contains(id); }
bool MailBoxControl::IsNoticeRead(int32_t id) const { return _read_notice_set.contains(id); }

void MailBoxControl::SetMailRead(int32_t id) {
  // A second marking returns here, which spares the settings a write and the listeners an event.
  if (!_read_mail_set.insert(id).second) return;
  _read_mail_list.push_back(id);
  SaveReadFlag();
}

void MailBoxControl::SetNoticeRead(int32_t id) {
  // Unlike SetMailRead this does not save, so the id is lost if the program ends before the next
  // SaveReadFlag; the mail list calls that when it hides.
  if (_read_notice_set.insert(id).second) _read_notice_list.push_back(id);
}

void MailBoxControl::RemoveDelMail(const Array<int32_t>& exist_mail_ids) {
  // Both trims use the same scratch array, which Trim clears first; its content means nothing
  // after the call.
  Trim(_read_mail_list, _read_mail_set, exist_mail_ids, _tmp_del_ids);
}

void MailBoxControl::RemoveDelNotice(const Array<int32_t>& exist_notice_ids) {
  Trim(_read_notice_list, _read_notice_set, exist_notice_ids, _tmp_del_ids);
}

// Waiting and fetched both require items. A mail without items is in neither state, whatever its
// status, and only its read flag counts.
bool MailBoxControl::HasRewardReward(const Reward& reward) { return HasItems(reward.incomes) && reward.status == 0; }
bool MailBoxControl::HasRewardButFetched(const Reward& reward) {
  return HasItems(reward.incomes) && reward.status == 1;
}
bool MailBoxControl::HasRewardNotice(const RewardNotice& notice) {
  return notice.background_id.value_or(0) != kNotClaimableLook && HasItems(notice.incomes) && notice.status == 0;
}
bool MailBoxControl::HasNoticeButFetched(const RewardNotice& notice) {
  return notice.background_id.value_or(0) != kNotClaimableLook && HasItems(notice.incomes) && notice.status == 1;
}

// A taken mail never asks for attention, even unread; one with items waiting does so even after it
// was read. For the rest the read flag decides. The mail list's icons follow the same rule, so
// change them together.
bool MailBoxControl::NeedsAttention(const Reward& reward) const {
  return !HasRewardButFetched(reward) && (HasRewardReward(reward) || !IsMailRead(static_cast<int32_t>(reward.id)));
}

bool MailBoxControl::NeedsAttention(const RewardNotice& notice) const {
  return !HasNoticeButFetched(notice) && (HasRewardNotice(notice) || !IsNoticeRead(static_cast<int32_t>(notice.id)));
}

// Either list may still be null, which counts as nothing to read.
bool MailBoxControl::HasUnReadMail() const {
  if (model->MailRewardList && model->MailRewardList->Any([&](const auto& r) { return NeedsAttention(*r); }))
    return true;
  return model->MailNoticeList && model->MailNoticeList->Any([&](const auto& n) { return NeedsAttention(*n); });
}

void MailBoxControl::UpdateRedDot() {
  const bool mail = HasUnReadMail();
  const bool friend_dot = PluginMM::friend_->model->haveInviteFriendRedflag();
  SetFriendRedDot(friend_dot);
  // The bottom bar has a single Mail flag for both sources, so a friend invitation lights it even
  // when all mails are read.
  BottomLogic::AddRedFlags(BottomMenuType::Mail, mail || friend_dot);
}

void MailBoxControl::OnMailUpdate(uint32_t /*sortid*/) { UpdateRedDot(); }

void MailBoxControl::SetFriendRedDot(bool has_red) {
  // The lookup is used without a check of its own, which holds because a visible panel was found
  // just before.
  if (IsMailPanelVisable()) FindOne<MailBoxPanel>()->SetFriendRedDot(has_red);
}

void MailBoxControl::CheckMailRedDot() {
  if (IsMailPanelVisable()) FindOne<MailBoxPanel>()->CheckMailRedDot();
}

}  // namespace dravik
