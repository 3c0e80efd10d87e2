#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class GangControl;
namespace PackGang {
struct B2C_GANG_ACCEPT_APPLY;
struct B2C_GANG_APPLY_DENY_ALL;
struct B2C_GANG_APPOINT_JOB;
struct B2C_GANG_CMD;
struct B2C_GANG_CMD_FREE_LEFT;
struct B2C_GANG_CREATE;
struct B2C_GANG_DELETE_JOIN_APPLY;
struct B2C_GANG_GET_GANG_LIST;
struct B2C_GANG_GET_SELF_GANG_INFO;
struct B2C_GANG_JIREN_APPLY;
struct B2C_GANG_JOIN_APPLY;
struct B2C_GANG_KICKOUT_MEMBER;
struct B2C_GANG_MEMBER_LEAVE;
struct B2C_GANG_MEMBER_UPDATE_ATTRIB;
struct B2C_GANG_MODIFY_DATA;
struct B2C_GANG_QUICK_JOIN;
struct B2C_GANG_REFUSE_APPLY;
struct B2C_GANG_SET_DATA;
struct B2C_GANG_SIMPLE_INFO;
struct B2C_GANG_UPDATE_ATTRIB;
struct B2C_GET_JOIN_GANG_SHOW;
struct GangSetData;
}  // namespace PackGang

