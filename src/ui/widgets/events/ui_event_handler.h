#pragma once

#include "ui/widgets/events/ui_event.h"

namespace dravik {

/// The base of panels and sub-views. It turns its listener's enabling, disabling and destruction into the steps
/// init, show, hide and term, and passes every event on to `OnHandleEvent`. A step that throws still counts as done.
class UIEventHandler : public Object, public IUIEventHandler {
 public:
  void HandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) override;
  void HandleUpdate() override;

  bool HasInit() const { return _has_init; }
  bool HasShow() const { return _has_show; }
  bool Visible() const { return _has_show; }
  /// True while the init or the show step runs.
  bool IsInitOrShow() const { return _is_init_or_show; }

 protected:
  virtual void OnInit() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnTerm() {}
  virtual void OnUpdate() {}
  virtual void PostInit() {}
  virtual void PostShow() {}
  virtual void PostHide() {}
  virtual void PostTerm() {}
  virtual void PostUpdate() {}
  virtual void OnHandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) = 0;

 private:
  using Hook = void (UIEventHandler::*)();

  void CheckInit();
  void CheckShow();
  void CheckHide();
  void CheckTerm();
  void RunStep(Hook on, Hook post);

  bool _has_init = false;
  bool _has_show = false;
  bool _is_init_or_show = false;
};

}  // namespace dravik
