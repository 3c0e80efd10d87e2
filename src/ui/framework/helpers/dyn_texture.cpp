/*
 * Requests a texture from the shared resource pool and tells the listeners when it arrives. The
 * Load functions set the colours before they call Request, because Request can invoke the event at
 * once and listeners would read the old ones.
 */
#include "ui/framework/helpers/dyn_texture.h"

#include "resource/loading/download_item.h"
#include "ui/framework/ui_res_loader.h"
#include "ui/framework/ui_res_pool.h"

namespace dravik {

void DynTexture2::Load(std::string_view res_id, LoadingSpeed speed) {
  _img_type = ImageType::Single;
  _img_color = Color::White();
  Request(res_id, speed);
}

void DynTexture2::Load_Color(std::string_view res_id, const Color& color, LoadingSpeed speed) {
  _img_type = ImageType::ChangeColor;
  _img_color = color;
  Request(res_id, speed);
}

void DynTexture2::Load_Color(std::string_view res_id, const Color& color, const Color& color2, const Color& color3,
                             LoadingSpeed speed) {
  _img_type = ImageType::ChangeColor_x3;
  _img_color = color;
  _img_color2 = color2;
  _img_color3 = color3;
  Request(res_id, speed);
}

void DynTexture2::Request(std::string_view res_id, LoadingSpeed speed) {
  // The same name with its item let go of, as by a widget that gave the picture back, loads again: otherwise the
  // picture would stay empty for good.
  if (_item2 && res_id == _res_id) {
    // An item still loading needs no call here, as its callback will tell the listeners.
    if (_item2->IsDone()) OnLoadComplete2(_item2);
    return;
  }
  Clear();
  _res_id = res_id;
  if (_res_id.empty()) return _event.Invoke();
  _item2 = UIResPool::instance->res_loader->GetUIItem(_res_id, this, speed);
  // Set after _item2, since OnLoadComplete2 ignores an item that is not the current one.
  _item2->SetCallback({this, &DynTexture2::OnLoadComplete2});
}

void DynTexture2::OnLoadComplete2(Ref<DownloadItem2> item) {
  // If a second id is requested before the first has loaded, the first item's completion must not
  // replace the texture.
  if (item != _item2) return;
  if (!item->HasError()) _tex = item->main_obj<Texture>({}, true);
  _event.Invoke();
}

bool DynTexture2::IsDone() const { return _item2 && _item2->IsDone(); }

void DynTexture2::RemoveListener(const Action<>& callback) {
  _event.RemoveLisenter(callback);
  Clear();
}

void DynTexture2::Clear() {
  // The field is null before the release, while _res_id stays; Request therefore tests both.
  const Ref<DownloadItem2> item = std::exchange(_item2, nullptr);
  if (item && !item->IsReleased()) item->Release(this);
  _tex = nullptr;
}

}  // namespace dravik
