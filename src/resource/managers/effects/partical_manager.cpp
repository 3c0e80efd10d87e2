/*
 * Plays effects on reusable carriers kept in two stocks, normal and prepared, which `StockOf`
 * tells apart by `not_release`. A play takes an idle carrier or makes one, fills in its parent,
 * position and end time, and lists it as playing. Each update sweeps both stocks and moves expired
 * carriers to the idle list for their id. Carriers made before `InitPartical` has finished have no
 * look yet, and get one when they are next played.
 */
#include "resource/managers/effects/partical_manager.h"

#include "core/app/app.h"
#include "core/task/task_runners.h"
#include "platform/bundle/template.h"
#include "resource/loading/game_res_pool.h"
#include "resource/managers/start_up_file.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

struct EffectBundle {
  const char* file;
  std::string_view failure;
};

// The order matters: `LoadAppear` takes its templates from the last bundle held, so `partical.ab`
// has to stay at the end.
constexpr std::array<EffectBundle, 4> kEffectBundles = {{
    {"partical_common.ab", "Init partical common Error,{0}"},
    {"partical_dropitem.ab", "Init partical drop Error,{0}"},
    {"partical_skill.ab", "Init partical skill Error,{0}"},
    {"partical.ab", "Init partical Error,{0}"},
}};

}  // namespace

void ParticalManager::Init() { App::OnAppQuitEvent.Add(this, &ParticalManager::ClearCache); }

Routine ParticalManager::InitPartical() {
  // The number of bundles held is also the index of the next file. If a run fails with two held,
  // the next one resumes at `partical_skill.ab`.
  while (_bundles.size() < std::ssize(kEffectBundles)) {
    const EffectBundle& next = kEffectBundles[_bundles.size()];
    const Ref<DownloadItem2> item = GameResPool::GetItem(next.file, USER, LoadingSpeed::Fast);
    while (!item->IsDone()) co_yield 0;
    if (!StartUpFileLoaded(item, USER, next.failure)) co_return;
    _bundles.push_back(item);
  }
}

Weak<ParticalInstance> ParticalManager::PlayOnceEffect(int32_t res_id, const Weak<Transform>& parent,
                                                       Vector3 localpostion, float duration) {
  // A duration of 1.5 started at 10000 ms ends at 11500; fractions of a millisecond are cut off.
  const int64_t expire = TimeUtils::GetGameTimeMs() + TruncToInt(duration * 1000);
  return CreatePartical(res_id, parent, localpostion, expire, nullptr);
}

Weak<ParticalInstance> ParticalManager::PlayLoopEffect(int32_t res_id, const Weak<Transform>& parent,
                                                       Vector3 localpostion, const Weak<Canvas>& canvas) {
  return CreatePartical(res_id, parent, localpostion, ParticalInstance::kNever, canvas);
}

void ParticalManager::PrepareEffect(int32_t res_id) {
  const Weak<ParticalInstance> instance = ParticalInstance::CreateInstance(res_id);
  // Set before `AddToCacheList`, which picks the stock by this flag.
  instance->not_release = true;
  LoadAppear(*instance);
  AddToCacheList(instance);
}

Weak<ParticalInstance> ParticalManager::CreatePartical(int32_t res_id, const Weak<Transform>& parent,
                                                       Vector3 localpostion, int64_t expire,
                                                       const Weak<Canvas>& canvas) {
  Weak<ParticalInstance> instance = GetInstanceFromCache(res_id);
  if (!instance) instance = ParticalInstance::CreateInstance(res_id);
  // `RefreshAppear` places the carrier from these fields, and `StockOf` sweeps by `expire`, so a
  // reused carrier must have lost its old values before both.
  instance->parent = parent;
  instance->local_postion = localpostion;
  instance->expire = expire;
  instance->SetCanvas(canvas);
  LoadAppear(*instance);
  instance->RefreshAppear();
  StockOf(*instance).playing.push_back(instance);
  return instance;
}

void ParticalManager::LoadAppear(ParticalInstance& instance) const {
  // A carrier keeps the look it already has. Until the whole list of bundles is held, the last one
  // is not yet the one with the templates.
  if (instance.HasAppear() || _bundles.size() < std::ssize(kEffectBundles)) return;
  if (const auto effect = _bundles.back()->dict_obj<Template>(ToText(instance.res_id))) {
    instance.SetAppear(effect->Instantiate(instance.sceneObject()));
  }
}

