/*
 * Holds the loaded scenes and moves object trees in and out of them. A scene asset keeps its roots
 * under one detached holder; loading copies that holder, hands the copied roots to a new scene and
 * only then runs their callbacks. The asynchronous calls put the same work off to the beginning of
 * a frame. Searches cover all loaded scenes but see only objects active in the hierarchy. The list
 * keeps the persistent scene in front and, outside of `Unload`, another one behind it.
 */
#include "platform/scene/scene.h"

#include "platform/bundle/bundle.h"
#include "platform/bundle/template.h"
#include "platform/host/host.h"

namespace dravik {
namespace {

struct World {
  /// The persistent scene is the first.
  Array<Ref<Scene>> scenes{New<Scene>("Persistent"), New<Scene>("Start")};
  Ref<Scene> active = scenes.back();
  Atmosphere atmosphere;
  Multicast<Weak<Scene>, SceneLoad> loaded;
};

World& TheWorld() {
  // Built on first use, so it does not depend on the order in which source files are initialised.
  static World world;
  return world;
}

Ref<SceneAsset> FindSceneAsset(std::string_view name) {
  const auto asset = Bundle::LoadFromAny<SceneAsset>(name);
  if (!asset) HostLog::Error(Format("The scene \"{0}\" is in no open bundle", name));
  return asset;
}

using ObjectTest = std::function<Weak<SceneObject>(const SceneObject&)>;

Weak<SceneObject> SearchActive(const Array<Ref<SceneObject>>& objects, bool descend, const ObjectTest& test) {
  for (const Ref<SceneObject>& object : objects.span()) {
    // An inactive object hides its whole subtree, so there is no need to descend.
    if (!object->IsActiveInHierarchy()) continue;
    Weak<SceneObject> found = test(*object);
    if (!found && descend) found = SearchActive(object->Children(), true, test);
    if (found) return found;
  }
  return nullptr;
}

Weak<SceneObject> SearchWorld(bool descend, const ObjectTest& test) {
  for (const Ref<Scene>& scene : Scene::All()) {
    if (Weak<SceneObject> found = SearchActive(scene->Roots(), descend, test)) return found;
  }
  return nullptr;
}

}  // namespace

REGISTER_ASSET(SceneAsset);

SceneAsset::~SceneAsset() = default;

void SceneAsset::Read(const Value& description, FieldReader& reader) {
  Value roots;
  for (const auto& [key, value] : EntriesOf(description)) {
    if (key == "roots") {
      roots = value;
    } else if (key == "atmosphere") {
      reader.Fill(_atmosphere, value);
    } else {
      throw FormatError(Format("a scene has no \"{0}\"", key));
    }
  }
  // The roots are read as children of one nameless object, so a single tree holds them all and can
  // be copied in one go.
  _holder = ReadObjectTree("", Value::TableOf({{"children", roots}}), reader);
}

void SceneAsset::OnDestroy() { _holder = nullptr; }

Weak<Scene> Scene::Load(std::string_view name, SceneLoad mode) {
  const Ref<SceneAsset> asset = FindSceneAsset(name);
  return asset ? Instantiate(asset, mode) : nullptr;
}

Ref<SceneRequest> Scene::LoadAsync(std::string_view name, SceneLoad mode) {
  // Looked up now, so the bundle may close in the meantime.
  return Request([asset = FindSceneAsset(name), mode] {
    if (asset) Instantiate(asset, mode);
  });
}

Ref<SceneRequest> Scene::UnloadAsync(std::string_view name) {
  // The scene is looked up at the time of the request; one loaded later under the same name is not
  // touched.
  return Request([scene = FindLoaded(name)] {
    if (scene) scene->Unload();
  });
}

Ref<SceneRequest> Scene::Request(Action<> work) {
  const auto request = New<SceneRequest>();
  Host::CallOnce(Host::Stage::kBegin, [request, work] {
    // Marks the request done even if the work throws or there was nothing to do, so it tells of
    // the end, not of success.
    const ScopeExit done([&] { request->_done = true; });
    work();
  });
  return request;
}

Weak<Scene> Scene::Instantiate(const Ref<SceneAsset>& asset, SceneLoad mode) {
  World& world = TheWorld();
  // The asset keeps its own tree, so it can be loaded again.
  const Ref<SceneObject> holder = asset->_holder->CopyDetached();
  // A copy, since `Unload` changes the list during the loop; it also leaves out the new scene.
  const Array<Ref<Scene>> earlier = world.scenes;
  const auto scene = New<Scene>(Files::Path(asset->name).stem().string());
  // Listed before the old ones go, so `Unload` does not find the persistent scene alone and put an
  // empty one beside it.
  world.scenes.push_back(scene);
  if (mode == SceneLoad::kReplace) {
    world.active = scene;
    world.atmosphere = asset->_atmosphere;
    for (const Ref<Scene>& old : earlier) {
      if (old != Persistent()) old->Unload();
    }
  }

  // All of them stand and can be found before the first callback runs.
  const Array<Ref<SceneObject>> roots = std::exchange(holder->_children, {});
  for (const Ref<SceneObject>& root : roots) {
    root->Link(nullptr, scene.get());
    root->UpdateActiveFlags();
  }
  // Walks the local array, so callbacks may add or remove roots of the scene.
  for (const Ref<SceneObject>& root : roots) root->RefreshComponents();
  world.loaded.InvokeGuarded(scene, mode);
  return scene;
}

void Scene::DestroyRoots() {
  // One that is being destroyed further up the stack stays listed until that ends.
  const auto is_whole = [](const Ref<SceneObject>& root) { return !root->_dying; };
  // Callbacks may create new roots while others are destroyed, so this repeats until only dying
  // ones are left.
  while (_roots.Any(is_whole)) {
    for (const Ref<SceneObject>& root : Array(_roots)) {
      // An earlier callback may have moved this root to another scene or destroyed it, hence the
      // check on each entry of the copy.
      if (root->_scene == this) root->DestroyNow();
    }
  }
}

void Scene::Unload() {
  World& world = TheWorld();
  // The list may hold the last reference, which the next line drops.
  const Ref<Scene> pin = this;
  // Leaving the list first makes a second call, even one from a destroy callback, return at once.
  if (!world.scenes.Remove(pin)) return;
  // Only the persistent scene is left, so an empty one joins it and index 1 exists for the next
  // line.
  if (world.scenes.size() == 1) world.scenes.push_back(New<Scene>(""));
  // Done before the roots are destroyed, so their callbacks already find a listed scene as the
  // active one.
  if (world.active == pin) world.active = world.scenes[1];
  DestroyRoots();
  // What remains is being destroyed further up the stack and must let go of this scene before it
  // retires.
  for (const Ref<SceneObject>& root : Array(_roots)) root->Unlink();
  Retire();
}

void Scene::DestroyEverything() {
  const DeferredRelease deferred;
  // The persistent scene goes last, so callbacks of the others can still use its objects.
  for (const Ref<Scene>& scene : Array(All()) | std::views::drop(1)) scene->DestroyRoots();
  Persistent()->DestroyRoots();
  // What the last callbacks made.
  Active()->DestroyRoots();
}

Multicast<Weak<Scene>, SceneLoad>& Scene::Loaded() { return TheWorld().loaded; }
Weak<Scene> Scene::Active() { return TheWorld().active; }
void Scene::SetActive(const Weak<Scene>& scene) { TheWorld().active = &*scene; }
Weak<Scene> Scene::Persistent() { return All().front(); }
const Array<Ref<Scene>>& Scene::All() { return TheWorld().scenes; }
Atmosphere& Scene::atmosphere() { return TheWorld().atmosphere; }

Weak<Scene> Scene::FindLoaded(std::string_view name) {
  // The persistent scene cannot be found by name, so `UnloadAsync` does not reach it.
  return All().Find(
      [&](const Ref<Scene>& scene) { return scene != Persistent() && EqualsIgnoreCase(scene->_name, name); });
}

Weak<SceneObject> Scene::FindObject(std::string_view path) {
  // "/A/B" looks for A among the roots only, "A/B" at any depth.
  const bool from_root = path.starts_with('/');
  if (from_root) path.remove_prefix(1);
  const std::string_view first = path.substr(0, path.find('/'));
  // Without a slash the start is cut to the path's length: "A" gives min(1, 2) = 1 and an empty
  // rest, which stands for the object itself.
  const std::string_view rest = path.substr(std::min(path.size(), first.size() + 1));
  return SearchWorld(!from_root, [&](const SceneObject& object) -> Weak<SceneObject> {
    const Weak<SceneObject> found = object.name == first ? object.Find(rest) : nullptr;
    // The object at the end of the path must be active too; otherwise the search goes on with the
    // next match.
    return found && found->IsActiveInHierarchy() ? found : nullptr;
  });
}

Weak<SceneObject> Scene::FindObjectWithTag(std::string_view tag) {
  return SearchWorld(true, [&](const SceneObject& object) { return object.tag == tag ? object.Find("") : nullptr; });
}

void Scene::Adopt(const Weak<SceneObject>& object) {
  // An object already in this scene keeps its place, even below a parent; one from elsewhere
  // becomes a root here.
  if (object->_scene != this) object->Move(nullptr, this, Keep::kWorld);
}

}  // namespace dravik
