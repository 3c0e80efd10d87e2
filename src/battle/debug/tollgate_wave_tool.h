#pragma once

#include "platform/scene/component.h"

namespace dravik::fight {

class Battle;
struct WaveMonsterData;

/// The level designers' wave preview: any wave of the wave table put on the battlefield of a running battle, each
/// monster's column, waiting rounds, body size and art edited and seen at once, and the edited rows dumped as lines of
/// the table. The editor calls it; nothing in the game does.
class TollgateWaveTool final : public Component {
 public:
  RECORD(TollgateWaveTool, Component);
  MEMBER(int32_t, WaveId);

  /// Once a battle, before the rest.
  void InitBattle(const Weak<Battle>& battle);
  /// Replaces `Monsters` with the rows of wave `WaveId`, which take the current enemy wave's place.
  void LoadWave();
  /// The wave after `WaveId` in the table, or the first after the last or for a wave that is not there.
  void NextWave();
  /// Applies the edits of `Monsters`, one monster after the other.
  void Refresh();
  /// Appends the rows to the dump, which keeps what was dumped before.
  void DumpWave() const;
  /// Empties the dump, once the designer has confirmed.
  void ClearDump() const;

  Array<Ref<WaveMonsterData>> Monsters;
  /// Beside the program's assets, as "WaveMonster.csv".
  std::string dump_path = DefaultDumpPath();
  static std::string DefaultDumpPath();

 private:
  Routine RefreshAll();

  Weak<Battle> _battle;
  /// Ascending.
  Array<int32_t> _wave_ids;
};

}  // namespace dravik::fight
