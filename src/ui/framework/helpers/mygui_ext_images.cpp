/*
 * Puts pictures on nodes: sprites are fetched from the UI resource pool and set at once, while
 * textures load through a `DynTexture2` attached to the raw image. The plain and tinted texture
 * setters share `LoadInto` and differ only in the load call that they hand it. `SwitchRawImage`
 * goes another way, handing a texture of its own to a fading component.
 */
#include "core/log/log.h"
#include "ui/framework/helpers/dyn_texture.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/ui_res_pool.h"
#include "ui/widgets/controls/button.h"
#include "ui/widgets/image/raw_image_anims.h"

namespace dravik::mygui_ext {
namespace {

Weak<Image> ImageOf(const AnyNode& node) {
  Weak<Image> image = node.Get<Image>();
  if (!image) Log::LogError("SetSprite, cant find Image");
  return image;
}

Weak<RawImage> RawImageOf(const AnyNode& node) {
  Weak<RawImage> image = node.Get<RawImage>();
  if (!image) Log::LogError("SetRawImage, cant find RawImage");
  return image;
}

/// Lets `load` start the image's dynamic texture, which is attached first if need be.
template <class Load>
void LoadInto(const AnyNode& node, Load load) {
  const Weak<RawImage> image = RawImageOf(node);
  if (!image) return;
  // An image that already carries a `DynTexture2` keeps it and loads the next picture into it. A
  // dynamic texture of another class fails the cast and is replaced.
  if (!As<DynTexture2>(image->DynTexture())) image->SetDynTexture(New<DynTexture2>());
  DynTexture2& texture = *As<DynTexture2>(image->DynTexture());
  // The load has to be started first: the lines below read the state, type and colours that the
  // texture has after it.
  load(texture);
  // Until its picture comes the image shows none, rather than its tree's own, such as a template's sample, or the one
  // of the row that it showed before.
  if (!texture.IsDone()) image->set_texture(nullptr);
  // The image takes a texture's colours only when it is attached. One that is never tinted keeps its own.
  if (texture.GetImageType() == ImageType::Single && image->imageType() == ImageType::Single) return;
  // Reached when either side is not `Single`, so an image left with another type by an earlier
  // load takes over the new texture's type and colours too.
  image->set_imageType(texture.GetImageType());
  image->set_color(texture.ImageColor());
  image->set_color2(texture.ImageColor2());
  image->set_color3(texture.ImageColor3());
}

}  // namespace

void SetSprite(const AnyNode& node, std::string_view sprite_id) {
  if (const Weak<Image> image = ImageOf(node)) image->set_sprite(UIResPool::instance->SpriteFromId(image, sprite_id));
}

void SetSprite(const AnyNode& node, std::string_view img_id, std::string_view sprite_id) {
  if (const Weak<Image> image = FindChild<Image>(node, img_id)) SetSprite(image, sprite_id);
}

void CheckAndSetSprite(const AnyNode& node, std::string_view sprite_id) {
  // The node's tips belong to this function: storing something else there makes the next call set
  // the sprite again, even for the same id.
  if (!ImageOf(node) || GetTips(node) == Value(sprite_id)) return;
  SetSprite(node, sprite_id);
  SetTips(node, sprite_id);
}

void SetSpriteAndActive(const AnyNode& node, std::string_view sprite_id) {
  // A node without an `Image` is no error here: nothing is logged, and the id still decides
  // whether the node is shown.
  if (node.Get<Image>()) SetSprite(node, sprite_id);
  if (node) node->SetActive(!sprite_id.empty());
}

std::string GetSpriteName(const Weak<Image>& image) { return image && image->sprite() ? image->sprite()->name : ""; }
std::string GetSpriteName(const Weak<Button>& button) { return GetSpriteName(button->image()); }

void SetRawImage(const AnyNode& node, std::string_view res_id, LoadingSpeed speed) {
  LoadInto(node, [&](DynTexture2& texture) { texture.Load(res_id, speed); });
}

void SetRawImage(const AnyNode& node, std::string_view id, std::string_view res_id) {
  SetRawImage(FindChild(node, id), res_id);
}

void SetRawImage_Color(const AnyNode& node, std::string_view res_id, const Color& color) {
  LoadInto(node, [&](DynTexture2& texture) { texture.Load_Color(res_id, color, LoadingSpeed::UI); });
}

void SetRawImage_Color(const AnyNode& node, std::string_view res_id, const Color& color, const Color& color2,
                       const Color& color3) {
  LoadInto(node, [&](DynTexture2& texture) { texture.Load_Color(res_id, color, color2, color3, LoadingSpeed::UI); });
}

void SetRawImageAndActive(const AnyNode& node, std::string_view icon) {
  SetRawImage(node, icon);
  if (node) node->SetActive(!icon.empty());
}

void SwitchRawImage(const AnyNode& node, std::string_view res_id) {
  if (!RawImageOf(node)) return;
  // The class needs its namespace, since this function has the same name and hides it. Each switch
  // gets a new `DynTexture2`, as a cross-fade needs the old picture beside the new one.
  node->GetOrAddComponent<dravik::SwitchRawImage>()->SwitchTexture(Ref<IDynTexture>(New<DynTexture2>(res_id)));
}

void SetChildsColor(const AnyNode& node, const Color& color) {
  for (const Ref<SceneObject> child : node->Children()) {
    if (const Weak<Graphic> graphic = child->GetComponent<Graphic>()) graphic->set_color(color);
  }
}

}  // namespace dravik::mygui_ext
