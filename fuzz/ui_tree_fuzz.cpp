/*
 * Loads any bytes as a UI tree, then builds, shows and frees each of its sub-trees in turn on one
 * canvas that all inputs share. Errors thrown on the way end that input early, and the check for
 * leftover prototypes still runs.
 */
#include "platform/host/host.h"
#include "tests/support/widget_stage.h"
#include "ui/framework/tree/proto_cache.h"

namespace dravik {
namespace {

Weak<UIState> OpenStage() {
  HostLog::SetConsoleLevel(LogLevel::kException);
  SetExceptionHandler([](const std::exception&) {});
  Host::Open({.display = HostOptions::Display::kNone, .fixed_step = 0.02});
  return widget_stage::AddStage();
}

}  // namespace
}  // namespace dravik

// Whatever loads is also shown for a frame, since damaged settings reach the geometry only then.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  static const Weak<UIState> canvas = OpenStage();
  Guarded([&] {
    const Ref<UITree> tree = UIHelper::Load(Bytes(data, data + size));
    for (const std::string& name : tree->sub_name_arr) {
      const Weak<SceneObject> root = UIHelper::Build(tree, name, canvas);
      if (!root) continue;
      // Frees the root even when `InitComps` or the frame throws, so that it does not stay on the
      // shared canvas for the next input.
      const ScopeExit free([&] { UIHelper::Free(root); });
      UIHelper::InitComps(root);
      root->SetActive(true);
      Host::RunFrame();
    }
  });
  if (ProtoCacheManager::GetCounts().used != 0) std::abort();
  return 0;
}