/// The guild's requests, and the player's own guild as the last answer left it and the pushes patched it. Every
/// guild window reads `gang_info` at each redraw; a listener sees a kick or leaving of the player with it null.
class GangModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override { gang_info = nullptr; }
  void ClearData() { gang_info = nullptr; }

  void SendC2B_GANG_GET_SELF_GANG_INFO();
  /// `is_show_all` 0 asks for a page, 1 searches by `title` on page 0; both go as their low 8 bits.
  void SendC2B_GANG_GET_GANG_LIST(int32_t page_id, int32_t is_show_all, std::string_view title);
  void SendC2B_GANG_SET_DATA(SharedArray<Ref<PackGang::GangSetData>> set_list);
  /// An `arena_big_level` of 1 is sent as 0.
  void SendC2M_GANG_CREATE(std::string_view title, int32_t badge_id, int32_t is_direct_join, int32_t arena_big_level,
                           std::string_view lang_id);
  void SendC2B_GANG_JOIN_APPLY(int32_t gang_id);
  void SendC2B_GANG_DELETE_JOIN_APPLY(int32_t gang_id);
  void SendC2B_GANG_ACCEPT_APPLY(std::string_view applier_unique_key);
  void SendC2B_GANG_REFUSE_APPLY(std::string_view applier_unique_key);
  void SendC2B_GANG_APPOINT_JOB(int32_t gang_job, std::string_view member_unique_key);
  void SendC2B_GANG_KICKOUT_MEMBER(std::string_view member_unique_key);
  void SendC2B_GANG_MODIFY_DATA(uint16_t type, std::string_view content);
  void SendC2B_GANG_JIREN_APPLY();
  void SendC2B_GANG_MEMBER_LEAVE();
  void SendC2B_GANG_CMD(std::string_view chat_content, int32_t cd_type);
  void SendC2B_GANG_APPLY_DENY_ALL();
  /// `unique_key`: a player of that guild, such as its master or the player whose card is open, or empty.
  void SendC2B_GANG_SIMPLE_INFO(int32_t gang_id, std::string_view unique_key = "");
  void SendC2B_GANG_QUICK_JOIN();
  /// Sent as 5416, the recommendation's request.
  void SendC2B_GET_JOIN_GANG_SHOW();

  /// The last own-guild answer, the received record itself; null without one, and after the player left.
  Ref<PackGang::B2C_GANG_GET_SELF_GANG_INFO> gang_info;
  /// The last recommendation; kept for the whole run, through restarts.
  Ref<PackGang::B2C_GET_JOIN_GANG_SHOW> join_show_info;

  MyEvent<> RecvGangInfo;
  MyEvent<Ref<PackGang::B2C_GANG_GET_GANG_LIST>> RecvGangList;
  MyEvent<> RecvGangCreate;
  MyEvent<Ref<PackGang::B2C_GANG_JOIN_APPLY>> RecvGangJoinApply;
  MyEvent<Ref<PackGang::B2C_GANG_DELETE_JOIN_APPLY>> RecvDeleteJoinApply;
  MyEvent<Ref<PackGang::B2C_GANG_ACCEPT_APPLY>> RecvAcceptApply;
  MyEvent<Ref<PackGang::B2C_GANG_REFUSE_APPLY>> RecvRefuseApply;
  MyEvent<Ref<PackGang::B2C_GANG_APPOINT_JOB>> RecvAppointJob;
  MyEvent<Ref<PackGang::B2C_GANG_KICKOUT_MEMBER>> RecvKickoutMember;
  MyEvent<> RecvGangModify;
  MyEvent<Ref<PackGang::B2C_GANG_JIREN_APPLY>> RecvGangJirenApply;
  MyEvent<Ref<PackGang::B2C_GANG_MEMBER_LEAVE>> RecvGangMemberLeave;
  MyEvent<Ref<PackGang::B2C_GANG_UPDATE_ATTRIB>> RecvGangUpdateAttrib;
  MyEvent<Ref<PackGang::B2C_GANG_MEMBER_UPDATE_ATTRIB>> RecvGangMemberUpdateAttrib;
  MyEvent<Ref<PackGang::B2C_GANG_CMD>> RecvGangCMD;
  MyEvent<Ref<PackGang::B2C_GANG_CMD_FREE_LEFT>> RecvGangCMDFreeLeft;
  MyEvent<> RecvGangDenyAll;
  MyEvent<Ref<PackGang::B2C_GANG_SIMPLE_INFO>> RecvGangSimpleInfo;
  MyEvent<int32_t> RecvGangQuickJoin;  ///< The joined guild's id.
  MyEvent<> RecvJoinShow;
  MyEvent<> RecvGangSet;

  Weak<GangControl> control;

 private:
  void RecvB2C_GANG_GET_SELF_GANG_INFO(const Ref<PackGang::B2C_GANG_GET_SELF_GANG_INFO>& data);
  void RecvB2C_GANG_GET_GANG_LIST(const Ref<PackGang::B2C_GANG_GET_GANG_LIST>& data);
  void RecvB2C_GANG_CREATE(const Ref<PackGang::B2C_GANG_CREATE>& data);
  void RecvB2C_GANG_JOIN_APPLY(const Ref<PackGang::B2C_GANG_JOIN_APPLY>& data);
  void RecvB2C_GANG_DELETE_JOIN_APPLY(const Ref<PackGang::B2C_GANG_DELETE_JOIN_APPLY>& data);
  void RecvB2C_GANG_ACCEPT_APPLY(const Ref<PackGang::B2C_GANG_ACCEPT_APPLY>& data);
  void RecvB2C_GANG_REFUSE_APPLY(const Ref<PackGang::B2C_GANG_REFUSE_APPLY>& data);
  void RecvB2C_GANG_APPOINT_JOB(const Ref<PackGang::B2C_GANG_APPOINT_JOB>& data);
  void RecvB2C_GANG_KICKOUT_MEMBER(const Ref<PackGang::B2C_GANG_KICKOUT_MEMBER>& data);
  void RecvB2C_GANG_MODIFY_DATA(const Ref<PackGang::B2C_GANG_MODIFY_DATA>& data);
  void RecvB2C_GANG_JIREN_APPLY(const Ref<PackGang::B2C_GANG_JIREN_APPLY>& data);
  void RecvB2C_GANG_MEMBER_LEAVE(const Ref<PackGang::B2C_GANG_MEMBER_LEAVE>& data);
  void RecvB2C_GANG_UPDATE_ATTRIB(const Ref<PackGang::B2C_GANG_UPDATE_ATTRIB>& data);
  void RecvB2C_GANG_MEMBER_UPDATE_ATTRIB(const Ref<PackGang::B2C_GANG_MEMBER_UPDATE_ATTRIB>& data);
  void RecvB2C_GANG_CMD(const Ref<PackGang::B2C_GANG_CMD>& data);
  void RecvB2C_GANG_CMD_FREE_LEFT(const Ref<PackGang::B2C_GANG_CMD_FREE_LEFT>& data);
  void RecvB2C_GANG_APPLY_DENY_ALL(const Ref<PackGang::B2C_GANG_APPLY_DENY_ALL>& data);
  void RecvB2C_GANG_SIMPLE_INFO(const Ref<PackGang::B2C_GANG_SIMPLE_INFO>& data);
  void RecvB2C_GANG_QUICK_JOIN(const Ref<PackGang::B2C_GANG_QUICK_JOIN>& data);
  void RecvB2C_GET_JOIN_GANG_SHOW(const Ref<PackGang::B2C_GET_JOIN_GANG_SHOW>& data);
  void RecvB2C_GANG_SET_DATA(const Ref<PackGang::B2C_GANG_SET_DATA>& data);
};

}  // namespace dravik
