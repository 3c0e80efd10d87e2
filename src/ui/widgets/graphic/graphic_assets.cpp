/*
 * Builds the shared materials and the empty texture together, the first time any getter but
 * `whiteTexture` is called. Each getter hands out the same object every time, so a change to a
 * material shows on every graphic that uses it.
 */
#include "ui/widgets/graphic/graphic_assets.h"

namespace dravik::GraphicAssets {
namespace {

Ref<Material> MakeMaterial(std::string name, std::string_view shader) {
  Ref<Material> material = New<Material>(Shader::Find(shader));
  material->name = std::move(name);
  return material;
}

struct Assets {
  Assets() {
    // The members below are initialised before this body runs. Plain, gray and double share one
    // shader, so each needs its own material to hold its setting.
    gray->EnableKeyword("GRAY");
    double_sided->SetFloat("_Culling", 0);
    Material::SetGlobalFloat("_UI_UVAnim_SpeedX", -10);
    Material::SetGlobalFloat("_UI_UVAnim_TilingX", 2);
  }

  Ref<Material> plain = MakeMaterial("UI Default", "UI/Default");
  Ref<Material> gray = MakeMaterial("UI Gray", "UI/Default");
  Ref<Material> double_sided = MakeMaterial("UI Double", "UI/Default");
  Ref<Material> background = MakeMaterial("Background UI", "Unlit/Texture-Color");
  Ref<Material> uv_anim = MakeMaterial("UV Anim", "UI/UV Anim");
  Ref<Texture> empty = New<ImageTexture>(1, 1);
};

const Assets& All() {
  // Built on first use and not at program start, so no shader is looked up here before something
  // asks.
  static const Assets assets;
  return assets;
}

}  // namespace

const Ref<Material>& defaultGraphicMaterial() { return All().plain; }
const Ref<Material>& grayGraphicMaterial() { return All().gray; }
const Ref<Material>& doubleGraphicMaterial() { return All().double_sided; }
const Ref<Material>& backgroundGraphicMaterial() { return All().background; }
const Ref<Material>& uvAnim() { return All().uv_anim; }
Ref<Texture> whiteTexture() { return ImageTexture::White(); }
Ref<Texture> emptyTexture() { return All().empty; }

}  // namespace dravik::GraphicAssets
