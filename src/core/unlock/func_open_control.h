#pragma once

#include "core/unlock/func_open_model.h"

namespace dravik {

/// `Unknown` has no record, `Lock` will open one day, and `Disabled` never will.
NAMED_ENUM(FuncOpenState, Unknown = 0, Open = 1, Lock = 2, Disabled = 3);

/// Answers which features the player has unlocked, by the ids of `OpenFuncDefs`, and leads to their screens. An id
/// below 1 is always open.
class FuncOpenControl : public Control {
 public:
  void OnAppInit() override;

  bool IsFuncOpen(int32_t id) const { return GetFuncOpenState(id) == FuncOpenState::Open; }
  /// Tells the player why not.
  bool IsFuncOpenAndTip(int32_t id) const;
  /// Whether this server has the feature at all.
  bool IsFuncOpenForArea(int32_t id, bool is_show_tip) const;
  FuncOpenState GetFuncOpenState(int32_t id) const;
  int32_t GetTasklLimit(int32_t id) const;
  int32_t GetGuankaLimit(int32_t id) const;
  /// Empty when there is nothing to say.
  std::string GetFuncNotOpenTip(int32_t id) const;
  void ShowFuncNotOpenTip(int32_t id) const;

  /// Each feature says in its `OnAppInit` how its screen is opened, for `GotoFunction`:
  ///
  ///     PluginMM::funopen->AddDestination(OpenFuncDefs::ID_HERO, {this, &HeroControl::ShowMain});
  void AddDestination(int32_t id, Action<int32_t> open);
  /// Opens the feature's screen, or tells why it is locked. `param1` is a stage or an activity, for those that take
  /// one.
  void GotoFunction(int32_t id, int32_t param1 = 0) const;

  const Ref<FuncOpenModel> model = NewModel<FuncOpenModel>(this);

 private:
  OrderedMap<int32_t, Action<int32_t>> _destinations;
};

}  // namespace dravik
