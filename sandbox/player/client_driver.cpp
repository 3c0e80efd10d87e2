#include "sandbox/player/client_driver.h"

#include <limits>
#include <utility>

#include "battle/control/fight_control.h"
#include "core/app/app.h"
#include "core/config/save_config.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/defs/city_defs.h"
#include "features/main_city/building/city_building.h"
#include "features/main_city/camera/lock_view_camera_controller.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "net/dispatch/network.h"
#include "net/game/game_socket.h"
#include "platform/canvas/canvas.h"
#include "platform/host/clock.h"
#include "platform/host/folders.h"
#include "platform/host/screen.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/physics.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "sandbox/server/campaign/fights.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_chain.h"
#include "ui/text/input/input_field.h"
#include "ui/text/rich/rich_text_info.h"
#include "ui/text/text.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/events/event_system.h"
#include "util/time/time_utils.h"

namespace dravik::sandbox {
namespace {

/// After this much real time a frame goes ahead anyway, so that a stalled server meets the client's time-outs.
constexpr auto kLongestSettling = std::chrono::seconds(5);
constexpr auto kPauseForThreads = std::chrono::microseconds(200);
/// Drags of the town before a building that stays under the bars counts as out of reach.
constexpr int kMostTownDrags = 8;
/// Frames in which a building's place on the screen must not move, for the camera to count as resting.
constexpr int kRestingFrames = 5;
/// The share of its distance from the middle of the screen that a drag must bring a building in by, for another to be
/// worth trying. Short of the camera's bounds a drag brings it most of the way.
constexpr float kLeastProgress = 0.1F;
/// Frames of a drag of the town, and the time the finger then rests before it lifts: past the town's quick release, so
/// that the town stops where the finger left it rather than coasting on, and short of a hold.
constexpr int kTownDragFrames = 10;
constexpr double kStillBeforeLifting = 0.12;
/// The places around the middle of the screen where a drag of the town may start, in rings out to the nearer edge.
constexpr int kDragStartRings = 8;
constexpr int kDragStartDirections = 12;

void CollectNodes(const Ref<SceneObject>& node, std::string_view path_end, Array<Weak<SceneObject>>& found) {
  if (!node->IsActiveSelf()) return;
  if (path_end.ends_with(node->name) && ("/" + node->Path()).ends_with(path_end)) found.push_back(node);
  for (const Ref<SceneObject>& child : node->Children()) CollectNodes(child, path_end, found);
}

// How near the eye a node is drawn: by its canvas's sorting order, and among the panels' canvases, which share one, by
// the panel's place on the stack, the top one last.
std::pair<int, int> DepthOf(const Weak<SceneObject>& node) {
  const Weak<Canvas> canvas = node->GetComponentInParent<Canvas>();
  if (!canvas) return {std::numeric_limits<int>::min(), 0};
  const Ref<PanelInfo> info = UIChain::FindInfoByGo(node);
  const Array<Ref<PanelInfo>>& stack = UIChain::PanelList();
  int place = -1;
  for (int i = 0; info && i < stack.size(); ++i) {
    if (stack[i] == info) place = i;
  }
  return {canvas->EffectiveSortingOrder(), place};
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

/// The depth of the panel that a press there reaches; none off the screen.
Optional<int> PressedDepth(Vector2 point) {
  if (point.x < 0 || point.y < 0 || point.x >= Screen::Width() || point.y >= Screen::Height()) return std::nullopt;
  const Weak<SceneObject> hit = UIManager::HitTest(point);
  const Ref<PanelInfo> info = hit ? UIChain::FindInfoByGo(hit) : nullptr;
  return info ? Optional<int>(info->panel->depth()) : std::nullopt;
}

/// Where a tap on the town goes: no bar or window takes a press there, only the panel beneath them all.
bool IsClearOfTheBars(Vector2 point) { return PressedDepth(point) == PanelDepth::Background; }

/// Nothing above the overlays that float over the buildings takes a press there.
bool IsUnderTheOverlays(Vector2 point) {
  const Optional<int> depth = PressedDepth(point);
  return depth && *depth <= PanelDepth::HeadInfo;
}

/// A tap there reaches the building: only the town takes it, or the building is an open plot whose own bubble (the
/// hint to build there) takes it, which opens the plot's list of buildings as a tap on the plot does.
bool TapReaches(int position, Vector2 point) {
  if (IsClearOfTheBars(point)) return true;
  const Weak<CityBuilding> building = PluginMM::mainCity->GetCityBuilding(position);
  const auto& info = building ? building->GetBuildingInfo() : nullptr;
  if (!info || info->status.value_or(-1) != BuildingsDefs::BUILDINGS_POSITION_STATUS_HAS_OPEN) return false;
  const Weak<SceneObject> bubble = building->GetHeadIconObject();
  const Weak<SceneObject> hit = UIManager::HitTest(point);
  return bubble && hit && hit->IsChildOf(bubble);
}

Weak<BoxCollider> ColliderAt(int position) {
  const Weak<CityBuilding> building = PluginMM::mainCity->GetCityBuilding(position);
  if (!building) throw Error(Format("The town has no building at position {0}", position));
  const Weak<BoxCollider> collider = building->sceneObject()->GetComponentInChildren<BoxCollider>();
  if (!collider) throw Error(Format("The building at position {0} has no collider", position));
  return collider;
}

/// The middle of a collider of the town, on the screen, once the camera has come to rest. Only frames in which time
/// goes on count: while the loop holds the clock for files being read, a coasting town stands still too.
Vector2 RestingPlaceOf(std::string_view what, const std::function<Weak<BoxCollider>()>& collider) {
  Optional<Vector2> place;
  int still = 0;
  ClientDriver::WaitUntil(Format("the camera to rest on {0}", what), [&] {
    // The town's own camera, which is off while a window covers the whole screen.
    const Weak<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vector2 now = WorldToScreenPoint(camera, collider()->WorldBounds().center);
    if (!place || glm::distance(now, *place) >= 0.5F) still = 0;
    else if (HostClock::DeltaTime() > 0) ++still;
    place = now;
    return still >= kRestingFrames;
  });
  return *place;
}

/// Where a finger can start a drag of the town: the middle of the screen, or, while a bubble over a building or a
/// window covers that, the place nearest to it where only the town takes a press. None when windows cover them all.
Optional<Vector2> DragStart() {
  const Vector2 middle = Screen::Size() * 0.5F;
  if (IsClearOfTheBars(middle)) return middle;
  const float ring = std::min(middle.x, middle.y) / kDragStartRings;
  for (int out = 1; out < kDragStartRings; ++out) {
    for (int turn = 0; turn < kDragStartDirections; ++turn) {
      const float angle = 2 * kPi * static_cast<float>(turn) / kDragStartDirections;
      const Vector2 point = middle + ring * static_cast<float>(out) * Vector2(std::cos(angle), std::sin(angle));
      if (IsClearOfTheBars(point)) return point;
    }
  }
  return std::nullopt;
}

/// Drags the town by that much from there, and lets go once the finger has rested.
void DragTown(Vector2 from, Vector2 by) {
  ClientDriver::Press(from);
  for (int frame = 1; frame <= kTownDragFrames; ++frame) {
    InputQueue::MoveMouse(from + by * (static_cast<float>(frame) / kTownDragFrames));
    ClientDriver::Step();
  }
  ClientDriver::RunFor(kStillBeforeLifting);
  ClientDriver::Release();
}

/// What takes a press there, for a message.
std::string PressedThere(Vector2 point) {
  const Weak<SceneObject> hit = UIManager::HitTest(point);
  return hit ? hit->Path() : "nothing";
}

/// Where the town's camera looks, within its bounds, for a message.
std::string TownCameraPlace() {
  const Weak<Camera> camera = Camera::Main();
  const Weak<Transform> rig = camera ? camera->transform()->Parent() : nullptr;
  const Weak<LockViewCameraController> controller =
      rig ? rig->sceneObject()->GetComponent<LockViewCameraController>() : nullptr;
  if (!controller || !controller->target) return "the town's camera is off";
  const Vector3 focus = controller->target->Position();
  return Format("the town's camera looks at x {0:f1}, z {1:f1}, within x {2:f1} to {3:f1} and z {4:f1} to {5:f1}",
                focus.x, focus.z, controller->MinXPostion, controller->MaxXPostion, controller->MinZPostion,
                controller->MaxZPostion);
}

/// A place on the collider other than its middle that a tap reaches, once the camera rests: half way from the middle to
/// a corner of its box. A bubble over a building, such as a finished research's, covers its middle and leaves the rest.
Optional<Vector2> ReachablePlaceAround(const BoxCollider& collider, const std::function<bool(Vector2)>& reachable) {
  const Weak<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Bounds box = collider.WorldBounds();
  for (const float x : {-0.25F, 0.25F}) {
    for (const float y : {-0.25F, 0.25F}) {
      for (const float z : {-0.25F, 0.25F}) {
        const Vector2 place = WorldToScreenPoint(camera, box.center + box.size * Vector3(x, y, z));
        if (reachable(place)) return place;
      }
    }
  }
  return std::nullopt;
}

/// Drags the town until the collider's middle is reachable, or else another place on it once the town goes no further
/// that way, and gives that place. Each drag moves the town by the collider's distance from the middle of the screen,
/// from wherever the town takes it, and the town follows most of the way; one that brings it hardly nearer means the
/// camera can go no further that way.
Vector2 BringIntoReach(std::string_view what, const std::function<Weak<BoxCollider>()>& collider,
                       const std::function<bool(Vector2)>& reachable) {
  const Vector2 middle = Screen::Size() * 0.5F;
  Optional<float> before;
  for (int drag = 0;; ++drag) {
    const Vector2 place = RestingPlaceOf(what, collider);
    if (reachable(place)) return place;
    const float off_middle = glm::distance(place, middle);
    // Where the town can be dragged no further, another place on the collider may still take the tap.
    const auto beside_or_out_of_reach = [&](std::string_view why) {
      if (const Optional<Vector2> beside = ReachablePlaceAround(*collider(), reachable)) return *beside;
      throw Error(
          Format("{0} stays out of reach, at ({1:f0}, {2:f0}) on the screen under {3}: {4}; {5}. On the "
                 "screen:\n{6}",
                 what, place.x, place.y, PressedThere(place), why, TownCameraPlace(), UIManager::DumpTree()));
    };
    if (off_middle <= static_cast<float>(EventSystem::current->pixelDragThreshold)) {
      return beside_or_out_of_reach("it lies in the middle of the screen, and something covers it there");
    }
    if (drag == kMostTownDrags)
      return beside_or_out_of_reach(Format("{0} drags did not bring it clear", kMostTownDrags));
    if (before && off_middle > *before * (1 - kLeastProgress)) {
      return beside_or_out_of_reach("a drag no longer brings it nearer the middle of the screen");
    }
    const Optional<Vector2> from = DragStart();
    if (!from) {
      return beside_or_out_of_reach(Format(
          "no place near the middle of the screen takes a drag of the town, which {0} covers", PressedThere(middle)));
    }
    DragTown(*from, middle - place);
    before = off_middle;
  }
}

/// The same for the building at that position.
Vector2 BringIntoReach(int position, const std::function<bool(int, Vector2)>& reachable = TapReaches) {
  return BringIntoReach(Format("the building at position {0}", position), [&] { return ColliderAt(position); },
                        [&](Vector2 place) { return reachable(position, place); });
}

}  // namespace

ClientDriver::ClientDriver(const Files::Path& data_folder, HostOptions::Display display) : FrameDriver(display) {
  HostLog::SetConsoleLevel(LogLevel::kWarning);
  Folders::SetData(data_folder);
  Graphics::SetRasterising(false);
  before_frame.Add({_hook_owner, [this] {
    WaitForGameServer();
    if (!first_entry_offers && App::save_config) App::save_config->show_login_panel = false;
  }});
}

ClientDriver::~ClientDriver() {
  if (sdk) App::FireOnApplicationQuit();
}

void ClientDriver::WaitForGameServer() const {
  // The socket's thread needs real time to connect, and the client's time-out counts simulated time.
  const Optional<Net::SocketInfo> info = Network::GetMainSockInfo();
  const bool is_connecting = info && info->state != Net::ConnectState::RegisterOK;
  if (is_connecting || !waits_for_game_server) return std::this_thread::sleep_for(kPauseForThreads);

  // The voice connection too, while it is open: its uploads and downloads are answered within the step.
  const Ref<Net::GameSocket> voice = Network::GetVoiceSocket();
  const bool voice_is_registered = voice && voice->sock_info().state == Net::ConnectState::RegisterOK;
  if (voice && !voice->IsClosed() && !voice_is_registered) std::this_thread::sleep_for(kPauseForThreads);
  const auto is_settled = [&] {
    return sandbox.game.IsSettledWith(*Network::GetMainSocket()) &&
           (!voice_is_registered || !voice->IsConnected() || sandbox.voice.IsSettledWith(*voice));
  };
  const auto give_up = std::chrono::steady_clock::now() + kLongestSettling;
  while (Network::IsConnected() && !is_settled() && std::chrono::steady_clock::now() < give_up) {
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

void ClientDriver::ReachHome() {
  if (!sdk) Boot();
  WaitUntil("home", IsHome);
  // The pump delivers a few packets a frame, and home shows before the logged-in data has all come: what a player finds
  // at home the first time reads it.
  if (_logged_in_data_delivered) return;
  WaitUntil("the packets sent before home", [] {
    const Ref<Net::GameSocket> socket = Network::GetMainSocket();
    return !socket || !socket->HasUnread();
  });
  _logged_in_data_delivered = true;
}

void ClientDriver::StartBattle() {
  WaitUntil("home or a battle", [] { return IsHome() || PluginMM::fight->IsFighting; });
  if (!PluginMM::fight->IsFighting) sandbox.game.ForEachSession(EnterFight);
  WaitUntil("the battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
}

void ClientDriver::AdvanceServerClock(int64_t seconds) {
  constexpr int64_t kToleranceMs = 1000;
  // The pushes of what fell due come first, at the client's pace of packets a frame: a month of points of energy.
  constexpr double kLongestCatchUpSeconds = 300;
  const int64_t end_ms = ServerTimeMs() + seconds * 1000;
  if (sandbox.game.AdvanceServerClock(seconds) == 0) return;
  WaitUntil("the server's new time", [&] { return TimeUtils::GetServerTimeMs() >= end_ms - kToleranceMs; },
            kLongestCatchUpSeconds);
}

void ClientDriver::StartTheServersDayAt(int32_t seconds_after_midnight) {
  const int32_t now = ServerTimeSec() % kDay;
  sandbox.game.AdvanceServerClock((seconds_after_midnight - now + kDay) % kDay);
}

bool ClientDriver::IsHome() {
  return PluginMM::scene && PluginMM::scene->IsSceneLoaded() && !PluginMM::scene->InFightScene;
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

void ClientDriver::TapLink(const Weak<SceneObject>& node, std::string_view link) {
  const auto place = [&]() -> Optional<Vector2> {
    const Weak<Text> text = node ? node->GetComponent<Text>() : nullptr;
    const Ref<RichTextInfo> info = text ? text->richTextInfo() : nullptr;
    if (!info || !UIManager::IsCanInput(node)) return std::nullopt;
    for (const TagInfo& tag : info->TagList()) {
      if (tag.type != TagType::LinkStart || !tag.value.starts_with(link) || tag.underlines.empty()) continue;
      // The text's hit test looks half a line from the press towards the underline, which lies under the letters.
      const Vector2 local = tag.underlines[0].center() - Vector2(0, static_cast<float>(text->fontSize()) / 2);
      const Vector3 world = node->rectTransform()->PointToWorld(Vector3(local, 0));
      return WorldToScreenPoint(node->GetComponentInParent<Canvas>()->EventCamera(), world);
    }
    return std::nullopt;
  };
  Optional<Vector2> point;
  WaitUntil(Format("the link {0} of {1} to take input", link, node->Path()), [&] {
    const Optional<Vector2> before = std::exchange(point, place());
    return point && before && glm::distance(*point, *before) < 1;
  });
  Click(*point);
}

void ClientDriver::TypeInto(std::string_view name, std::string_view text) {
  Tap(name);
  InputQueue::Type(text);
  const Weak<InputField> field = FindNode(name)->GetComponent<InputField>();
  WaitUntil(Format("{0} to read \"{1}\"", name, text), [&] { return field && field->text().ends_with(text); });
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

void ClientDriver::TapInTown(int position) { Click(ReachInTown(position)); }

Vector2 ClientDriver::ReachInTown(int position) { return BringIntoReach(position); }

void ClientDriver::ShowInTown(int position) {
  BringIntoReach(position, [](int, Vector2 point) { return IsUnderTheOverlays(point); });
}

void ClientDriver::ShowInTown(int position, std::string_view overlay) {
  BringIntoReach(position, [&](int, Vector2 point) {
    const Weak<SceneObject> node = FindNode(overlay);
    return IsUnderTheOverlays(point) && node && UIManager::IsCanInput(node);
  });
}

void ClientDriver::ShowSceneryInTown(std::string_view object, std::string_view overlay) {
  const auto collider = [&] {
    const Weak<SceneObject> found = Scene::FindObject(object);
    const Weak<BoxCollider> box = found ? found->GetComponentInChildren<BoxCollider>() : nullptr;
    if (!box) throw Error(Format("The town has no {0} with a collider", object));
    return box;
  };
  BringIntoReach(Format("the town's {0}", object), collider, [&](Vector2 point) {
    const Weak<SceneObject> node = FindNode(overlay);
    return IsUnderTheOverlays(point) && node && UIManager::IsCanInput(node);
  });
}

void ClientDriver::HoldInTown(int position) {
  // A hold moves the building, so only the town may take it.
  Hold(BringIntoReach(position, [](int, Vector2 point) { return IsClearOfTheBars(point); }),
       EventSystem::current->holdThreshold + 3 * kStep);
}

}  // namespace dravik::sandbox
