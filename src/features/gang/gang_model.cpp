/*
 * Turns guild actions into network requests, and answers and pushes into cached state, events and
 * tips. The send methods only fill a record and hand it to Network; no request changes the cache,
 * which waits for the server's message. OnAppInit connects the receive handlers, and they share
 * `gang_info`: the own-guild answer sets it, later pushes patch it in place, and the player's own
 * kick or leaving clears it. Where a handler changes the cache, it does so before raising its
 * event, so that a listener reading the model sees the new state. Tips about a player's own action
 * compare keys first.
 */
#include "features/gang/gang_model.h"

#include "battle/control/fight_control.h"
#include "core/config/builder_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/gang_defs.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/role/character_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/common/notice_control.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackGang;

namespace {

// Fills the placeholders of the text under `key` from `args` in the order given, so a call must
// pass its values in the order the language entry expects.
template <class... Args>
void ShowTip(std::string_view key, const Args&... args) {
  BaseMM::notice->ShowTip(Lang::GetString(key, args...), false, false, 0);
}

// Reads the key from the character model on each call instead of keeping a copy, so the character
// plugin and its model must exist before a handler that compares keys runs.
bool IsOwnKey(const std::string& key) { return key == PluginMM::character->model->OwnKey(); }
// A message without a key counts as being about another player.
bool IsOwnOptionalKey(const Optional<std::string>& key) { return key && IsOwnKey(*key); }

/// Removes the first member of that key, where there is one.
void RemoveMember(const Ref<B2C_GANG_GET_SELF_GANG_INFO>& cache, const std::string& key) {
  // Each level may be missing: no guild, an answer without guild data, or guild data without a
  // member list. In those cases there is nothing to remove.
  if (!cache || !cache->gang_info || !cache->gang_info->arr_member) return;
  Array<Ref<GangMemberData>>& members = *cache->gang_info->arr_member;
  // A member without a key never matches. Only the list shrinks here; `member_count` is a separate
  // field and keeps its value until an attribute update or a new answer brings another.
  const int index = members.FindIndex(
      [&](const Ref<GangMemberData>& member) { return member->unique_key && *member->unique_key == key; });
  if (index >= 0) members.RemoveAt(index);
}

// Tests whether the field came, not what it holds: a 0 or an empty text that was sent still
// overwrites, while a field left out of a partial update keeps the cached value.
template <class T>
void CopyIfPresent(Optional<T>& to, const Optional<T>& from) {
  if (from) to = from;
}

}  // namespace

// The handlers are private, and this list is what ties them to the network. A new one needs its
// own line here, or its message never reaches the model.
void GangModel::OnAppInit() {
  using OpcodeMap::AddCallback;
  AddCallback(this, &GangModel::RecvB2C_GANG_GET_SELF_GANG_INFO);
  AddCallback(this, &GangModel::RecvB2C_GANG_GET_GANG_LIST);
  AddCallback(this, &GangModel::RecvB2C_GANG_CREATE);
  AddCallback(this, &GangModel::RecvB2C_GANG_JOIN_APPLY);
  AddCallback(this, &GangModel::RecvB2C_GANG_DELETE_JOIN_APPLY);
  AddCallback(this, &GangModel::RecvB2C_GANG_ACCEPT_APPLY);
  AddCallback(this, &GangModel::RecvB2C_GANG_REFUSE_APPLY);
  AddCallback(this, &GangModel::RecvB2C_GANG_APPOINT_JOB);
  AddCallback(this, &GangModel::RecvB2C_GANG_KICKOUT_MEMBER);
  AddCallback(this, &GangModel::RecvB2C_GANG_MODIFY_DATA);
  AddCallback(this, &GangModel::RecvB2C_GANG_JIREN_APPLY);
  AddCallback(this, &GangModel::RecvB2C_GANG_MEMBER_LEAVE);
  AddCallback(this, &GangModel::RecvB2C_GANG_UPDATE_ATTRIB);
  AddCallback(this, &GangModel::RecvB2C_GANG_MEMBER_UPDATE_ATTRIB);
  AddCallback(this, &GangModel::RecvB2C_GANG_CMD);
  AddCallback(this, &GangModel::RecvB2C_GANG_CMD_FREE_LEFT);
  AddCallback(this, &GangModel::RecvB2C_GANG_APPLY_DENY_ALL);
  AddCallback(this, &GangModel::RecvB2C_GANG_SIMPLE_INFO);
  AddCallback(this, &GangModel::RecvB2C_GANG_QUICK_JOIN);
  AddCallback(this, &GangModel::RecvB2C_GET_JOIN_GANG_SHOW);
  AddCallback(this, &GangModel::RecvB2C_GANG_SET_DATA);
}

