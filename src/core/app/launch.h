#pragma once

#include "platform/sdk/desktop_sdk.h"

namespace dravik {

/// Sets the client up on an open host: the desktop's SDK, and the entry object that starts the game in the next frame.
///
/// The device's settings are the package's "device.ini", overridden by the data folder's and then by `overrides`.
/// "config.NAME" sets a field of `Config`, and "net.NAME" one of `NetSettings`. Throws `IoError` when the package has
/// no such file.
Ref<DesktopSdk> Launch(const DesktopSdk::Settings& overrides);
/// The overrides that point the game and the SDK at one platform server.
DesktopSdk::Settings PlatformSettings(std::string url);

}  // namespace dravik
