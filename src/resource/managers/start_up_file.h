#pragma once

#include "resource/loading/download_item.h"
#include "startup/loader/base_loader_control.h"

namespace dravik {

/// Whether a file that a manager's start-up step has waited for has loaded. One that failed is given back for the user,
/// and the start-up hears of it through `BaseLoaderControl::LoadingException`: the failure text, whose last
/// placeholder takes the item's error.
template <class... Args>
bool StartUpFileLoaded(const Ref<DownloadItem2>& item, ResUser user, std::string_view failure, const Args&... args) {
  if (!item->HasError()) return true;
  item->Release(user);
  BaseLoaderControl::LoadingException.Invoke(Format(failure, args..., item->Error()));
  return false;
}

}  // namespace dravik