void GangModel::SendC2B_GANG_GET_SELF_GANG_INFO() { Network::SendProbuf<C2B_GANG_GET_SELF_GANG_INFO>(); }

void GangModel::SendC2B_GANG_GET_GANG_LIST(int32_t page_id, int32_t is_show_all, std::string_view title) {
  Network::SendProbuf(Make<C2B_GANG_GET_GANG_LIST>([&](auto& r) {
    // The cast keeps the low 8 bits, so page 255 is the last that arrives unchanged and 256 would
    // be sent as 0.
    r.page_id = static_cast<uint8_t>(page_id);
    r.is_show_all = static_cast<uint8_t>(is_show_all);
    // The view is copied into a string so that the record owns its text and doesn't depend on the
    // caller's buffer. The other requests that carry text do the same.
    r.title = std::string(title);
    r.language_id = BuilderConfig::lang_id;
  }));
}

// The list comes by value and is moved into the record, which spares a second copy of the handle.
void GangModel::SendC2B_GANG_SET_DATA(SharedArray<Ref<GangSetData>> set_list) {
  Network::SendProbuf(Make<C2B_GANG_SET_DATA>([&](auto& r) { r.set_list = std::move(set_list); }));
}

void GangModel::SendC2M_GANG_CREATE(std::string_view title, int32_t badge_id, int32_t is_direct_join,
                                    int32_t arena_big_level, std::string_view lang_id) {
  Network::SendProbuf(Make<C2M_GANG_CREATE>([&](auto& r) {
    r.title = std::string(title);
    r.badge_id = badge_id;
    r.is_direct_join = static_cast<uint8_t>(is_direct_join);
    // The test for 1 comes before the mask: 1 goes as 0, 5 stays 5, and 258 goes as 2, its low 8
    // bits.
    r.arena_big_level = static_cast<uint16_t>(arena_big_level == 1 ? 0 : arena_big_level & 0xff);
    // The founder's choice of language is sent here, unlike the list, quick join and
    // recommendation requests, which take the client's current `BuilderConfig::lang_id`.
    r.language_id = std::string(lang_id);
  }));
}

void GangModel::SendC2B_GANG_JOIN_APPLY(int32_t gang_id) {
  Network::SendProbuf(Make<C2B_GANG_JOIN_APPLY>([&](auto& r) { r.gang_id = gang_id; }));
}

void GangModel::SendC2B_GANG_DELETE_JOIN_APPLY(int32_t gang_id) {
  Network::SendProbuf(Make<C2B_GANG_DELETE_JOIN_APPLY>([&](auto& r) { r.gang_id = gang_id; }));
}

void GangModel::SendC2B_GANG_ACCEPT_APPLY(std::string_view applier_unique_key) {
  Network::SendProbuf(
      Make<C2B_GANG_ACCEPT_APPLY>([&](auto& r) { r.applier_unique_key = std::string(applier_unique_key); }));
}

void GangModel::SendC2B_GANG_REFUSE_APPLY(std::string_view applier_unique_key) {
  Network::SendProbuf(
      Make<C2B_GANG_REFUSE_APPLY>([&](auto& r) { r.applier_unique_key = std::string(applier_unique_key); }));
}

void GangModel::SendC2B_GANG_APPOINT_JOB(int32_t gang_job, std::string_view member_unique_key) {
  Network::SendProbuf(Make<C2B_GANG_APPOINT_JOB>([&](auto& r) {
    r.gang_job = gang_job;
    r.member_unique_key = std::string(member_unique_key);
  }));
}

void GangModel::SendC2B_GANG_KICKOUT_MEMBER(std::string_view member_unique_key) {
  Network::SendProbuf(
      Make<C2B_GANG_KICKOUT_MEMBER>([&](auto& r) { r.member_unique_key = std::string(member_unique_key); }));
}

