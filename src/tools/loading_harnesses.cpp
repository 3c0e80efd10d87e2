/*
 * Drives three manual loading tests from the keyboard, opening bundles by path under a common root
 * folder. Key presses polled in OnUpdate start routines that spread the work over frames, and the
 * results stay in fields for later keys to use. The keys therefore depend on each other: in the
 * panel test, Prepare fills the bundles, TakePanel needs them, and showing the panel needs what
 * TakePanel loaded.
 */
#include "tools/loading_harnesses.h"

#include "platform/bundle/bundle.h"
#include "platform/bundle/template.h"
#include "platform/input/input.h"
#include "platform/render/materials/shader.h"
#include "platform/scene/scene.h"
#include "ui/framework/atlas_info_ex.h"
#include "ui/widgets/image/image.h"

namespace dravik {
namespace {

// The cast relies on Key numbering the letters by their lower-case character codes.
bool Pressed(char key) { return Input::WasPressed(static_cast<Key>(key)); }

void EnterScene(std::string_view name) {
  Scene::Load(name);
  HostLog::Error(Format("LoadScene {0}", name));
}

}  // namespace

REGISTER_COMPONENT(TestLoadAnimate);
REGISTER_COMPONENT(TestLoadScene);
REGISTER_COMPONENT(TestLoadUI);

void LoadingHarness::OnCreate() { sceneObject()->KeepAcrossScenes(); }

Ref<Bundle> LoadingHarness::Open(std::string_view path) const { return Bundle::OpenFile(Files::Path(_root) / path); }

void TestLoadAnimate::OnUpdate() {
  if (Pressed('a')) StartRoutine(Load());
}

Routine TestLoadAnimate::Load() {
  // Opening the bundle and instantiating from it fall in different frames. The field keeps the
  // bundle referenced across the yield.
  _icon = Open("animate/1004");
  co_yield 0;
  _icon->Load<Template>("mecha_1004d")->Instantiate(sceneObject());
}

void TestLoadScene::OnUpdate() {
  if (Pressed('a')) StartRoutine(Prepare());
  if (Pressed('b')) EnterScene("200_001");
  if (Pressed('c')) EnterScene("210_tmp");
}

Routine TestLoadScene::Prepare() {
  // The shaders are opened and loaded before the scene bundles. Assigning a new array also lets go
  // of the references from an earlier run.
  _bundles = {Open("shader")};
  _shaders = _bundles.front()->LoadAll<Shader>();
  for (const char* path : {"scene/common", "scene/200_001", "scene/210_tmp"}) {
    // One scene bundle is opened per frame, so the finishing line is logged three frames after the
    // start.
    co_yield 0;
    _bundles.push_back(Open(path));
  }
  HostLog::Error("bundle prepareed");
}

void TestLoadUI::OnUpdate() {
  if (Pressed('a')) TakePanel();
  // Needs A first, since TakePanel is what fills _canvas_go; after C it takes D and then A again.
  if (Pressed('b')) _canvas_go->Instantiate(sceneObject());
  if (Pressed('c')) Unload();
  if (Pressed('d')) StartRoutine(Prepare());
  if (Pressed('e')) StartRoutine(ShowSprites());
}

Routine TestLoadUI::Prepare() {
  _icon = Open("icon/card.locate2");
  co_yield 0;
  _panel = Open("gameui/test_panel");
  co_yield 0;
  HostLog::Error("prepare end");
}

void TestLoadUI::TakePanel() {
  for (const std::string& name : _panel->AssetNames()) HostLog::Error(name);
  _canvas_go = _panel->Load<Template>("test_panel");
}

void TestLoadUI::Unload() {
  // The template goes before the bundle it came from. Each field is emptied on the way, so a
  // second press finds nothing to unload. The atlas in _babel is left alone.
  if (_canvas_go) _canvas_go->DestroyNow();
  _canvas_go = nullptr;
  for (const Ref<Bundle>& bundle : {std::exchange(_icon, nullptr), std::exchange(_panel, nullptr)}) {
    if (bundle) bundle->Unload(true);
  }
}

Routine TestLoadUI::ShowSprites() {
  // The atlas is loaded on the first press and reused afterwards. Loading is polled once a frame,
  // so the sprites appear some frames later.
  if (!_babel) {
    const std::string file = "atlas/babel.locate2";
    HostLog::Error("OnAtlasRequested :babel");
    const auto request = New<BundleRequest>(Files::Path(_root) / file);
    while (!request->IsDone()) co_yield 0;
    _babel = New<AtlasInfoEx2>(file, request->Result()->LoadAll());
    HostLog::Error(Format("OnAtlasloaded {0}, count :{1}, tag: {2}", "babel", _babel->GetAllNames().size(), file));
    HostLog::Error("OnAtlasRegistered babel.");
  }
  for (const auto& [object, sprite] :
       {std::pair("img1", "icon_moshi"), {"img2", "icon_reward"}, {"img3", "icon_rank"}}) {
    // The test scene must hold objects with these names, each with an Image component.
    Scene::FindObject(object)->GetComponent<Image>()->set_sprite(_babel->GetSprite(sprite));
  }
}

}  // namespace dravik
