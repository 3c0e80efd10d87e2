#include "resource/managers/world_bundles.h"

#include "core/module/base_mm.h"
#include "data/text/text_parser.h"
#include "platform/bundle/template.h"
#include "resource/loading/game_res_pool.h"
#include "resource/managers/bundle_manager.h"

namespace dravik {

void BundleDepends::ParseDepends(std::string_view text) {
  _deps.clear();
  for (const auto& [name, list] : TextParser::ParseIni(text)) _deps.Set(name, Split(list, ',', EmptyPieces::kDrop));
}

bool RoleBundle::IsDone() {
  if (!_item) _item = GameResPool::GetItem(ResID(), this, LoadingSpeed::Fast);
  return _item->IsDone();
}

Weak<SceneObject> RoleBundle::Build() {
  try {
    if (!_item->HasError()) return _item->main_obj<Template>(ResID(), true)->Instantiate();
    Log::LogError("怪物模型出错，资源ID {0}", ResID());
  } catch (const std::exception& error) {
    Log::LogError("怪物模型出错，资源ID {0}, error:{1}", ResID(), error.what());
  }
  return nullptr;
}

void RoleBundle::OnRelease() { RefObjUtils::Assign(_item, nullptr, this); }

Ref<RoleBundle> RoleBundle2Cache::GetBundle(const std::string& res_id, ResUser user) {
  return GetObj<RoleBundle>(res_id, user, [&] { return New<RoleBundle>(res_id, this); });
}

bool SceneBundle::IsDone() {
  if (!_item) {
    _item = GameResPool::GetItem(Format("{0}.ab", _res_id), _user, LoadingSpeed::Fast);
    for (const std::string& name : BaseMM::bundle->GetSceneDeps(_res_id)) {
      // The shader manager holds those for the whole run.
      if (!name.ends_with("shader.ab")) _dep_items.push_back(GameResPool::GetItem(name, _user, LoadingSpeed::Fast));
    }
  }
  return LoadingHelper::IsAllDone(_dep_items) && _item->IsDone();
}

std::string SceneBundle::Error() const { return _item && _item->IsDone() ? _item->Error() : std::string(); }

void SceneBundle::Release() {
  RefObjUtils::Assign(_item, nullptr, _user);
  for (const Ref<DownloadItem2>& item : std::exchange(_dep_items, {})) item->Release(_user);
}

}  // namespace dravik
