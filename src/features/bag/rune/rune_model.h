#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/bag/rune/rune_messages.h"

namespace dravik {

namespace entity {
struct RuneBase;
}
class RuneControl;

/// The runes the player owns, marked on the rows of the rune table (`get`, `gettime`), which every view reads.
class RuneModel : public Model {
 public:
  void OnAppInit() override;
  /// A change of account, server or character forgets the runes, which may be another account's: the next full list
  /// brings the new ones. A reconnection keeps them until then.
  void OnRestart() override;

  /// The first row of the rune table with that id, or null.
  static Ref<entity::RuneBase> GetRuneInfo(int32_t runeid);
  /// A new list of the rows of that `sort_id` (1 main, 2 other), in table order.
  static Array<Ref<entity::RuneBase>> GetRuneList(int32_t needtype);
  /// Marks every row from the owned runes; the first record of an id gives its time.
  void UpdateAll();

  void RecvInfo(Ref<PackRune::M2C_RUNE_INFO> record);
  /// Marks the new rune, then opens its window when its row asks for one.
  void RecvUpdate(Ref<PackRune::M2C_RUNE_UPDATE> record);

  Weak<RuneControl> control;
  Array<Ref<PackRune::Rune>> runes;
  /// After the owned runes change.
  MyEvent<> OnDataUpdate;
};

}  // namespace dravik