// The new value travels as text whatever the attribute is. GangInfoLogic, for one, sends badge 7
// as "7" with the badge change type.
void GangModel::SendC2B_GANG_MODIFY_DATA(uint16_t type, std::string_view content) {
  Network::SendProbuf(Make<C2B_GANG_MODIFY_DATA>([&](auto& r) {
    r.changetype = type;
    r.changevalue = std::string(content);
  }));
}

void GangModel::SendC2B_GANG_JIREN_APPLY() { Network::SendProbuf<C2B_GANG_JIREN_APPLY>(); }

void GangModel::SendC2B_GANG_MEMBER_LEAVE() { Network::SendProbuf<C2B_GANG_MEMBER_LEAVE>(); }

void GangModel::SendC2B_GANG_CMD(std::string_view chat_content, int32_t cd_type) {
  Network::SendProbuf(Make<C2B_GANG_CMD>([&](auto& r) {
    r.chat_content = std::string(chat_content);
    r.cd_type = static_cast<uint8_t>(cd_type);
  }));
}

void GangModel::SendC2B_GANG_APPLY_DENY_ALL() { Network::SendProbuf<C2B_GANG_APPLY_DENY_ALL>(); }

void GangModel::SendC2B_GANG_SIMPLE_INFO(int32_t gang_id, std::string_view unique_key) {
  Network::SendProbuf(Make<C2B_GANG_SIMPLE_INFO>([&](auto& r) {
    r.gang_id = gang_id;
    r.unique_key = std::string(unique_key);
  }));
}

void GangModel::SendC2B_GANG_QUICK_JOIN() {
  Network::SendProbuf(Make<C2B_GANG_QUICK_JOIN>([&](auto& r) { r.language_id = BuilderConfig::lang_id; }));
}

void GangModel::SendC2B_GET_JOIN_GANG_SHOW() {
  Network::SendProbuf(Make<C2M_GET_JOIN_GANG_SHOW>([&](auto& r) { r.language_id = BuilderConfig::lang_id; }));
}

void GangModel::RecvB2C_GANG_GET_SELF_GANG_INFO(const Ref<B2C_GANG_GET_SELF_GANG_INFO>& data) {
  // Replaces the whole cache, so patches made to the former record are dropped with it. The event
  // carries no data; listeners read `gang_info`, which is why it is set first.
  gang_info = data;
  RecvGangInfo.Invoke();
}

void GangModel::RecvB2C_GANG_GET_GANG_LIST(const Ref<B2C_GANG_GET_GANG_LIST>& data) { RecvGangList.Invoke(data); }

// Only announces the creation. `gang_info` is filled by the own-guild answer, not from this
// record.
void GangModel::RecvB2C_GANG_CREATE(const Ref<B2C_GANG_CREATE>& /*data*/) { RecvGangCreate.Invoke(); }

void GangModel::RecvB2C_GANG_JOIN_APPLY(const Ref<B2C_GANG_JOIN_APPLY>& data) {
  RecvGangJoinApply.Invoke(data);
  // Listeners get every result, failures included, but the tip is for the applicant alone and only
  // on success. With `is_direct_join` 1 the player is in at once and the tip names the guild; with
  // 0 the application waits; with another value or none no tip appears.
  if (!IsOwnOptionalKey(data->unique_key) || data->is_success != 1) return;
  if (data->is_direct_join == 1) {
    ShowTip("gang_notice_join_gang", data->title);
  } else if (data->is_direct_join == 0) {
    ShowTip("gang_notice_apply_send");
  }
}

void GangModel::RecvB2C_GANG_DELETE_JOIN_APPLY(const Ref<B2C_GANG_DELETE_JOIN_APPLY>& data) {
  RecvDeleteJoinApply.Invoke(data);
  ShowTip("gang_notice_delete_join");
}

