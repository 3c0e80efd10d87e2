/*
 * Keeps the invitation state that the server pushes, sends the player's requests, and decides when
 * the red mark and the prompt appear. Messages replace or patch the stored record and then fire
 * one event, from which views redraw; sending a request changes nothing locally. After login the
 * inviter's key is taken from the deep link or the configuration and reported. Until the first
 * state arrives, both the mark and the prompt stay off.
 */
#include "features/friend/friend_control.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/mode.h"
#include "data/db/tables/role.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "data/entity/mode.h"
#include "data/entity/role.h"
#include "features/friend/friend_utils.h"
#include "features/friend/invite_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/sdk_control.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackFriend;

/// The first version code whose package passes the inviter's key in its deep link and shows the invitation.
constexpr int32_t kFirstInviteVersion = 345235543;
constexpr std::string_view kInvitedAwardRow = "be_invited_award";
/// Past this many friends the prompt no longer asks for more.
constexpr int32_t kMostPromptedFriends = 19;

int32_t RoleLevel() { return PluginMM::character->model->Character->level; }

}  // namespace

namespace PackFriend {

// The flag is set before the search, so a miss is remembered too and later calls return null
// without scanning the table again.
const Ref<entity::FriendInvite>& AwardList::friendbase() {
  if (!std::exchange(_baseinfo_looked, true)) {
    _baseinfo = DB::FriendInviteList.Find([&](const auto& row) { return row->id == award_id; });
  }
  return _baseinfo;
}

}  // namespace PackFriend

void FriendModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &FriendModel::GetInviteFriendInfo);
  OpcodeMap::AddCallback(this, &FriendModel::RevGetReward);
  OpcodeMap::AddCallback(this, &FriendModel::RevShowWindow);
  PluginMM::character->model->EventOnlined.AddLisenter(this, &FriendModel::onlogin);
}

// With the SDK the key comes from the deep link, otherwise from the app's configuration. `key` is
// declared outside the branches because `trimmed` only views its text.
void FriendModel::onlogin() {
  std::string key;
  if (DefaultSdk::IsSupported()) {
    if (BuilderConfig::vercode < kFirstInviteVersion) return;
    key = FriendUtils::GetInviteCode(PluginMM::sdk->GetDeeplink());
  } else {
    key = App::config->inviter_unique_key;
  }
  const std::string_view trimmed = Trim(key);
  if (!trimmed.empty()) SendInviteInfo(trimmed);
}

// Trims for itself, since other callers may pass raw text, and makes one owned copy that serves
// both the report and the request.
void FriendModel::SendInviteInfo(std::string_view invitecode) {
  const std::string key(Trim(invitecode));
  ReportManager::Instance()->ReportAction("sendinviteCode", key);
  Network::SendProbuf(Make<C2M_SEND_INVITER_UNIQUEKEY>([&](auto& r) { r.inviter_unique_key = key; }));
}

void FriendModel::SendGetReward(int32_t rewardid) {
  Network::SendProbuf(Make<C2M_GET_FRIEND_INVITE_AWARD>([&](auto& r) { r.award_id = rewardid; }));
}

void FriendModel::SendShowWindow() { Network::SendProbuf<C2M_SHOW_WINDOW>(); }

void FriendModel::SendGetBeInviteAward() { Network::SendProbuf<C2M_GET_BE_INVITE_AWARD>(); }

// The record is stored before the event fires, so listeners read the new state.
void FriendModel::GetInviteFriendInfo(const Ref<M2C_GET_FRIEND_INVITE>& info) {
  friend_inviteinfo = info;
  OnInviteFriendDataUpdate.Invoke();
}

void FriendModel::RevGetReward(const Ref<M2C_GET_FRIEND_INVITE_AWARD>& /*reply*/) {
  // The tab follows the state that the server sends next.
}

void FriendModel::RevShowWindow(const Ref<M2C_SHOW_WINDOW>& reply) {
  // Before any state there is nothing to pace.
  if (!friend_inviteinfo) return;
  // Only the two pacing fields change; friend count and rewards stay as last received.
  friend_inviteinfo->window_cd = *reply->window_cd;
  friend_inviteinfo->window_time = *reply->window_time;
  OnInviteFriendDataUpdate.Invoke();
}

const Ref<entity::OneInfoBase>& FriendModel::InviteConf() {
  if (!std::exchange(_beinviteconf_looked, true)) {
    _beinviteconf = DB::OneInfoBaseList.Find([](const auto& row) { return row->title == kInvitedAwardRow; });
  }
  return _beinviteconf;
}

// Two claims can raise the mark: a reached goal not yet taken, or the invited player's own gift. A
// goal of 3 friends with 4 invited and `is_get` 0 is enough.
bool FriendModel::haveInviteFriendRedflag() {
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_FRIEND_INVITE) || !friend_inviteinfo) return false;
  const M2C_GET_FRIEND_INVITE& info = *friend_inviteinfo;
  if (info.award_list) {
    for (const Ref<AwardList>& award : *info.award_list) {
      const Ref<entity::FriendInvite>& row = award->friendbase();
      // An award without a table row has no goal to compare and is passed over.
      if (row && row->friend_nums <= info.friend_nums && award->is_get == 0) return true;
    }
  }
  const Ref<entity::OneInfoBase>& conf = InviteConf();
  return info.be_invite == 1 && info.be_invite_award == 0 && conf && RoleLevel() > conf->value;
}

Ref<MyPanel2> FriendControl::CheckShowInviteTip() {
  const Ref<M2C_GET_FRIEND_INVITE>& info = model->friend_inviteinfo;
  // `info` is tested for null before its fields are read, so the order of these conditions
  // matters. With 19 friends the prompt may still come, with 20 not. A last showing at second 1000
  // and a wait of 600 block it through second 1600; it is due from 1601. The sum is made in 64
  // bits so that it cannot overflow.
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_FRIEND_INVITE) || RoleLevel() < FriendModel::kInviteLevel ||
      BuilderConfig::vercode < kFirstInviteVersion || !info || info->friend_nums > kMostPromptedFriends ||
      static_cast<int64_t>(info->window_time) + info->window_cd >= TimeUtils::GetServerTimeSec()) {
    return nullptr;
  }
  return ShowNew<InvitePanel>();
}

}  // namespace dravik
