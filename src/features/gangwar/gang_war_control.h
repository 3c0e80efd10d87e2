#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "ui/framework/logic/ui_logic.h"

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
  /// The strongholds' occupation arrived.
  MyEvent<> RecvOccupyInfo;
  /// Asks which heroes the war has used.
  void SendC2M_GET_USED_HERO_LIST() {}
};

// TODO(gangwar): the guild war.
class GangWarControl : public Control {
 public:
  const Ref<GangWarModel> model = NewModel<GangWarModel>(this);
  /// The war's end reward that waits, or null.
  Ref<PackReward::Reward> GetEndReward() { return nullptr; }
  /// A ranking's JSON array, three values a row, as a title line and one line a row.
  static std::string FormatGangWarTopList(std::string_view text) { return {}; }

  /// The war tab's badge, which the guild window and the mode hub show alike: a number ("1", or the attacks left)
  /// above 0, or else a plain dot; neither while the war's state is unknown.
  struct TabBadge {
    int32_t number = 0;
    bool dot = false;
  };
  TabBadge GetTabBadge() const { return {}; }
};

// TODO(gangwar): the war's tab of the guild window, which shows its "no_info" until then.
class GangWarLogic : public UILogic {};

// TODO(gangwar): the guild war's windows.
struct GangWarMainPanel {
  static Ref<MyPanel2> ShowPanel() { return nullptr; }
};
struct GangWarResultPanel {
  static Ref<MyPanel2> ShowPanel(const Ref<PackReward::Reward>& reward) { return nullptr; }
};

}  // namespace dravik