void GangModel::RecvB2C_GANG_ACCEPT_APPLY(const Ref<B2C_GANG_ACCEPT_APPLY>& data) {
  // The applicant's own guild comes whole with the next own-guild answer; the others append the member as it is.
  if (!IsOwnKey(data->applier_unique_key) && gang_info && gang_info->gang_info) {
    // Ensure supplies a list where the answer brought none, so the first accepted member has
    // somewhere to go.
    gang_info->gang_info->arr_member.Ensure().push_back(data->member);
  }
  RecvAcceptApply.Invoke(data);
  // The two checks are separate because they address different players: the one who accepted and
  // the one who was let in. Other members get the event without a tip.
  if (IsOwnKey(data->auth_unique_key)) ShowTip("gang_notice_apply_accept");
  if (IsOwnKey(data->applier_unique_key)) ShowTip("gang_notice_join_gang", data->title);
}

void GangModel::RecvB2C_GANG_REFUSE_APPLY(const Ref<B2C_GANG_REFUSE_APPLY>& data) {
  RecvRefuseApply.Invoke(data);
  if (IsOwnKey(data->auth_unique_key)) ShowTip("gang_notice_apply_refuse");
}

void GangModel::RecvB2C_GANG_APPOINT_JOB(const Ref<B2C_GANG_APPOINT_JOB>& data) {
  RecvAppointJob.Invoke(data);
  // Listeners hear of each appointment, but only the appointed player gets a tip. The cached
  // member entry isn't touched here; its fields change through the member attribute update.
  if (!IsOwnKey(data->member_unique_key)) return;
  if (data->gang_job == GangDefs::JOB_MASTER) {
    ShowTip("gang_notice_zhuanranga_master");
  } else {
    ShowTip("gang_notice_change_job", GangControl::GetGangPosition(data->gang_job));
  }
}

void GangModel::RecvB2C_GANG_KICKOUT_MEMBER(const Ref<B2C_GANG_KICKOUT_MEMBER>& data) {
  if (IsOwnKey(data->member_unique_key)) {
    // Cleared before the event, so that listeners find no guild. The tip takes its names from the
    // message and therefore doesn't need the cache.
    gang_info = nullptr;
    ShowTip("gang_notice_kicked", data->leader_nick, data->title);
  } else {
    RemoveMember(gang_info, data->member_unique_key);
  }
  RecvKickoutMember.Invoke(data);
}

void GangModel::RecvB2C_GANG_MODIFY_DATA(const Ref<B2C_GANG_MODIFY_DATA>& data) {
  RecvGangModify.Invoke();
  // The changed value isn't written to the cache here; RecvB2C_GANG_UPDATE_ATTRIB does that from
  // its own push. Only a notice change gets a tip.
  if (data->changetype == GangDefs::GANG_ATTR_CHANGE_TYPE_NOTICE) ShowTip("gang_notice_change_notice");
}

void GangModel::RecvB2C_GANG_JIREN_APPLY(const Ref<B2C_GANG_JIREN_APPLY>& data) {
  if (IsOwnKey(data->auth_unique_key)) {
    // Set before the event because GangInfoLogic refreshes on it and hides the successor button
    // once this flag is true.
    if (gang_info) gang_info->has_apply_jiren = true;
    // `expire_time` is a point in server time, in seconds, so the tip shows the difference: 10000
    // against a server time of 6400 gives 3600. Widening to 64 bits first keeps the subtraction
    // from wrapping.
    const int64_t left = int64_t{data->expire_time} - TimeUtils::GetServerTimeSec();
    ShowTip("gang_notice_jiren_master", LangUtils::GetTimeStr(left));
  }
  RecvGangJirenApply.Invoke(data);
}

void GangModel::RecvB2C_GANG_MEMBER_LEAVE(const Ref<B2C_GANG_MEMBER_LEAVE>& data) {
  if (IsOwnKey(data->member_unique_key)) {
    gang_info = nullptr;
  } else {
    RemoveMember(gang_info, data->member_unique_key);
  }
  RecvGangMemberLeave.Invoke(data);
}

