#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/friend/friend_control.h"
#include "features/friend/invite_panel.h"
#include "features/mail/mail_box_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/shop/charge/charge_control.h"
#include "net/dispatch/opcode_map.h"
#include "tests/ui/panels/panel_rows.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackFriend;

void Role(int32_t level) {
  const auto role = New<entity::Character>();
  role->level = level;
  role->nick = "Wanderer";
  role->unique_key = "player-1";
  PluginMM::character->model->Character = role;
  OpenEveryFeature();
}

/// Three friends: the first two rewards open, the first claimed.
void InviterState() {
  OpcodeMap::DispatchProbuf(ToInt(M2C_GET_FRIEND_INVITE::kOpcode), Make<M2C_GET_FRIEND_INVITE>([](auto& r) {
    r.friend_nums = 3;
    r.window_cd = 86400;
    r.window_time = 0;
    r.award_list = Array<Ref<AwardList>>();
    for (const int32_t id : {1, 2, 3, 4}) {
      r.award_list->push_back(Make<AwardList>([&](auto& award) {
        award.award_id = id;
        award.is_get = id == 1 ? 1 : 0;
      }));
    }
    r.be_invite_award = 0;
    r.be_invite = 0;
  }));
}

void InvitedState() {
  OpcodeMap::DispatchProbuf(ToInt(M2C_GET_FRIEND_INVITE::kOpcode), Make<M2C_GET_FRIEND_INVITE>([](auto& r) {
    r.friend_nums = 0;
    r.window_cd = 86400;
    r.window_time = 0;
    r.be_invite_award = 0;
    r.be_invite = 1;
    r.be_invite_nick = "Mira";
  }));
}

}  // namespace

PANEL_ROW(MailBoxPanel_Friend) {
  Role(8);
  InviterState();
  MailBoxPanel::selectID = std::string(MailBoxPanel::Friedn);
  return ShowNew<MailBoxPanel>();
}

/// With the gold bag's daily gold, taken today.
PANEL_ROW(MailBoxPanel_FriendGoldBag) {
  Role(8);
  InviterState();
  const int32_t now = TimeUtils::GetServerTimeSec();
  PluginMM::charge->model->goldbaginfo = Make<PackGoldBag::M2C_GOLD_BAG_INFO>([&](auto& r) {
    r.get_gold = 300;
    r.total_gold = 3000;
    r.expire_time = now + 9 * 86400;
    r.award_last_time = now;
    r.single_day_gold = 100;
  });
  MailBoxPanel::selectID = std::string(MailBoxPanel::Friedn);
  return ShowNew<MailBoxPanel>();
}

PANEL_ROW(MailBoxPanel_Invited) {
  Role(6);
  InvitedState();
  MailBoxPanel::selectID = std::string(MailBoxPanel::Friedn);
  return ShowNew<MailBoxPanel>();
}

PANEL_ROW(InvitePanel) { return ShowNew<InvitePanel>(); }

}  // namespace dravik
