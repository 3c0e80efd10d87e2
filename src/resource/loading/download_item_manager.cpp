/*
 * Keeps the items that are loading in one list and moves the most urgent ones a step forward each
 * frame. `AddLoading` takes a hold in the manager's name, which `OnUpdate` gives back once the
 * item is done. New items and changed speeds only mark the list, which is then sorted once at the
 * next update.
 */
#include "resource/loading/download_item_manager.h"

#include "resource/loading/download_item.h"
#include "util/scene/scene_object_utils.h"

namespace dravik {
namespace {

Array<Ref<DownloadItem2>> g_loading_list;
bool g_list_dirty = false;
bool g_has_load_async = false;

}  // namespace

void DownloadItemManager::Init() {
  if (!instance) instance = SceneObjectUtils::CreateManager<DownloadItemManager>();
}

void DownloadItemManager::AddLoading(Ref<DownloadItem2> item) {
  item->AddRef(instance);
  g_loading_list.push_back(std::move(item));
  g_list_dirty = true;
}

void DownloadItemManager::OnSpeedChanged() { g_list_dirty = true; }

bool DownloadItemManager::CanLoadAsync() { return !std::exchange(g_has_load_async, true); }

int DownloadItemManager::LoadingCount() { return g_loading_list.size(); }

void DownloadItemManager::ForgetAll() {
  g_loading_list.clear();
  g_list_dirty = false;
  g_has_load_async = false;
  instance = nullptr;
}

void DownloadItemManager::OnUpdate() {
  g_has_load_async = false;
  if (std::exchange(g_list_dirty, false)) {
    g_loading_list.Sort([](const auto& a, const auto& b) { return a->Speed() > b->Speed(); });
  }

  int index = 0;
  // Removal moves the next item to `index`, so `stepped` alone enforces the limit: if 3 of 30
  // stepped items finish, `index` ends at 27.
  for (int stepped = 0; stepped < max_loading && index < g_loading_list.size(); ++stepped) {
    const Ref<DownloadItem2> item = g_loading_list[index];
    item->UpdateLoading();
    if (item->IsDone()) {
      g_loading_list.RemoveAt(index)->Release(this);
    } else {
      ++index;
    }
  }
}

}  // namespace dravik