void GangModel::RecvB2C_GANG_UPDATE_ATTRIB(const Ref<B2C_GANG_UPDATE_ATTRIB>& data) {
  // Without a cached guild there is nothing to patch, and the event isn't raised either, so its
  // listeners can count on a present guild.
  if (!data || !data->gang_info || !gang_info || !gang_info->gang_info) return;
  const GangData& update = *data->gang_info;
  GangData& cached = *gang_info->gang_info;
  CopyIfPresent(cached.title, update.title);
  CopyIfPresent(cached.language_id, update.language_id);
  CopyIfPresent(cached.badge_id, update.badge_id);
  CopyIfPresent(cached.arena_big_level, update.arena_big_level);
  CopyIfPresent(cached.is_direct_join, update.is_direct_join);
  CopyIfPresent(cached.notice, update.notice);
  CopyIfPresent(cached.jf, update.jf);
  CopyIfPresent(cached.enable_jiren, update.enable_jiren);
  CopyIfPresent(cached.master_cid, update.master_cid);
  CopyIfPresent(cached.master_nick, update.master_nick);
  CopyIfPresent(cached.member_count, update.member_count);
  CopyIfPresent(cached.member_max, update.member_max);
  // The application list is replaced as a whole, not merged: one missing from the update is gone
  // from the cache. A list that didn't come leaves the cached one standing. Fields not handled
  // here, such as the members and `prestige`, aren't changed by this push.
  if (update.arr_join_apply) cached.arr_join_apply = update.arr_join_apply;
  RecvGangUpdateAttrib.Invoke(data);
}

void GangModel::RecvB2C_GANG_MEMBER_UPDATE_ATTRIB(const Ref<B2C_GANG_MEMBER_UPDATE_ATTRIB>& data) {
  if (data->gang_member && gang_info && gang_info->gang_info && gang_info->gang_info->arr_member) {
    for (const Ref<GangMemberData>& update : *data->gang_member) {
      for (const Ref<GangMemberData>& cached : *gang_info->gang_info->arr_member) {
        // Members are matched by `id`, not by `unique_key`, and the first match ends the search.
        // An update for an id that isn't cached is skipped; it doesn't add a member.
        if (cached->id != update->id) continue;
        ConvertUtils::CopyProbufFields(*update, *cached);
        break;
      }
    }
  }
  // Raised even when no guild is cached, unlike the guild attribute event, so a listener must
  // check `gang_info` itself.
  RecvGangMemberUpdateAttrib.Invoke(data);
}

void GangModel::RecvB2C_GANG_CMD(const Ref<B2C_GANG_CMD>& data) {
  RecvGangCMD.Invoke(data);
  ShowTip("gang_notice_sendcmd_ok");
}

void GangModel::RecvB2C_GANG_CMD_FREE_LEFT(const Ref<B2C_GANG_CMD_FREE_LEFT>& data) {
  if (gang_info) {
    // Each message type has its own remaining count. Another type changes neither, yet the event
    // still passes it on.
    if (data->cd_type == GangDefs::GANG_MSG_TYPE_WORLD) gang_info->gang_world_free_left = data->free_left;
    if (data->cd_type == GangDefs::GANG_MSG_TYPE_CMD) gang_info->gang_cmd_free_left = data->free_left;
  }
  RecvGangCMDFreeLeft.Invoke(data);
}

void GangModel::RecvB2C_GANG_APPLY_DENY_ALL(const Ref<B2C_GANG_APPLY_DENY_ALL>& data) {
  // An empty list takes the place of the old one, so the count GangInfoLogic draws falls to 0.
  if (gang_info && gang_info->gang_info) gang_info->gang_info->arr_join_apply = Repeated<JoinApply>::Make();
  RecvGangDenyAll.Invoke();
  if (IsOwnKey(data->auth_unique_key)) ShowTip("gang_notice_apply_refuse");
}

void GangModel::RecvB2C_GANG_SIMPLE_INFO(const Ref<B2C_GANG_SIMPLE_INFO>& data) { RecvGangSimpleInfo.Invoke(data); }

void GangModel::RecvB2C_GANG_QUICK_JOIN(const Ref<B2C_GANG_QUICK_JOIN>& data) {
  RecvGangQuickJoin.Invoke(data->gang_id);
}

void GangModel::RecvB2C_GET_JOIN_GANG_SHOW(const Ref<B2C_GET_JOIN_GANG_SHOW>& data) {
  // Stored before the event, which carries no data: listeners read the recommendation from
  // `join_show_info`.
  join_show_info = data;
  RecvJoinShow.Invoke();
}

void GangModel::RecvB2C_GANG_SET_DATA(const Ref<B2C_GANG_SET_DATA>& /*data*/) { RecvGangSet.Invoke(); }

}  // namespace dravik