Weak<ParticalInstance> ParticalManager::GetInstanceFromCache(int32_t res_id) {
  // Prepared carriers are used up before normal ones. Carriers that were destroyed while idle are
  // dropped on the way, so the search goes on until a live one turns up or the list is empty.
  for (Stock* stock : {&_prepared, &_normal}) {
    Carriers* idle = stock->idle.Find(res_id);
    while (idle && !idle->empty()) {
      const Ref<ParticalInstance> instance = idle->RemoveAt(0);
      if (!instance->IsRetired()) return instance;
    }
  }
  return nullptr;
}

void ParticalManager::AddToCacheList(const Ref<ParticalInstance>& instance) {
  if (instance->IsRetired()) return;
  instance->HideAppear();
  // Whoever still refers to this play must not be able to stop the carrier's next one.
  instance->OwningObject().ExpireReferences();
  StockOf(*instance).idle.GetOrAdd(instance->res_id).push_back(instance);
}

// Works in two passes: `playing` is settled first, and only then are the collected carriers moved
// and switched off. Destroyed ones are collected whatever the test says, and `AddToCacheList` then
// ignores them.
template <class Test>
void ParticalManager::ReleaseWhere(Stock& stock, Test test) {
  stock.playing.RemoveIf([&](const Ref<ParticalInstance>& instance) {
    if (!instance->IsRetired() && !test(*instance)) return false;
    _tmp_update_list.push_back(instance);
    return true;
  });
  for (const Ref<ParticalInstance>& instance : _tmp_update_list) Guarded([&] { AddToCacheList(instance); });
  _tmp_update_list.clear();
}

void ParticalManager::OnUpdate() {
  ReleaseWhere(_normal, std::mem_fn(&ParticalInstance::IsExpire));
  ReleaseWhere(_prepared, std::mem_fn(&ParticalInstance::IsExpire));
}

void ParticalManager::ReleaseInstance(const Weak<ParticalInstance>& instance) {
  if (!instance) return;
  // `Remove` tells whether the effect is still listed as playing. If it is not, a normal carrier
  // is destroyed, while a prepared one is left as it is.
  if (StockOf(*instance).playing.Remove(instance)) {
    AddToCacheList(instance);
  } else if (!instance->not_release) {
    instance->sceneObject()->DestroyLater();
  }
}

void ParticalManager::ReleaseAndForget(Weak<ParticalInstance>& instance) {
  ReleaseInstance(instance);
  instance = nullptr;
}

void ParticalManager::ClearEffect(const Weak<Transform>& parent) {
  // An effect plays as a child of its parent, so that a parent without one has nothing to take back. Most calls find
  // none, as a list's rows clear their cells before they play on them again, and each would walk every playing effect.
  if (parent && !parent->sceneObject()->Children().Any([&](const Ref<SceneObject>& child) {
    const Weak<ParticalInstance> instance = child->GetComponent<ParticalInstance>();
    return instance && instance->parent.get() == parent.get();
  })) {
    return;
  }
  // The check above also finds prepared effects, but only normal ones are taken back here.
  ReleaseWhere(_normal, [&](const ParticalInstance& instance) { return instance.parent.get() == parent.get(); });
}

void ParticalManager::RemoveFromManager(const Weak<ParticalInstance>& instance) { _normal.playing.Remove(instance); }

void ParticalManager::DelayDestroy(const Weak<ParticalInstance>& partical, std::string anim_name) {
  if (!partical) return;
  // Once off the list, the carrier cannot be pooled by a sweep while its closing clip plays.
  StockOf(*partical).playing.Remove(partical);
  SceneTask::Run(partical->DelayDestroy(std::move(anim_name)));
}

void ParticalManager::ClearNotReleaseCache() {
  ReleaseWhere(_prepared, [](const ParticalInstance&) { return true; });
}

void ParticalManager::ClearCache() {
  // Swapped out first, so that `_normal` is already empty while its former carriers are being
  // destroyed.
  Stock stock = std::exchange(_normal, {});
  // Idle carriers join the playing ones, so that one loop destroys both.
  for (const auto& [res_id, idle] : stock.idle) stock.playing.Append(idle);
  for (const Ref<ParticalInstance>& instance : stock.playing) {
    if (!instance->IsRetired()) instance->sceneObject()->DestroyLater();
  }
}

std::string ParticalManager::EditorInfo() const { return Format("当前使用特效个数{0}", _normal.playing.size()); }

}  // namespace dravik
