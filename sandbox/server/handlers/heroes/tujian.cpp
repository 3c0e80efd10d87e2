// The collection book: the account keeps each picture's heroes and what was claimed.

#include "data/entity/hero.h"
#include "features/hero/tujian_messages.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"

namespace dravik::sandbox {

using namespace PackCollectPicture;

HANDLE(C2M_COLLECTPICTURE_GET_INFO) {
  const Account& account = AccountOf(session);
  session.Send(Make<M2C_COLLECTPICTURE_GET_INFO>([&](auto& r) { r.pictures = account.book; }));
}

HANDLE(C2M_COLLECTPICTURE_GET_REWARD) {
  Account& account = AccountOf(session);
  Ref<picture_hero> claimed;
  for (const auto& picture : account.book) {
    if (picture->picture_id != request->picture_id) continue;
    for (const auto& hero : picture->hero_list) {
      if (hero->hero_id == request->hero_id && hero->status == 1) claimed = hero;
    }
  }
  if (!claimed) {
    return Refuse(session, Format("the claim of hero {0} of picture {1}, which waits for none", request->hero_id,
                                  request->picture_id));
  }
  claimed->status = 2;
  AccountChange change(session, account);
  // What the client's table says the picture gives.
  const auto row = FindSampleRow<entity::CollectPicture>(
      "CollectPicture", [&](const auto& config) { return config->id == request->picture_id; });
  if (row) change.AddItems(row->rewards);
  change.Send();
  session.Send(Echo<M2C_COLLECTPICTURE_GET_REWARD>(request));
}

}  // namespace dravik::sandbox
