#pragma once

#include "tests/support/frames.h"
#include "tests/support/widget_stage.h"

namespace dravik {

/// A fixture with a canvas and an event system. It notes every widget event as "sender.Type".
class WidgetTest : public FrameTest {
 public:
  explicit WidgetTest(HostOptions::Display display = HostOptions::Display::kNone) : FrameTest(display) {
    UIHelper::s_runtime_loader = New<widget_stage::StandInLoader>();
    UIBehaviour::BordcastEvent.Add(Unowned([this](UIBehaviour& sender, std::string_view type, const Ref<UIEventData>&) {
      events.push_back(Format("{0}.{1}", sender.name(), type));
    }));
  }
  ~WidgetTest() override { UIBehaviour::BordcastEvent.Clear(); }

  template <class T = Image>
  Weak<T> Add(std::string_view name, const Rect& area = {0, 0, 100, 100}, const Weak<SceneObject>& parent = nullptr) {
    return widget_stage::AddWidget<T>(parent ? parent : canvas, name, area);
  }
  /// The events since the last call, separated by blanks.
  std::string TakeEvents() { return Join(std::exchange(events, {}), " "); }

  // Each takes one frame.
  static void MoveTo(Vector2 point) {
    InputQueue::MoveMouse(point);
    Step();
  }
  static void PressAt(Vector2 point, MouseButton button = MouseButton::kLeft) {
    InputQueue::MoveMouse(point);
    InputQueue::SetButton(button, true);
    Step();
  }
  static void Release(MouseButton button = MouseButton::kLeft) {
    InputQueue::SetButton(button, false);
    Step();
  }

  const Weak<SceneObject> canvas = widget_stage::AddCanvas();
  const Weak<StandaloneInputModule> input = widget_stage::AddEventSystem();
  Array<std::string> events;
};

}  // namespace dravik
