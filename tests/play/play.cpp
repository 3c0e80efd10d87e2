#include "tests/play/play.h"

#include "core/app/app.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "net/dispatch/network.h"
#include "net/game/game_socket.h"
#include "platform/canvas/canvas.h"
#include "platform/host/folders.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"
#include "tests/support/pixels.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/controls/button.h"

namespace dravik {
namespace {

/// After this much real time a frame goes ahead anyway, so that a stalled server meets the client's time-outs.
constexpr auto kLongestSettling = std::chrono::seconds(5);

void CollectNodes(const Ref<SceneObject>& node, std::string_view path_end, Array<Weak<SceneObject>>& found) {
  if (!node->IsActiveSelf()) return;
  if (path_end.ends_with(node->name) && ("/" + node->Path()).ends_with(path_end)) found.push_back(node);
  for (const Ref<SceneObject>& child : node->Children()) CollectNodes(child, path_end, found);
}

int DepthOf(const Weak<SceneObject>& node) {
  const Weak<Canvas> canvas = node->GetComponentInParent<Canvas>();
  return canvas ? canvas->EffectiveSortingOrder() : std::numeric_limits<int>::min();
}

void TapWhenReady(std::string_view what, const std::function<Weak<SceneObject>()>& find) {
  Optional<Vector2> center;
  PlayTest::WaitUntil(Format("{0} to take input", what), [&] {
    const Weak<SceneObject> node = find();
    const bool takes_input = node && UIManager::IsCanInput(node);
    const Optional<Vector2> before =
        std::exchange(center, takes_input ? PlayTest::CenterOf(node) : Optional<Vector2>());
    // A node that is still being laid out or animated would slip from under the press.
    return center && before && glm::distance(*center, *before) < 1;
  });
  const Weak<Button> button = find()->GetComponentInParent<Button>();
  const float delay = button ? button->DelayInvokeTime : 0;
  PlayTest::Click(*center);
  if (delay > 0) PlayTest::RunFor(delay + FrameTest::kStep);
}

}  // namespace

PlayTest::PlayTest(HostOptions::Display display) : FrameTest(display) {
  HostLog::SetConsoleLevel(LogLevel::kWarning);
  Folders::SetData(TestFolder() / "data");
  Graphics::SetRasterising(false);
  Host::AddHook(Host::Stage::kBegin, {_hook_owner, [this] { WaitForGameServer(); }});
}

PlayTest::~PlayTest() {
  if (sdk) App::FireOnApplicationQuit();
}

void PlayTest::WaitForGameServer() const {
  const auto give_up = std::chrono::steady_clock::now() + kLongestSettling;
  while (Network::IsConnected() && !sandbox.game.IsSettledWith(*Network::GetMainSocket()) &&
         std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

void PlayTest::Boot() {
  sdk = Launch(device);
  Step();
}

void PlayTest::EnterGame() {
  WaitForPhase("first_enter_scene");
  WaitUntil("the scene", [] { return PluginMM::scene->IsSceneLoaded(); });
}

void PlayTest::WaitForPhase(std::string_view phase) {
  if (!sdk) Boot();
  WaitUntil(phase, [&] {
    const Array<std::string> phases = sandbox.ReportedPhases();
    while (_phases_seen < phases.size()) {
      if (phases[_phases_seen++].starts_with(phase)) return true;
    }
    return false;
  });
}

void PlayTest::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
  if (!RunUntil(condition, seconds)) {
    throw std::runtime_error(Format("Waited in vain for {0}. On the screen:\n{1}", what, UIManager::DumpTree()));
  }
}

Weak<SceneObject> PlayTest::FindNode(std::string_view name) {
  Array<Weak<SceneObject>> found;
  for (const Ref<Scene>& scene : Scene::All()) {
    for (const Ref<SceneObject>& root : scene->Roots()) CollectNodes(root, Format("/{0}", name), found);
  }
  found.Sort([](const Weak<SceneObject>& a, const Weak<SceneObject>& b) { return DepthOf(a) > DepthOf(b); });
  return found.empty() ? nullptr : found.front();
}

Weak<SceneObject> PlayTest::WaitForNode(std::string_view name) {
  WaitUntil(name, [&] { return FindNode(name) != nullptr; });
  return FindNode(name);
}

std::string PlayTest::TextOf(std::string_view name) { return mygui_ext::GetText(WaitForNode(name)); }

Vector2 PlayTest::CenterOf(const Weak<SceneObject>& node) {
  const Weak<RectTransform> rect = node->rectTransform();
  const Vector3 world = rect->PointToWorld(Vector3(rect->LocalRect().center(), 0));
  return WorldToScreenPoint(node->GetComponentInParent<Canvas>()->EventCamera(), world);
}

void PlayTest::Tap(std::string_view name) {
  TapWhenReady(name, [&] { return FindNode(name); });
}

void PlayTest::Tap(const Weak<SceneObject>& node) {
  TapWhenReady(node->Path(), [&] { return node; });
}

void PlayTest::Drag(const Weak<SceneObject>& from, const Weak<SceneObject>& to) { Drag(CenterOf(from), CenterOf(to)); }

void PlayTest::PressBack() {
  for (const bool down : {true, false}) {
    InputQueue::SetKey(Key::kEscape, down);
    Step();
  }
}

void PlayTest::Screenshot(std::string_view name) { SavePicture(CaptureFrame(), name); }

}  // namespace dravik
