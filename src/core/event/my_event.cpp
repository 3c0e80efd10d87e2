/*
 * Lets routines wait for an event by watching a shared invocation counter, and tells Invoke how to
 * treat a listener by its owner.
 */
#include "core/event/my_event.h"

#include "core/time/app_time.h"

namespace dravik {

Routine MyEventBase::Wait(float timeout) {
  // Made at the first wait, so an event that nobody waits for counts nothing.
  if (!_invocations) _invocations = New<Invocations>();
  return WaitForChange(_invocations, timeout);
}

Routine MyEventBase::WaitForChange(Ref<Invocations> invocations, float timeout) {
  const int32_t seen = invocations->count;
  const float end_time = timeout > 0 ? AppTime::time + timeout : std::numeric_limits<float>::infinity();
  while (invocations->count == seen && AppTime::time < end_time) co_yield 0;
}

MyEventBase::Reception MyEventBase::ReceptionOf(const Object* owner) {
  // An owner without the interface, or no owner at all, gives null here and simply receives.
  const auto* handler = dynamic_cast<const IMyEventHandler*>(owner);
  if (!handler) return Reception::kReceives;
  if (!handler->IsAlive()) return Reception::kFinished;
  return handler->CanReceive() ? Reception::kReceives : Reception::kPaused;
}

}  // namespace dravik
