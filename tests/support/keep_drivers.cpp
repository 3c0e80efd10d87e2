// Closing the host unloads the graphics driver. The leak checker would then report whatever the driver's globals
// held, without a name to suppress it by. So in tests, libraries stay loaded.

#include <dlfcn.h>
#include <link.h>

#include "platform/host/host.h"

namespace dravik {
namespace {

void KeepLibrariesLoaded() {
  Array<std::string> paths;
  dl_iterate_phdr([](dl_phdr_info* library, size_t, void* list) {
    static_cast<Array<std::string>*>(list)->push_back(library->dlpi_name);
    return 0;
  }, &paths);
  for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

const bool g_hooked = Host::AddCloseHook(&KeepLibrariesLoaded);

}  // namespace
}  // namespace dravik
