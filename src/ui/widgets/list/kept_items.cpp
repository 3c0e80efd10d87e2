/*
 * Stands between a list and the creator of its items, parking freed items under an inactive holder
 * and handing out the latest first. The kept items share one template and one source, so a change
 * of either first frees them to the source still set.
 */
#include "ui/widgets/list/kept_items.h"

#include "platform/scene/scene_object.h"
#include "ui/widgets/core/ui_state.h"

namespace dravik {

KeptItems::~KeptItems() {
  Guarded([&] { FreeKept(); });
  if (_holder) _holder->DestroyLater();
}

void KeptItems::Serve(Ref<IItemCreator> source) {
  // As its own source, `CreateItem` would call itself without end; for an unchanged source the
  // kept items stay useful.
  if (source.get() == this || source == _source) return;
  FreeKept();
  _source = std::move(source);
}

const std::string& KeptItems::name() const {
  static const std::string none;
  return _source ? _source->name() : none;
}

Weak<SceneObject> KeptItems::CreateItem(std::string_view proto_key, const Weak<UIState>& parent) {
  if (proto_key != _proto_key) {
    FreeKept();
    _proto_key = proto_key;
  }
  while (!_kept.empty()) {
    const Weak<SceneObject> item = _kept.RemoveAt(_kept.size() - 1);
    // The item may have been destroyed while it was kept, so the next one is tried.
    if (!item) continue;
    item->SetParent(parent ? parent->sceneObject() : nullptr, Keep::kLocal);
    return item;
  }
  return _source->CreateItem(proto_key, parent);
}

void KeptItems::FreeItem(const Weak<SceneObject>& item) {
  if (!item) return;
  if (!_holder) {
    _holder = SceneObject::CreateRect("kept_items");
    _holder->SetActive(false);
    _holder->KeepAcrossScenes();
  }
  item->SetActive(false);
  // The marks that the window put on the item, and its data, go as a free's would.
  UIState::ClearTmpGo(item);
  item->SetParent(_holder, Keep::kLocal);
  _kept.push_back(item);
}

void KeptItems::FreeKept() {
  for (const Weak<SceneObject> item : std::exchange(_kept, {})) {
    if (item && _source) _source->FreeItem(item);
  }
}

}  // namespace dravik
