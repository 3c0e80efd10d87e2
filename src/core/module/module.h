#pragma once

#include "base/base.h"

namespace dravik {

/// Something that can be put on the screen and taken off it.
class IShow {
 public:
  virtual ~IShow() = default;
  virtual void Show(bool show = true) = 0;
  virtual void Hide() = 0;
  virtual bool IsShow() const = 0;
};

/// A part of the game that exists once and lives for the whole process. Modules register themselves, and the
/// order of their construction is the order of every `OnAppInit` and `OnRestart`.
class ModuleBase : public Object {
 public:
  /// Holds null for a module whose construction has not finished.
  static const Array<Ref<ModuleBase>>& ModuleList();
  static const std::map<std::type_index, Ref<ModuleBase>>& ModuleMap();
  /// Lets go of every module, so that the next one of a class registers afresh. The game makes its modules once;
  /// tests that share a process make a feature's modules for each case.
  static void ForgetAll();

  virtual void OnAppInit() {}
  virtual void OnRestart() {}

 protected:
  ModuleBase();
  void OnConstructed() final;

 private:
  int _list_index;
};

/// A feature's data and its server messages. It may declare `Weak<ItsControl> control`.
class Model : public ModuleBase {};

/// A feature's flows and panels.
///
///     class BagControl : public Control {
///      public:
///       const Ref<BagModel> model = NewModel<BagModel>(this);
///       void ShowBag();  // ShowOne<BagPanel>() in the source file, which includes the panel's header.
class Control : public ModuleBase {
 protected:
  template <class ItsModel, class Self>
  static Ref<ItsModel> NewModel(Self* control) {
    const auto model = New<ItsModel>();
    if constexpr (requires { model->control; }) model->control = control;
    return model;
  }
};

}  // namespace dravik
