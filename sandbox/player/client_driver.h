#pragma once

#include "core/app/launch.h"
#include "sandbox/player/frame_driver.h"
#include "sandbox/server/sandbox.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
class SceneObject;
}

namespace dravik::sandbox {

/// The whole client against a sandbox of its own, over real sockets. Time stands still while either side has work under
/// way, and only `CaptureFrame` draws. A step that cannot be done throws, and says what is on the screen.
///
/// A node is named by the end of its path, such as "btn_ok" or "btns_list/btn2". Only active nodes count, and of
/// several the one on the highest panel.
class ClientDriver : public FrameDriver {
 public:
  /// Pictures need `kOffscreen`, which takes longer to start.
  ClientDriver(const Files::Path& data_folder, HostOptions::Display display);
  ~ClientDriver();

  /// Starts the client, and runs its first frame.
  void Boot();
  /// Boots if need be, and runs until the first scene is entered.
  void EnterGame();
  /// Boots if need be, and runs until home shows: the town, or the home without it.
  void ReachHome();
  /// Whether home is the scene, entered.
  static bool IsHome();
  /// Runs until home or a battle shows. Unless a battle is under way, the sandbox then sends one, as a stage of the
  /// campaign would; and it runs until the battle's scene is entered.
  void StartBattle();
  /// Moves the sandbox's clock on by that many seconds, as though they had passed, with what falls due on the way
  /// (`GameServer::AdvanceServerClock`), and runs until the client has taken the new time from the server's answer, to
  /// within a second: for a window that shows only after a day, a wait or a season's end.
  void AdvanceServerClock(int64_t seconds);
  /// Before the client starts: moves the sandbox's clock on to the next time of day that many seconds after its
  /// midnight, so that a long run meets the days' turns and the periods that end at midnight at the same steps,
  /// whatever the hour it is started at.
  void StartTheServersDayAt(int32_t seconds_after_midnight);
  /// Boots if need be, and runs until the sandbox has been told of this start-up phase since the last such wait.
  void WaitForPhase(std::string_view phase);

  static void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 60);
  template <class Panel>
  static Ref<Panel> WaitForPanel() {
    WaitUntil(TypeNameOf<Panel>(), [] { return UIManager::FindPanel<Panel>() != nullptr; });
    return UIManager::FindPanel<Panel>();
  }
  static Weak<SceneObject> WaitForNode(std::string_view name);
  /// Null when there is none.
  static Weak<SceneObject> FindNode(std::string_view name);
  /// Waits for the label.
  static std::string TextOf(std::string_view name);
  /// The middle of a UI node, in screen pixels.
  static Vector2 CenterOf(const Weak<SceneObject>& node);

  /// Waits until the node stands still and a press on its middle would reach it, clicks there, and waits out a button's
  /// delay.
  static void Tap(std::string_view name);
  static void Tap(const Weak<SceneObject>& node);
  /// Taps the first link of the rich text on that node whose id starts with `link`, on its first line, where a finger
  /// would press it.
  static void TapLink(const Weak<SceneObject>& text, std::string_view link);
  /// Taps the input field on that node and types the text into it, as the keyboard would.
  static void TypeInto(std::string_view name, std::string_view text);
  using FrameDriver::Drag;
  static void Drag(const Weak<SceneObject>& from, const Weak<SceneObject>& to);
  static void PressBack();

  // The town's buildings, by position. The town is dragged until the middle of the building's collider lies clear of
  // the bars and windows, the camera is let come to rest, and the press goes there, so that it passes through
  // `BackgroundPanel` and the scene's own raycast as a finger's would.
  static void TapInTown(int position);
  /// Drags the town as `TapInTown` does, and gives the place on the screen where the tap would go.
  static Vector2 ReachInTown(int position);
  /// Held until the town takes it as a hold.
  static void HoldInTown(int position);
  /// Drags the town until the building lies clear of the bars, or under no more than the town's own overlays, such as
  /// the bubble that floats over it, so that those can be tapped by name.
  static void ShowInTown(int position);
  /// Drags the town further, until that overlay of the building takes a press too: it floats above the building, where
  /// the bars at the screen's edges can cover it.
  static void ShowInTown(int position, std::string_view overlay);
  /// The same for an object of the town's scenery that stands apart from the positions, such as the lighthouse, by its
  /// name.
  static void ShowSceneryInTown(std::string_view object, std::string_view overlay);

  Sandbox sandbox;
  /// Overrides of "device.ini", for `Boot`.
  DesktopSdk::Settings device = PlatformSettings(sandbox.web.Url());
  /// Null until `Boot`.
  Ref<DesktopSdk> sdk;
  /// Off, time runs on without the game server, as it must while that is made to misbehave.
  bool waits_for_game_server = true;
  /// The town's first entry shows its notices and offers, such as the element pool's advert; off, home is reached bare.
  bool first_entry_offers = false;

 private:
  void WaitForGameServer() const;

  /// Ends the frame hook with this driver.
  const Ref<Object> _hook_owner = New<Object>();
  int _phases_seen = 0;
  /// The first home has been reached with the packets sent before it delivered.
  bool _logged_in_data_delivered = false;
};

}  // namespace dravik::sandbox
