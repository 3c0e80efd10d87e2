/*
 * Passes requests for files and UI bundles on to two caches that the pool component owns. The
 * static calls go through `instance`, so `Init` has to come first.
 */
#include "resource/loading/game_res_pool.h"

#include "resource/loading/download_item_cache.h"
#include "ui/framework/ui_bundle_cache.h"
#include "util/scene/scene_object_utils.h"

namespace dravik {

void GameResPool::Init() { instance = SceneObjectUtils::CreateManager<GameResPool>(); }

void GameResPool::OnCreate() {
  // The last argument turns shared keys off, so two names of one file give two items.
  _item_cache = New<DownloadItem2Cache>("item_cache", 0, 50, false);
  _ui_cache = New<UIBundle3Cache>("ui_cache", 0, 10);
}

Ref<DownloadItem2> GameResPool::GetItem(const std::string& name, ResUser user, LoadingSpeed speed) {
  return instance->GetUIItem(name, user, speed);
}

void GameResPool::WaitItem(const std::string& name, ResUser user, Item2LoadedCallback callback) {
  // The returned reference is dropped, but the hold taken for `user` remains until that user
  // releases the item.
  GetItem(name, user, LoadingSpeed::Fast)->SetCallback(std::move(callback));
}

void GameResPool::ClearUnused() {
  // Bundles first: they hold items.
  instance->_ui_cache->Clear();
  instance->_item_cache->Clear();
}

Ref<DownloadItem2> GameResPool::GetUIItem(const std::string& name, ResUser user, LoadingSpeed speed) {
  return _item_cache->GetItem(name, user, speed, LoadingOpt::None);
}

Ref<UIBundle3> GameResPool::GetUIBundle(const std::string& name, ResUser user, LoadingSpeed speed) {
  return _ui_cache->GetBundle(name, user, speed);
}

}  // namespace dravik
