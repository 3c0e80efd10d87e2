// The collection book: the account keeps each picture's heroes and what was claimed.

#include "data/entity/hero.h"
#include "features/hero/tujian_messages.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/heroes/roster.h"

namespace dravik::sandbox {

using namespace PackCollectPicture;

// The book goes out as it stands; CollectIntoBook adds a picture to it with the first hero
// collected for that picture.
HANDLE(C2M_COLLECTPICTURE_GET_INFO) {
  const Account& account = AccountOf(session);
  session.Send(Make<M2C_COLLECTPICTURE_GET_INFO>([&](auto& r) { r.pictures = account.book; }));
}

// A hero's status within a picture goes from 0 or no record, through 1 once collected, to 2 once
// claimed. Just status 1 can be claimed, so a repeated request is refused and pays nothing.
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
  // The reward hangs on the picture's row, not on the hero. Without a row the claim still stands
  // and is answered, with no items.
  if (row) change.AddItems(row->rewards);
  change.Send();
  session.Send(Echo<M2C_COLLECTPICTURE_GET_REWARD>(request));
}

// Goes through the whole table, since one hero may stand in several pictures, and sends the
// touched pictures together in one message.
void CollectIntoBook(Session& session, const Array<int32_t>& hero_ids) {
  Account& account = AccountOf(session);
  Array<Ref<picture_item_info>> changed;
  for (const auto& row : SampleRows<entity::CollectPicture>("CollectPicture")) {
    Ref<picture_item_info> picture;
    for (const auto& known : account.book) {
      if (known->picture_id == row->id) picture = known;
    }
    // Captures the picture by reference, so once the loop below has made a missing picture, later
    // lookups see the new entry.
    const auto hero_of = [&](int32_t hero_id) -> Ref<picture_hero> {
      if (!picture) return nullptr;
      for (const auto& known : picture->hero_list) {
        if (known->hero_id == hero_id) return known;
      }
      return nullptr;
    };
    bool collected = false;
    bool complete = true;
    for (const Value& entry : row->hero_list) {
      const int32_t hero_id = entry.To<int32_t>();
      Ref<picture_hero> hero = hero_of(hero_id);
      // Statuses 1 and 2 are left alone; setting a claimed hero back to 1 would let its reward be
      // taken twice.
      if (hero_ids.Contains(hero_id) && (!hero || hero->status == 0)) {
        if (!picture) {
          picture = account.book.Ensure().emplace_back(Make<picture_item_info>([&](auto& p) {
            p.picture_id = row->id;
            p.add_attrs = 0;
          }));
        }
        if (!hero)
          hero = picture->hero_list.Ensure().emplace_back(Make<picture_hero>([&](auto& h) { h.hero_id = hero_id; }));
        hero->status = 1;
        collected = true;
      }
      // Tested after the hero's own update, so one collected just now counts, as does one already
      // claimed.
      complete = complete && hero && hero->status > 0;
    }
    if (!collected) continue;
    // A stand-in for the server's rule: the picture's bonus comes into force once each of its heroes is collected.
    if (complete) picture->add_attrs = 1;
    changed.push_back(picture);
  }
  if (changed.empty()) return;
  session.Send(Make<M2C_COLLECTPICTURE_REFRESH_INFO>([&](auto& r) { r.pictures = changed; }));
}

}  // namespace dravik::sandbox
