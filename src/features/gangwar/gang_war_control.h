#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class MyPanel2;
namespace PackReward {
struct Reward;
}

// TODO(gangwar): the guild war's state.
class GangWarModel : public Model {
 public:
  void SendC2B_GANG_WAR_ENTER_INFO() {}
  /// The war's stage for the player's guild, or null.
  Ref<Record> enter_info;
  MyEvent<> RecvEnterInfo;
};

// TODO(gangwar): the guild war.
class GangWarControl : public Control {
 public:
  const Ref<GangWarModel> model = NewModel<GangWarModel>(this);
  /// The war's end reward that waits, or null.
  Ref<PackReward::Reward> GetEndReward() { return nullptr; }
  /// A ranking's JSON array, three values a row, as a title line and one line a row.
  static std::string FormatGangWarTopList(std::string_view text) { return {}; }
};

// TODO(gangwar): the guild war's windows.
struct GangWarMainPanel {
  static Ref<MyPanel2> ShowPanel() { return nullptr; }
};
struct GangWarResultPanel {
  static Ref<MyPanel2> ShowPanel(const Ref<PackReward::Reward>& reward) { return nullptr; }
};

}  // namespace dravik
