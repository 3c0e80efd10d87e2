#pragma once

#include "base/base.h"

namespace dravik {

class BaseLoaderControl;
class BundleManager;
class FontManager;
class GameLoaderControl;
class LoadingScreenControl;
class LocalizationManager;
class LoginControl;
class LoginSdkControl;
class LuaManager;
class NoticeControl;
class ParticalManager;
class PerformanceManager;
class SdrManager;
class ServerMsgControl;
class SoLoaderControl;
class SoundManager;
class VersionLoaderControl;

/// The two controls that exist before anything else.
namespace MM {

inline Ref<LoginSdkControl> login_sdk;
inline Ref<GameLoaderControl> game_loader;

/// Later calls do nothing.
void Create();

}  // namespace MM

/// The controls of login and loading, and the service managers.
namespace BaseMM {

inline Ref<BaseLoaderControl> base_loader;
inline Ref<LoadingScreenControl> loading_screen;
inline Ref<LoginControl> login;
inline Ref<NoticeControl> notice;
inline Ref<ServerMsgControl> servermsg;
inline Ref<SoLoaderControl> soloder;
inline Ref<VersionLoaderControl> versionloader;

inline Weak<SdrManager> shader;
inline Weak<LocalizationManager> localize;
inline Weak<PerformanceManager> performance;
inline Weak<ParticalManager> partical;
inline Weak<FontManager> font;
inline Weak<BundleManager> bundle;
inline Weak<LuaManager> lua;
inline Weak<SoundManager> sound;

/// Makes the controls. Later calls do nothing.
void Create();
/// Makes the managers, on a scene object that survives scene changes.
void InitManagement();

}  // namespace BaseMM
}  // namespace dravik
