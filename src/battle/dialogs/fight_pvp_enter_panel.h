#pragma once

#include "core/scene/scene_loading_panel.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ParticalInstance;

/// The loading screen before a duel: both sides slide in, and stay for at least two seconds. A scene's behaviour
/// takes it with both sides by `Between`.
class FightPVPEnterPanel : public MyPanel2, public ISceneLoadingPanel {
 public:
  struct VSInfo {
    int32_t head_res = 0;  ///< Outside the arena.
    std::string nick;
    int32_t arena_level = 0;
    int32_t sort_id = 0;  ///< 0 when `base_ids` are heroes; otherwise they are monsters.
    Array<int32_t> base_ids;
  };

  FightPVPEnterPanel();
  static Ref<FightPVPEnterPanel> Instance();
  /// The loading screen of a duel of `self` against `target`, in the arena's look when `arena`.
  static Ref<FightPVPEnterPanel> Between(VSInfo self, VSInfo target, bool arena);

  Routine StartShow() override;
  void StartHide() override { StartTask("_LateHide", _LateHide()); }
  void SetStatus(std::string_view /*text*/) override {}
  void SetLoadingHandle(Ref<SceneRequest> /*op*/, std::string /*prefix*/) override {}
  void SetResLoadingStatuse(Ref<CacheLoader> loader, std::string text) override;

  bool IsArena = false;  ///< Titles and class icons instead of avatars.
  Optional<VSInfo> SelfInfo;
  Optional<VSInfo> TargetInfo;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override { DestroyEffect(); }
  void DestroyEffect();
  Routine _Fill();
  Routine SetNode(std::string side, VSInfo data);
  void ShowPlayer(const Weak<SceneObject>& root, const VSInfo& data) const;
  Routine Slide(std::string clip);
  Routine _LateHide();
  Routine ShowProgress(Ref<CacheLoader> loader);

  Weak<ParticalInstance> _partical;
  float _hide_time = 0;
};

}  // namespace dravik
