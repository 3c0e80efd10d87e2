#pragma once

#include "platform/bundle/asset.h"
#include "platform/scene/scene_object.h"

namespace dravik {

NAMED_ENUM(FogMode, Linear = 1, Exponential = 2, ExponentialSquared = 3);

/// The light and fog of the whole world.
struct Atmosphere : Record {
  RECORD(Atmosphere);
  MEMBER(Color, ambient_light, 1, 1, 1);
  MEMBER(bool, fog);
  MEMBER(FogMode, fog_mode, FogMode::Linear);
  MEMBER(Color, fog_color, 0.5F, 0.5F, 0.5F);
  MEMBER(float, fog_density, 0.01F);
  MEMBER(float, fog_start);
  MEMBER(float, fog_end, 300);
  MEMBER(float, flare_fade_speed, 3);
  MEMBER(float, flare_strength, 1);
  MEMBER(float, halo_strength, 0.5F);
};

/// A scene as a bundle holds it: `{ roots = { node, ... }, atmosphere = { fog = true, ... } }`, with nodes as
/// `Template` describes them. Paths in its fields begin with the name of a root.
class SceneAsset final : public Asset {
 public:
  RECORD(SceneAsset, Asset);

  ~SceneAsset() override;
  void Read(const Value& description, FieldReader& reader) override;

 private:
  friend class Scene;

  void OnDestroy() override;

  /// Its children are the scene's roots.
  Ref<SceneObject> _holder;
  Atmosphere _atmosphere;
};

enum class SceneLoad { kReplace, kAdd };

/// A loading or unloading that happens at the start of the next frame.
class SceneRequest final : public Object {
 public:
  bool IsDone() const { return _done; }
  float Progress() const { return _done ? 1 : 0; }

 private:
  friend class Scene;

  bool _done = false;
};

/// A loaded scene, which owns its root objects. There is always an active scene, where new objects go.
class Scene final : public Object {
 public:
  explicit Scene(std::string_view name) : _name(name) {}

  /// Loads the scene of that name from an open bundle or the built-in assets. `kReplace` first destroys all
  /// scenes, and makes the new one active. An unknown name is logged as an error, changes nothing and gives null.
  static Weak<Scene> Load(std::string_view name, SceneLoad mode = SceneLoad::kReplace);
  static Ref<SceneRequest> LoadAsync(std::string_view name, SceneLoad mode = SceneLoad::kReplace);
  /// An unknown name changes nothing.
  static Ref<SceneRequest> UnloadAsync(std::string_view name);
  /// Fired once a scene's objects have been created and enabled.
  static Multicast<Weak<Scene>, SceneLoad>& Loaded();

  static Weak<Scene> Active();
  static void SetActive(const Weak<Scene>& scene);
  /// The home of the objects that are kept across scenes.
  static Weak<Scene> Persistent();
  static Weak<Scene> FindLoaded(std::string_view name);
  /// The persistent scene, then the loaded ones in the order they came.
  static const Array<Ref<Scene>>& All();
  static Atmosphere& atmosphere();
  /// Destroys every object, the persistent ones too.
  static void DestroyEverything();

  /// The first active object of that name in any scene. "a/b" is a child b of any a; "/a" is a root.
  static Weak<SceneObject> FindObject(std::string_view path);
  static Weak<SceneObject> FindObjectWithTag(std::string_view tag);
  /// Every `T` on an active object.
  template <class T>
  static Array<Weak<T>> FindComponents() {
    Array<Weak<T>> found;
    for (const Ref<Scene>& scene : All()) {
      for (const Ref<SceneObject>& root : scene->_roots) {
        if (root->IsActiveSelf()) found.Append(root->GetComponentsInChildren<T>());
      }
    }
    return found;
  }

  const std::string& name() const { return _name; }
  Array<Weak<SceneObject>> RootObjects() const { return {_roots.begin(), _roots.end()}; }
  /// The direct view, for walks that run every frame.
  const Array<Ref<SceneObject>>& Roots() const { return _roots; }
  /// Makes the object a root of this scene, where it stands.
  void Adopt(const Weak<SceneObject>& object);
  std::string ToString() const override { return _name; }

 private:
  friend class SceneObject;

  static Weak<Scene> Instantiate(const Ref<SceneAsset>& asset, SceneLoad mode);
  static Ref<SceneRequest> Request(Action<> work);
  void DestroyRoots();
  void Unload();

  std::string _name;
  Array<Ref<SceneObject>> _roots;
};

}  // namespace dravik
