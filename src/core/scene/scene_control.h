#pragma once

#include "core/scene/scene_model.h"

namespace dravik {

class FightSceneEvent;
class ISceneBehavior;
class ISceneLoadingPanel;
class PointerEventData;
class RoleBundle;
class Scene;
class SceneBundle;
class SceneInfo;
class SceneObject;
class SceneRequest;
class Task;
enum class SceneLoad;

/// Enters the scenes that the server names, and hands each to the behaviour of its sort. The town is loaded by the
/// first entry and stays, hidden during battles; one battle scene at a time is loaded beside it. Received packets are
/// held back while a scene loads.
class SceneControl : public Control {
 public:
  static constexpr std::string_view USER = "SceneControl";

  SceneControl();
  void OnAppInit() override;
  void OnRestart() override;

  /// A sort that has a behaviour already throws `KeyError`.
  void RegisterBehavior(int32_t scene_sort_id, Weak<ISceneBehavior> behavior);
  /// Null before the first scene and between two scenes.
  Weak<ISceneBehavior> CurrentBehavior() const { return _cur_behavior; }
  /// The entry has come to its end.
  bool IsSceneLoaded() const { return _scene_loaded; }
  /// The routines of the entry under way, for a report on a game that stands still.
  std::string DescribeEntry() const;
  bool InTrainScene() const;
  /// Asks the server, once for each entry.
  void LeaveCurrentScene();

  bool PlayedBGM() const { return _played_bgm; }
  void PlayBackground(std::string_view bgm_id);

  const Ref<SceneModel> model = NewModel<SceneModel>(this);
  /// A character has been chosen and is about to log in.
  MyEvent<> GameStartEvent;
  /// The first entry since the start or a restart has ended.
  MyEvent<> FirstEnterScene;
  MyEvent<> LeaveSceneEvent;
  /// Already while it is being entered.
  bool InFightScene = false;
  bool NeedTriggerScenario = true;
  /// A model is walking through the battle scene.
  bool IsInFightSceneEvent = false;

 private:
  class EntryTimer;
  using LoadingPanel = Ref<ISceneLoadingPanel>;

  struct LoadedScene {
    /// The scene's name, which is its resource id.
    std::string Name() const;

    Ref<SceneBundle> bundle;
    Weak<SceneInfo> info;
  };

  // scene_control.cpp
  void DoUpdate();
  void OnScreenTouch(Vector2 pos);
  void OnHoldTouch(PointerEventData& event);
  void OnFightSceneEvt(Weak<FightSceneEvent> evt);
  Routine PresentEventRole(Ref<RoleBundle> bundle, Weak<SceneObject> parent);

  // scene_control_entry.cpp
  void OnEnterScene();
  bool ResumeAfterReconnect();
  Routine DoFirstEnterScene();
  void EndFirstEntry();
  Routine DoEnterScene();
  Routine OnEnterMcity(Ref<entity::SceneBase> scene_base, LoadingPanel panel);
  void ActivateMcity();
  Routine OnEnterFightScene(Ref<entity::SceneBase> scene_base, LoadingPanel panel);
  Routine PrepareFighterRes(LoadingPanel panel);
  void FinishEntry(const LoadingPanel& panel);
  void LeaveLastScene();
  void Report(std::string_view action) const;

  // scene_control_loading.cpp
  Routine LoadMcity(int32_t res_id);
  Routine LoadBuildings();
  Routine BuildSceneBundle(Ref<entity::SceneBase> scene_base, LoadingPanel panel, bool is_preload);
  Routine WaitForRetry(std::string error);
  /// Leaves `_fight` holding that scene, or nothing.
  Routine KeepOnlyFightScene(int32_t res_id);
  static Routine Unload(LoadedScene scene);
  void OnSceneBundleLoaded(Weak<Scene> scene, SceneLoad mode);
  static void FixSceneResID(entity::SceneBase& scene_base);
  Routine PreloadNextScene();

  OrderedMap<int32_t, Weak<ISceneBehavior>> _behaviors;
  Weak<ISceneBehavior> _cur_behavior;
  const Ref<Task> _enter_task;
  const Ref<Task> _preload_task;
  bool _first_enter = true;
  bool _scene_loaded = false;
  bool _is_leaving = false;
  bool _played_bgm = false;
  /// The entry is held up by a bundle that failed.
  bool _awaits_retry = false;
  /// What the entry under way has shown, until it hides it: an entry cut short leaves it to the next, which may be a
  /// first entry that shows none.
  LoadingPanel _shown_loading_panel;
  Weak<FightSceneEvent> _last_scene_evt;

  LoadedScene _mcity;
  /// Empty while the town is current.
  LoadedScene _fight;
  /// The next stage's scene, loaded and hidden while the town is current.
  LoadedScene _preload;
  Ref<SceneRequest> _preload_operation;
};

}  // namespace dravik
