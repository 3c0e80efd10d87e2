// The client's settings that the server keeps for the player, handed back at every login and replaced by each save;
// the store rating's state, one window a day; and the gift codes of accounts/gift_codes.json, each good once.

#include "features/role/system/system_messages.h"
#include "net/records/common.h"
#include "platform/json/json.h"
#include "sandbox/content_folder.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackCommon;
using namespace PackGameRating;
using namespace PackActivationCode;

namespace {

constexpr int32_t kRatingCooldown = kDay;  ///< Seconds: one window a day.
constexpr uint8_t kGraded = 2;

struct Rating : IPBData {
  RECORD(Rating);
  FIELD(1, Required<uint8_t>, status);
  FIELD(2, Required<int32_t>, show_last_time);

  static void Seed(Session& /*session*/, Rating& rating) {
    rating.status = 0;
    rating.show_last_time = 0;
  }
};

/// The codes that the account has used.
struct UsedCodes : IPBData {
  RECORD(UsedCodes);
  FIELD(1, Repeated<std::string>, codes);

  static void Seed(Session& /*session*/, UsedCodes& used) { used.codes = Repeated<std::string>::Make(); }
};

void PushRating(Session& session) {
  const Rating& rating = SubjectOf<Rating>(session);
  session.Send(Make<M2C_GET_RATING_INFO>([&](auto& r) {
    r.status = rating.status;
    r.show_last_time = rating.show_last_time;
    r.cd_time = kRatingCooldown;
    r.url = "";
  }));
}

const ValueTable& GiftCodes() {
  static const ValueTable codes = Json::Read(Files::ReadText(ContentFolder() / "accounts/gift_codes.json")).AsTable();
  return codes;
}

}  // namespace

HANDLE(C2B_SYS_CONFIG_GET) {
  const Account& account = AccountOf(session);
  session.Send(Make<B2C_SYS_CONFIG_GET>([&](auto& r) {
    r.sys_setup = Make<sys_config>([&](auto& copy) {
      copy.hero_up_set = account.settings->hero_up_set;
      copy.kv = account.settings->kv;
    });
  }));
}

HANDLE(C2B_SYS_CONFIG_SAVE) {
  AccountOf(session).settings = request->sys_setup;
  session.Send<B2C_SYS_CONFIG_SAVE>();
}

LOGIN_STEP(Rating) { PushRating(session); }

// A window was shown and answered: its time starts the cool-down, and a grade ends the asking.
HANDLE(C2M_GAME_RATING_OPER) {
  Rating& rating = SubjectOf<Rating>(session);
  rating.show_last_time = ServerTimeSec();
  if (request->oper == kGraded) rating.status = 1;
  PushRating(session);
}

HANDLE(C2B_ACTIVATION_CODE_USE) {
  const std::string& code = request->activation_code;
  const Value* awards = GiftCodes()->Find(code);
  Array<std::string>& used = *SubjectOf<UsedCodes>(session).codes;
  if (!awards || used.Contains(code)) {
    return Refuse(session, ErrorRow::CodeNotValid, Format("the code {0}, unknown or used", code));
  }
  used.push_back(code);
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  const auto reply = Echo<B2C_ACTIVATION_CODE_USE>(request);
  for (const auto& [id, count] : ItemCounts(awards->AsList())) {
    change.AddItem(id, count);
    reply->award_list.Ensure().push_back(Make<PackChEquip::gift_equip>([&](auto& r) {
      r.equip_id = id;
      r.equip_num = static_cast<int32_t>(count);
    }));
  }
  change.Send();
  session.Send(reply);
}

}  // namespace dravik::sandbox
