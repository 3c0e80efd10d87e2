#pragma once

#include "core/event/my_event.h"
#include "resource/loading/loading.h"
#include "ui/widgets/image/raw_image.h"

namespace dravik {

class DownloadItem2;

/// A raw image's texture that loads by its resource id, with the colours to tint it in.
class DynTexture2 final : public Object, public IDynTexture {
 public:
  DynTexture2() = default;
  explicit DynTexture2(std::string_view res_id) { Load(res_id, LoadingSpeed::Smooth); }
  ~DynTexture2() override { Clear(); }

  /// An empty id means no texture. The id that is loaded already only tells the listeners of the colours.
  void Load(std::string_view res_id, LoadingSpeed speed);
  void Load_Color(std::string_view res_id, const Color& color, LoadingSpeed speed);
  void Load_Color(std::string_view res_id, const Color& color, const Color& color2, const Color& color3,
                  LoadingSpeed speed);
  /// Gives the texture back.
  void Clear();

  const std::string& res_id() const override { return _res_id; }
  Ref<Texture> GetTexture() const override { return _tex; }
  ImageType GetImageType() const override { return _img_type; }
  Color ImageColor() const override { return _img_color; }
  Color ImageColor2() const override { return _img_color2; }
  Color ImageColor3() const override { return _img_color3; }
  bool IsDone() const override;
  void AddListener(Action<> callback) override { _event.AddLisenter(std::move(callback)); }
  /// The widget that lets go of the texture frees it.
  void RemoveListener(const Action<>& callback) override;
  std::string ToString() const override { return Format("DynTexture, res_id:{0}, tex:{1}", _res_id, _tex); }

 private:
  void Request(std::string_view res_id, LoadingSpeed speed);
  void OnLoadComplete2(Ref<DownloadItem2> item);

  MyEvent<> _event;
  std::string _res_id;
  ImageType _img_type = ImageType::Single;
  Color _img_color = Color::White();
  Color _img_color2 = Color::Green();
  Color _img_color3 = Color::Blue();
  Ref<DownloadItem2> _item2;
  Ref<Texture> _tex;
};

}  // namespace dravik
