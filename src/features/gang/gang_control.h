#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

// TODO(gang): the guild's state and messages.
class GangModel : public Model {
 public:
  /// Asks for a guild's summary.
  void SendC2B_GANG_SIMPLE_INFO(int32_t gang_id, std::string_view unique_key = "") {}

  /// The player's guild, or null; its `title` is the guild's name.
  Ref<Record> gang_info;
  MyEvent<> RecvGangInfo;
  MyEvent<> RecvGangMemberLeave;

  /// Asks whether a guild is recommended to the player.
  void SendC2B_GET_JOIN_GANG_SHOW() {}
  /// The last recommendation, or null.
  Ref<Record> join_show_info;
  MyEvent<> RecvJoinShow;
  /// The answer to a request to join.
  MyEvent<Ref<Record>> RecvGangJoinApply;
};

// TODO(gang): the guild's windows.
class GangControl : public Control {
 public:
  // TODO(gang): the membership and the guild's window.
  bool HasGang() const { return false; }
  /// The guild's jump opens the guild's window, and the guild war's its tab.
  void OnAppInit() override;
  /// The guilds to join, or the player's own guild.
  void ShowGangPanel();
  /// On the tab of that name.
  void ShowGangMainPanel(std::string_view tag);
  /// The player's job in the guild, 0 without one.
  int32_t SelfGangJob() const { return 0; }
  /// The free recruitment posts left in world chat.
  int32_t GetGangWorldFreeCnt() const { return 0; }
  /// Type 2 is a recruitment post; false when refused.
  bool SendGangCmd(std::string_view cmd, int32_t type) { return false; }
  void SendJoinGang(int32_t gang_id) {}
  const Ref<GangModel> model = NewModel<GangModel>(this);
};

}  // namespace dravik
