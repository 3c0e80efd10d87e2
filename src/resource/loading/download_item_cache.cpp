/*
 * Hands out shared download items by name: the first request creates the item, and later ones find
 * it again.
 */
#include "resource/loading/download_item_cache.h"

#include "resource/files/file_manager.h"

namespace dravik {

Ref<DownloadItem2> DownloadItem2Cache::GetItem(const std::string& key, ResUser user, LoadingSpeed speed,
                                               LoadingOpt opt) {
  const Ref<FileInfo> known = _use_uni_key ? FileManager::FindFileInfo(key) : nullptr;
  const std::string& name = known ? known->name_ext : key;
  Ref<DownloadItem2> item = GetObj<DownloadItem2>(name, user, [&] {
    return New<DownloadItem2>(name, this, _use_uni_key ? known : FileManager::FindFileInfo(key), speed, opt);
  });
  // Speed only goes up here, so a later `Smooth` request cannot slow an item that someone wants at
  // `Fast`.
  if (item->Speed() < speed) item->SetSpeed(speed);
  return item;
}

}  // namespace dravik
