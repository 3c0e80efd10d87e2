#pragma once

#include "platform/scene/component.h"

namespace dravik {

class Camera;
class RawImage;
class RenderTexture;
class RoleBundle;

/// Shows a small 3D room in a panel: the room stands far from the world, and its camera draws into a raw image.
class GuiRoomImage : public Component {
 public:
  static constexpr Color CutInClearColor = Color::Clear();

  /// From the cut-in template of that name. The caller destroys its object.
  static Weak<GuiRoomImage> CreateGuiRoomImage(std::string_view room_name, const Weak<RawImage>& img);
  /// The widget's size in pixels, cut to the screen and to multiples of 4.
  static glm::ivec2 CalclateRenderTextureSize(const Weak<RawImage>& img);

  void InitRoomObj(const Weak<SceneObject>& room_instance, const Weak<RawImage>& img);
  void CreateRenderTexture(const Weak<RawImage>& cutin_image);
  void ReleaseRenderTexture();

 private:
  void OnDestroy() override;

  Weak<RawImage> _raw_img;
  Weak<Camera> _camera;
  Ref<RenderTexture> _render_texture;
  Weak<SceneObject> _root_obj;
};

/// Loads a hero's or monster's model onto its object, an anchor in a room.
class GuiRoomImage_Obj : public Component {
 public:
  static Weak<GuiRoomImage_Obj> AddObjAppear(const Weak<SceneObject>& obj, int32_t res_id);
  /// An anchor that was never active gets no `OnDestroy`.
  ~GuiRoomImage_Obj() override { ReleaseBundle(); }

  void InitRole(int32_t res_id);

 private:
  void OnDestroy() override { ReleaseBundle(); }
  void OnRoleBunldeLoad(Ref<RoleBundle> bundle);
  void ShowModel(const Weak<SceneObject>& model) const;
  void ReleaseBundle();

  int32_t _res_id = 0;
  Ref<RoleBundle> _bundle;
};

}  // namespace dravik
