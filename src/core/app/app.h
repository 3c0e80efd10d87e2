#pragma once

#include "base/base.h"

namespace dravik {

class Config;
class DefaultSdk;
class SaveConfig;

// TODO(core/app): make these at start-up, and run the frame.
namespace App {

inline Ref<Config> config;
inline Weak<DefaultSdk> sdk;
inline Weak<SaveConfig> save_config;

}  // namespace App
}  // namespace dravik
