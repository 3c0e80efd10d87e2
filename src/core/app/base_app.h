#pragma once

#include "base/base.h"

namespace dravik {

class FpsEx;

NAMED_ENUM(RestartType, None = 0, ChangeAccount = 1, ChangeServer = 2, ChangeChar = 3, Reconnect = 4);

/// The entry to a stage of start-up.
class IGamePlugin {
 public:
  virtual ~IGamePlugin() = default;
  virtual void Start() = 0;
};

/// Starts the base layer and its loader, once a platform is entered.
class BaseMain : public Object, public IGamePlugin {
 public:
  void Start() override;
};

/// The base layer: the service managers, the frame-rate meter, and the restart.
namespace BaseApp {

/// Each action runs once, in the next frame.
inline Multicast<> NextUpdateEvent;
/// Null until `Init`.
inline std::shared_ptr<FpsEx> fps;
/// The version label's bottom margin, in design pixels.
inline int32_t VersionBottomSpace = 0;

inline Multicast<> RestartEvent;
// Of the last restart.
inline RestartType restart_type = RestartType::None;
inline bool is_from_sdk = false;

/// Only the first call does anything, until `ForgetAll`.
void Init();
/// Forgets the meter, the restart's listeners and the last restart, as a new process starts.
void ForgetAll();
/// Only tells the listeners. To restart the game, call `BaseLoaderControl::Restart`.
void FireRestart(RestartType type, bool from_sdk);

}  // namespace BaseApp
}  // namespace dravik
