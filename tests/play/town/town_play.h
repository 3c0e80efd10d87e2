#pragma once

#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/town/town.h"
#include "tests/play/play.h"

namespace dravik {

/// A fresh account's town, as the sandbox keeps it, through the client's own model.
class TownPlay : public PlayTest {
 public:
  void EnterTown() {
    EnterGame();
    sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::SendTown(session); });
    WaitUntil("the town", [] { return !town().BuildingDict.empty(); });
    WaitUntil("the bag", [] { return PluginMM::package->model->HasBag(); });
  }
  static MainCityModel& town() { return *PluginMM::mainCity->model; }
  static const MainCityModel::Detail& At(int position) { return town().BuildingDict.at(position); }
  static entity::Character& Role() { return *PluginMM::character->model->Character; }
  /// Money of that field and an item, given by the sandbox as an action of the player's would be.
  void Give(std::string_view field, int64_t amount, int32_t item = 0) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::AccountChange change(session, sandbox::AccountOf(session));
      if (!field.empty()) change.AddMoney(field, amount);
      if (item != 0) change.AddItem(item, amount);
      change.Send();
    });
    RunFor(0.3);
  }
  /// Until the position's status is that, and the reply and its push have both come.
  static void WaitForStatus(int position, int status) {
    WaitUntil(Format("position {0} at {1}", position, status), [&] { return At(position)->status == status; });
    Step(5);
  }
};

}  // namespace dravik
