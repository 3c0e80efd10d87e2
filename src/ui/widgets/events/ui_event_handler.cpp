/*
 * Turns enable, disable and destroy events into steps guarded by flags, so that none runs twice in
 * a row. Init lasts from the first enable until destroy, while show and hide follow each enabling
 * and disabling. `OnHandleEvent` gets the event after the steps.
 */
#include "ui/widgets/events/ui_event_handler.h"

namespace dravik {

void UIEventHandler::HandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) {
  if (type == UIEvent::OnEnable) {
    CheckInit();
    // `OnInit` may have closed its own panel.
    if (_has_init) CheckShow();
  } else if (type == UIEvent::OnDisable) {
    CheckHide();
  } else if (type == UIEvent::OnDestroy) {
    // A destroy without a disable before it still hides first.
    CheckHide();
    CheckTerm();
  }
  OnHandleEvent(sender, type, data);
}

void UIEventHandler::HandleUpdate() {
  if (!_has_show) return;
  OnUpdate();
  PostUpdate();
}

void UIEventHandler::CheckInit() {
  // The flag goes up before the hooks, so an enable raised inside `OnInit` does not start init
  // again.
  if (std::exchange(_has_init, true)) return;
  const ScopedValue running(_is_init_or_show, true);
  RunStep(&UIEventHandler::OnInit, &UIEventHandler::PostInit);
}

void UIEventHandler::CheckShow() {
  if (std::exchange(_has_show, true)) return;
  const ScopedValue running(_is_init_or_show, true);
  RunStep(&UIEventHandler::OnShow, &UIEventHandler::PostShow);
}

void UIEventHandler::CheckHide() {
  if (std::exchange(_has_show, false)) RunStep(&UIEventHandler::OnHide, &UIEventHandler::PostHide);
}

void UIEventHandler::CheckTerm() {
  if (std::exchange(_has_init, false)) RunStep(&UIEventHandler::OnTerm, &UIEventHandler::PostTerm);
}

void UIEventHandler::RunStep(Hook on, Hook post) {
  // When `on` throws, `post` is skipped.
  Guarded([&] {
    (this->*on)();
    (this->*post)();
  });
}

}  // namespace dravik
