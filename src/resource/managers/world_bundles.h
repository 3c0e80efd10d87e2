#pragma once

#include "resource/cache/ref_obj_cache.h"

namespace dravik {

class DownloadItem2;
class SceneObject;

/// Which bundles each bundle needs, from lines of "name.ab=first.ab,second.ab".
class BundleDepends {
 public:
  void ParseDepends(std::string_view text);
  /// None for a bundle that is not listed.
  Array<std::string> GetDepends(std::string_view fname) const { return _deps.Get(fname); }

 private:
  OrderedMap<std::string, Array<std::string>> _deps;
};

/// The model of one hero or monster, shared by all who show it.
class RoleBundle : public RefObj {
 public:
  RoleBundle(std::string res_id, ResUser user) : RefObj(std::move(res_id), user) {}

  const std::string& ResID() const { return CacheKey(); }
  /// The first call starts the load.
  bool IsDone();
  /// A new copy of the model at the scene's root. Null, with a logged error, when it cannot be had.
  Weak<SceneObject> Build();
  std::string ToString() const override { return Format("role_bundle_{0}", ResID()); }

 private:
  void OnRelease() override;

  Ref<DownloadItem2> _item;
};

class RoleBundle2Cache : public RefObjCache {
 public:
  using RefObjCache::RefObjCache;

  Ref<RoleBundle> GetBundle(const std::string& res_id, ResUser user);
};

/// One request for a scene's bundle and those it needs. Its owner calls `Release` when the scene is left or has failed.
class SceneBundle : public Object {
 public:
  SceneBundle(int32_t res_id, ResUser user) : _res_id(res_id), _user(user.ToString()) {}

  int32_t ResID() const { return _res_id; }
  /// The first call starts the loads.
  bool IsDone();
  /// Of the scene's own bundle, once that is done; else empty.
  std::string Error() const;
  void Release();
  std::string ToString() const override { return Format("scene_bundle_{0}", _res_id); }

 private:
  int32_t _res_id;
  std::string _user;
  Ref<DownloadItem2> _item;
  Array<Ref<DownloadItem2>> _dep_items;
};

}  // namespace dravik
