/*
 * Loads a UI tree in two phases and then builds objects from it. Each poll of IsDone moves it on:
 * first it waits for the tree's file, then it reads the tree and requests the atlases, textures
 * and clips named there, and finally it hands these over. Holding the file's item marks the first
 * phase. If the tree can't be read, the bundle still finishes, and Build and Prealloc log its
 * error.
 */
#include "ui/framework/ui_bundle.h"

#include "platform/animation/animation_clip.h"
#include "ui/framework/tree/ui_helper.h"
#include "ui/framework/ui_bundle_cache.h"
#include "ui/framework/ui_res_loader.h"
#include "ui/framework/ui_res_pool.h"
#include "util/diagnostics/my_expception.h"

namespace dravik {

// Request uses this and Speed(), which works here because the base class is already constructed.
UIBundle3::UIBundle3(std::string key, ResUser user, LoadingSpeed speed)
    : BaseBundle2(std::move(key), user, speed), _item(Request(CacheKey())) {
  AddLoading(_item);
}

Ref<DownloadItem2> UIBundle3::Request(const std::string& name) {
  return UIResPool::instance->res_loader->GetUIItem(name, this, Speed());
}

bool UIBundle3::IsDone() {
  if (_is_done) return true;
  if (_item) {
    if (!_item->IsDone()) return false;
    // The poll that sends the requests still answers false. The lists are first looked at in the
    // next one.
    if (LoadTree()) RequestResources();
    else _is_done = true;
  } else if (LoadingHelper::IsAllDone(_atlas_list) && LoadingHelper::IsAllDone(_tex_list) &&
             LoadingHelper::IsAllDone(_clip_list)) {
    _is_done = true;
    HandOverResources();
  }
  return _is_done;
}

bool UIBundle3::LoadTree() {
  // Clearing the member moves IsDone to its second phase, while the local reference keeps the item
  // at hand for reading.
  const Ref<DownloadItem2> item = std::exchange(_item, nullptr);
  if (item->HasError()) {
    SetError("item has error! key:{0}, err:{1}\n", CacheKey(), item->Error());
    return false;
  }
  try {
    _tree = UIHelper::Load(item->Bytes());
  } catch (const std::exception& error) {
    SetError("LoadTree, key:{0}, err:{1}, stack:{2}", CacheKey(), error.what(), MyExpception::StackTraceOf(error));
  }
  ReleaseLoading();
  return _tree != nullptr;
}

void UIBundle3::RequestResources() {
  // The atlas "common" is the file "atlas/sa_common.ab" and the clip "open" is "open.ani", while
  // textures are named by their file.
  for (const std::string& name : _tree->atlas_names) _atlas_list.push_back(Request("atlas/sa_" + name + ".ab"));
  for (const std::string& name : _tree->tex_names) _tex_list.push_back(Request(name));
  for (const std::string& name : _tree->clip_names) _clip_list.push_back(Request(name + ".ani"));
}

void UIBundle3::HandOverResources() {
  for (const Ref<DownloadItem2> item : _atlas_list) UIResPool::instance->AddAtlas(item);
  for (const Ref<DownloadItem2> item : _tex_list) UIResPool::instance->AddTexture(item);
  // One entry is added per item, in the order of clip_names, so an index into the names fits the
  // clips too.
  for (const Ref<DownloadItem2> item : _clip_list) _tree->clips.push_back(item->main_obj<AnimationClip>({}, true));
}

Weak<SceneObject> UIBundle3::Build(std::string_view name, const Weak<UIState>& parent) const {
  if (_tree) return UIHelper::Build(_tree, name, parent);
  Log::LogError(Error());
  return nullptr;
}

void UIBundle3::Prealloc(int multiple) const {
  if (_tree) UIHelper::Prealloc(*_tree, multiple);
  else Log::LogError(Error());
}

void UIBundle3::Free(const Weak<SceneObject>& root) { UIHelper::Free(root); }

void UIBundle3::OnRelease() {
  BaseBundle2::OnRelease();
  _item = nullptr;
  _tree = nullptr;
  // Gives back the holds that Request took for this bundle. Each list is emptied as it is walked,
  // so no item is released twice.
  for (Items* items : {&_atlas_list, &_tex_list, &_clip_list}) {
    for (const Ref<DownloadItem2> item : std::exchange(*items, {})) item->Release(this);
  }
}

Ref<UIBundle3> UIBundle3Cache::GetBundle(const std::string& key, ResUser user, LoadingSpeed speed) {
  // The cache itself is the new bundle's user. The speed goes only into the factory, so it has no
  // effect on a bundle that is returned without calling it.
  return GetObj<UIBundle3>(key, user, [&] { return New<UIBundle3>(key, this, speed); });
}

}  // namespace dravik
