// TODO(render): delete this file once the host and the scene define these. They are called before `main`.

#include "platform/bundle/asset.h"
#include "platform/host/host.h"
#include "platform/scene/component.h"

namespace dravik {

[[gnu::weak]] bool BuiltinAssets::Register(std::string_view, AssetKinds::Factory) { return true; }
[[gnu::weak]] bool ComponentKinds::Register(std::string_view, ComponentFactory) { return true; }
[[gnu::weak]] bool Host::AddHook(Stage, Action<>) { return true; }

}  // namespace dravik
