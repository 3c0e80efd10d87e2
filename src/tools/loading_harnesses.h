#pragma once

#include "platform/scene/component.h"

namespace dravik {

class AtlasInfoEx2;
class Bundle;
class Shader;
class Template;

/// A component for a test scene that opens bundles straight from a folder, past the resource system. It outlasts
/// scene changes, is driven by keys, and writes to the error log.
class LoadingHarness : public Component {
 public:
  RECORD(LoadingHarness, Component);
  /// The folder of built bundles.
  MEMBER(std::string, _root);

 protected:
  void OnCreate() override;
  Ref<Bundle> Open(std::string_view path) const;
};

/// A: shows a model.
class TestLoadAnimate final : public LoadingHarness {
 private:
  void OnUpdate() override;
  Routine Load();

  Ref<Bundle> _icon;
};

/// A: opens the shaders and two scenes. B, C: enters one of them.
class TestLoadScene final : public LoadingHarness {
 private:
  void OnUpdate() override;
  Routine Prepare();

  Array<Ref<Shader>> _shaders;
  Array<Ref<Bundle>> _bundles;
};

/// A: takes a panel from its bundle. B: shows it. C: unloads. D: loads again. E: gives it sprites of a late atlas.
class TestLoadUI final : public LoadingHarness {
 private:
  void OnStart() override { StartRoutine(Prepare()); }
  void OnUpdate() override;
  Routine Prepare();
  void TakePanel();
  void Unload();
  Routine ShowSprites();

  Ref<Bundle> _icon;
  Ref<Bundle> _panel;
  Ref<Template> _canvas_go;
  Ref<AtlasInfoEx2> _babel;
};

}  // namespace dravik
