#pragma once

#include "battle/protocol/fight_replay.h"
#include "battle/replay/replay_recording.h"
#include "battle/replay/standalone_fight_scene.h"

namespace dravik {

class FightReplayControl;

namespace entity {
struct SceneBase;
}
namespace PackFight {
struct FightUnit;
struct M2C_FIGHT_INFO;
}  // namespace PackFight

/// Fetches recorded battles, and keeps each as a file named by its id.
class FightReplayModel : public Model {
 public:
  void OnAppInit() override;
  void GetReplayData(const std::string& id, bool show_confirm);
  void EnterScene();

  Weak<FightReplayControl> control;

 private:
  void DoGetReplayData(const std::string& id);
  void ON_M2C_FIGHT_REPLAY(const Ref<PackFight::V2C_FIGHT_REPLAY>& reply);
  void PlayFile(const Files::Path& file, const std::string& id);
  bool IsFetching() const;
};

/// The replay scene. It holds the recording while the battle plays it.
class FightReplayControl : public StandaloneFightScene {
 public:
  FightReplayControl();

  /// Enters the replay scene. False, with a tip, when the text is no playable recording.
  bool DecodePack(std::string_view text, const std::string& id);
  Routine Prepare() override;

  Optional<ReplayUnit> GetNextUnit();
  /// Takes the next recorded step only if it is a refill, with what its matches did.
  Ref<PackFight::FightUnit> GetNextSupplyUnit();

  const Ref<FightReplayModel> model = NewModel<FightReplayModel>(this);
  Ref<entity::SceneBase> ReplayScene;  ///< Where the battle was fought.
  Optional<std::string> LastReplayId;

 private:
  bool PlayReplay(ReplayRecording recording);

  Ref<PackFight::M2C_FIGHT_INFO> _fight_info;
  std::deque<ReplayUnit> _units;
};

}  // namespace dravik
