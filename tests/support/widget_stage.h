#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/font/font.h"
#include "ui/framework/tree/ui_helper.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/events/input_module.h"
#include "ui/widgets/events/raycasters.h"
#include "ui/widgets/image/image.h"

/// Builds widgets by hand, for tests, benchmarks and fuzz targets.
namespace dravik::widget_stage {

/// An object with a state. `area` counts from the lower left corner of its parent.
inline Weak<SceneObject> AddNode(const Weak<SceneObject>& parent, std::string_view name, const Rect& area) {
  Weak<SceneObject> node = SceneObject::CreateRect(name, parent);
  for (const int axis : {0, 1}) node->rectTransform()->DockToSide(axis, false, area.min()[axis], area.size()[axis]);
  node->AddComponent<UIState>();
  return node;
}

/// A node with a `T`; a widget that is no graphic gets an image to be hit by.
template <class T = Image>
Weak<T> AddWidget(const Weak<SceneObject>& parent, std::string_view name, const Rect& area = {0, 0, 100, 100}) {
  const Weak<SceneObject> node = AddNode(parent, name, area);
  if constexpr (!std::is_base_of_v<Graphic, T>) node->AddComponent<Image>();
  return node->AddComponent<T>();
}

/// An overlay canvas that takes input. One unit is one pixel.
inline Weak<SceneObject> AddCanvas(std::string_view name = "canvas") {
  Weak<SceneObject> root = SceneObject::CreateRect(name);
  root->AddComponent<Canvas>();
  root->AddComponent<UIState>();
  root->AddComponent<GraphicRaycaster>();
  return root;
}

inline Weak<StandaloneInputModule> AddEventSystem() {
  const Weak<SceneObject> object = SceneObject::Create("events");
  object->AddComponent<EventSystem>();
  return object->AddComponent<StandaloneInputModule>();
}

template <class T>
Ref<T> Named(Ref<T> asset, std::string name) {
  asset->name = std::move(name);
  return asset;
}

/// Answers every name but "missing" with a blank resource of that name, and a language key with "<key>".
class StandInLoader final : public UILoader {
 private:
  Ref<Sprite> OnReadSprite(const std::string& atlas, const std::string& name) override {
    return name == "missing" ? nullptr : Named(New<Sprite>(ImageTexture::White()), atlas + "/" + name);
  }
  Ref<Texture> OnReadTexture(const std::string& name) override {
    return name == "missing" ? nullptr : Named(New<ImageTexture>(2, 2), name);
  }
  std::string OnTranslateLang(std::string_view key) override { return Format("<{0}>", key); }
  Ref<Font> OnReadFont(const std::string& name) override { return Named(New<Font>(), name); }
  Ref<AnimationClip> OnReadClip(const std::string& name) override { return Named(New<AnimationClip>(), name); }
};

/// On an open host: the stand-in loader, an event system and a canvas.
inline Weak<UIState> AddStage() {
  UIHelper::s_runtime_loader = New<StandInLoader>();
  AddEventSystem();
  return AddCanvas()->GetComponent<UIState>();
}

}  // namespace dravik::widget_stage
