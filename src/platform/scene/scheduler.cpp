#include "platform/scene/scheduler.h"

#include "platform/scene/scene_object.h"

namespace dravik {
namespace {

/// Below this many gaps a list waits for its phase to close them.
constexpr size_t kGapsClosedOnJoin = 64;

/// In the order they were enabled. One that leaves becomes a gap, so the list may change while it is walked.
struct PhaseList {
  std::vector<Component*> members;
  size_t gaps = 0;
  bool is_running = false;
};

constinit std::array<PhaseList, 5> g_phases;
constinit std::vector<Ref<SceneObject>> g_doomed_objects;
constinit std::vector<Ref<Component>> g_doomed_components;

/// Takes in what the destructions themselves add.
template <class T>
void DestroyAll(std::vector<Ref<T>>& doomed) {
  for (size_t i = 0; i < doomed.size(); ++i) Ref(doomed[i])->DestroyNow();
  doomed.clear();
}

}  // namespace

void Scheduler::Join(Component& component) {
  static_assert(g_phases.size() == Component::kPhaseCount);
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    if (component._finished_phases & 1 << phase) continue;
    PhaseList& list = g_phases[phase];
    // Many showings and hidings between two frames leave mostly gaps.
    if (list.gaps >= kGapsClosedOnJoin && 2 * list.gaps > list.members.size()) CloseGaps(static_cast<Phase>(phase));
    component._phase_slots[phase] = static_cast<int32_t>(list.members.size());
    list.members.push_back(&component);
  }
}

void Scheduler::Leave(Component& component) {
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) Leave(component, static_cast<Phase>(phase));
}

void Scheduler::Leave(Component& component, Phase phase) {
  const int32_t slot = std::exchange(component._phase_slots[phase], -1);
  if (slot < 0) return;
  g_phases[phase].members[slot] = nullptr;
  ++g_phases[phase].gaps;
}

void Scheduler::Finish(Component& component, Phase phase) {
  component._finished_phases |= 1 << phase;
  Leave(component, phase);
}

void Scheduler::CloseGaps(Phase phase) {
  PhaseList& list = g_phases[phase];
  if (list.is_running || std::exchange(list.gaps, 0) == 0) return;
  std::erase(list.members, nullptr);
  for (size_t slot = 0; slot < list.members.size(); ++slot) {
    list.members[slot]->_phase_slots[phase] = static_cast<int32_t>(slot);
  }
}

void Scheduler::RunStarts() {
  // What a start enables is started in the same pass.
  PhaseList& waiting = g_phases[Component::kStart];
  {
    const ScopedValue running(waiting.is_running, true);
    for (size_t slot = 0; slot < waiting.members.size(); ++slot) {
      const Ref<Component> component = waiting.members[slot];
      if (!component) continue;
      Finish(*component, Component::kStart);
      Guarded([&] { component->OnStart(); });
    }
  }
  CloseGaps(Component::kStart);
}

void Scheduler::Run(Phase phase, void (Component::*callback)()) {
  RunStarts();
  CloseGaps(phase);
  PhaseList& list = g_phases[phase];
  const ScopedValue running(list.is_running, true);
  // Those that join now have not started yet. The frame's `DeferredRelease` keeps a destroyed one in memory.
  const size_t count = list.members.size();
  for (size_t slot = 0; slot < count; ++slot) {
    if (Component* component = list.members[slot]) Guarded([&] { (component->*callback)(); });
  }
}

void Scheduler::RunFixedStep() { Run(Component::kFixedStep, &Component::OnFixedStep); }
void Scheduler::RunUpdate() { Run(Component::kUpdate, &Component::OnUpdate); }
void Scheduler::RunGui() { Run(Component::kGui, &Component::OnGui); }

void Scheduler::RunLateUpdate() {
  Run(Component::kLateUpdate, &Component::OnLateUpdate);
  // These two may not run for a long time.
  CloseGaps(Component::kFixedStep);
  CloseGaps(Component::kGui);
}

void Scheduler::DestroyLater(Ref<SceneObject> object) { g_doomed_objects.push_back(std::move(object)); }
void Scheduler::DestroyLater(Ref<Component> component) { g_doomed_components.push_back(std::move(component)); }

void Scheduler::RunDestructions() {
  while (!g_doomed_objects.empty() || !g_doomed_components.empty()) {
    DestroyAll(g_doomed_components);
    DestroyAll(g_doomed_objects);
  }
}

}  // namespace dravik
