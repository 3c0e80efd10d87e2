/*
 * Builds, swaps and clears the layer drawn behind a panel's tree: a plain colour, a centred
 * picture or a tinted shot of the screen. The layer hangs on the panel's canvas and not in its
 * tree, so a small behaviour sends its clicks back to the panel. A change of mode tears the old
 * layer down, along with its claim on the shared screenshot, before the new one is built.
 */
#include "ui/framework/helpers/dyn_texture.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/framework/panel/screenshot.h"
#include "ui/layout/fitters.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/core/ui_state.h"
#include "ui/widgets/graphic/graphic_assets.h"

namespace dravik {
namespace {

constexpr float kBackgroundZ = 500;
constexpr float kBandAspect = 2;

/// Passes the clicks on a background layer, which lies outside the panel's tree, on to the panel.
class BackgroundBehaviour final : public UIBehaviour, public IUIEventListener {
 public:
  void Init(Weak<MyPanel2> panel) {
    _panel = std::move(panel);
    AddComponent<Button>()->set_transition(Transition::None);
  }

  void HandleEvent(UIBehaviour& sender, std::string_view type, const Ref<UIEventData>& data) override {
    // A strong reference keeps the panel alive while it handles the click; a panel already gone is
    // ignored.
    const Ref<MyPanel2> panel = _panel;
    if (panel && type == UIEvent::Click) panel->HandleEvent(sender, type, data);
  }

 private:
  Weak<MyPanel2> _panel;
};

/// A centred band, as tall as the canvas.
Weak<Graphic> AddTextureBand(const Weak<SceneObject>& layer, const std::string& res_id) {
  const Weak<RawImage> image = layer->AddComponent<RawImage>();
  image->SetDynTexture(New<DynTexture2>(res_id));
  const Weak<RectTransform> rect = layer->rectTransform();
  rect->SetAnchorMin({0.5F, 0});
  rect->SetAnchorMax({0.5F, 1});
  // With both x anchors at 0.5 and no extra size, the rectangle is as high as its parent and has
  // no width until the fitter gives it one: a height of 720 yields a width of 1440.
  rect->SetSizeDelta({});
  const Weak<AspectRatioFitter> fitter = layer->AddComponent<AspectRatioFitter>();
  fitter->set_aspectMode(AspectMode::HeightControlsWidth);
  fitter->set_aspectRatio(kBandAspect);
  return image;
}

}  // namespace

void MyPanel2::BuildBackground() {
  _back_go = SceneObject::CreateRect(CompId::BACKGROUND, _info->go);
  // The first sibling is drawn first, so the tree covers the layer.
  _back_go->SetSiblingIndex(0);
  _back_go->transform()->SetLocalPosition({0, 0, kBackgroundZ});
  _back_go->AddComponent<UIState>();
  _back_go->AddComponent<BackgroundBehaviour>()->Init(this);
  mygui_ext::AlignFullSize(_back_go);

  if (_settings.background == BackgroundMode::SolidColor) {
    _back_img = _back_go->AddComponent<Image>();
    _back_img->set_color(_settings.background_color.value_or(DEF_SOLID_COLOR));
  } else if (_settings.background == BackgroundMode::Texture) {
    _back_img = AddTextureBand(_back_go, _settings.background_res_id);
  } else if (_settings.background == BackgroundMode::Screenshot) {
    if (!_back_screen) _back_screen = New<Screenshot>(_settings.screenshot);
    const Ref<Texture> picture = _back_screen->GetTexture();
    const Weak<RawImage> image = _back_go->AddComponent<RawImage>();
    image->set_texture(picture);
    image->set_color(ScreenColor());
    image->set_material(GraphicAssets::backgroundGraphicMaterial());
    _back_img = image;
  }
}

void MyPanel2::ClearBackground() {
  _back_img = nullptr;
  objcleaner::Release(_back_screen);
  objcleaner::Destroy(_back_go);
}

void MyPanel2::UpdateBackground(BackgroundMode mode, HideFlag hide_flag) {
  // The layer lies on the canvas, which only a shown panel has.
  if (!_info) return;
  ClearBackground();
  _settings.background = mode;
  BuildBackground();
  set_hideFlag(hide_flag);
}

void MyPanel2::SetBackColor(const Color& color) {
  if (_back_img) _back_img->set_color(color);
}

Color MyPanel2::ScreenColor() const {
  // The tint grows with the panel's own opacity: at 0 the picture keeps its colours, at 1 it is
  // fully tinted. A channel of 0.4 becomes 0.7 at half opacity.
  return Lerp(Color::White(), _settings.background_color.value_or(DEF_SCREEN_SHOT_COLOR), _self_alpha);
}

}  // namespace dravik
