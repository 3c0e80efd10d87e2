#include "sandbox/player/client_driver.h"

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
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/controls/button.h"

namespace dravik::sandbox {
namespace {

/// After this much real time a frame goes ahead anyway, so that a stalled server meets the client's time-outs.
constexpr auto kLongestSettling = std::chrono::seconds(5);
constexpr auto kPauseForThreads = std::chrono::microseconds(200);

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
  ClientDriver::WaitUntil(Format("{0} to take input", what), [&] {
    const Weak<SceneObject> node = find();
    const bool takes_input = node && UIManager::IsCanInput(node);
    const Optional<Vector2> before =
        std::exchange(center, takes_input ? ClientDriver::CenterOf(node) : Optional<Vector2>());
    // A node that is still being laid out or animated would slip from under the press.
    return center && before && glm::distance(*center, *before) < 1;
  });
  const Weak<Button> button = find()->GetComponentInParent<Button>();
  const float delay = button ? button->DelayInvokeTime : 0;
  ClientDriver::Click(*center);
  if (delay > 0) ClientDriver::RunFor(delay + FrameDriver::kStep);
}

}  // namespace

ClientDriver::ClientDriver(const Files::Path& data_folder, HostOptions::Display display) : FrameDriver(display) {
  HostLog::SetConsoleLevel(LogLevel::kWarning);
  Folders::SetData(data_folder);
  Graphics::SetRasterising(false);
  before_frame.Add({_hook_owner, [this] { WaitForGameServer(); }});
}

ClientDriver::~ClientDriver() {
  if (sdk) App::FireOnApplicationQuit();
}

void ClientDriver::WaitForGameServer() const {
  // The socket's thread needs real time to connect, and the client's time-out counts simulated time.
  const Optional<Net::SocketInfo> info = Network::GetMainSockInfo();
  const bool is_connecting = info && info->state != Net::ConnectState::RegisterOK;
  if (is_connecting || !waits_for_game_server) return std::this_thread::sleep_for(kPauseForThreads);

  const auto give_up = std::chrono::steady_clock::now() + kLongestSettling;
  while (Network::IsConnected() && !sandbox.game.IsSettledWith(*Network::GetMainSocket()) &&
         std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(kPauseForThreads);
  }
}

void ClientDriver::Boot() {
  sdk = Launch(device);
  Step();
}

void ClientDriver::EnterGame() {
  WaitForPhase("first_enter_scene");
  WaitUntil("the scene", [] { return PluginMM::scene->IsSceneLoaded(); });
}

void ClientDriver::WaitForPhase(std::string_view phase) {
  if (!sdk) Boot();
  WaitUntil(phase, [&] {
    const Array<std::string> phases = sandbox.ReportedPhases();
    while (_phases_seen < phases.size()) {
      if (phases[_phases_seen++].starts_with(phase)) return true;
    }
    return false;
  });
}

void ClientDriver::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
  if (!RunUntil(condition, seconds)) {
    throw std::runtime_error(Format("Waited in vain for {0}. On the screen:\n{1}", what, UIManager::DumpTree()));
  }
}

Weak<SceneObject> ClientDriver::FindNode(std::string_view name) {
  Array<Weak<SceneObject>> found;
  for (const Ref<Scene>& scene : Scene::All()) {
    for (const Ref<SceneObject>& root : scene->Roots()) CollectNodes(root, Format("/{0}", name), found);
  }
  found.Sort([](const Weak<SceneObject>& a, const Weak<SceneObject>& b) { return DepthOf(a) > DepthOf(b); });
  return found.empty() ? nullptr : found.front();
}

Weak<SceneObject> ClientDriver::WaitForNode(std::string_view name) {
  WaitUntil(name, [&] { return FindNode(name) != nullptr; });
  return FindNode(name);
}

std::string ClientDriver::TextOf(std::string_view name) { return mygui_ext::GetText(WaitForNode(name)); }

Vector2 ClientDriver::CenterOf(const Weak<SceneObject>& node) {
  const Weak<RectTransform> rect = node->rectTransform();
  const Vector3 world = rect->PointToWorld(Vector3(rect->LocalRect().center(), 0));
  return WorldToScreenPoint(node->GetComponentInParent<Canvas>()->EventCamera(), world);
}

void ClientDriver::Tap(std::string_view name) {
  TapWhenReady(name, [&] { return FindNode(name); });
}

void ClientDriver::Tap(const Weak<SceneObject>& node) {
  TapWhenReady(node->Path(), [&] { return node; });
}

void ClientDriver::Drag(const Weak<SceneObject>& from, const Weak<SceneObject>& to) {
  Drag(CenterOf(from), CenterOf(to));
}

void ClientDriver::PressBack() {
  for (const bool down : {true, false}) {
    InputQueue::SetKey(Key::kEscape, down);
    Step();
  }
}

}  // namespace dravik::sandbox
