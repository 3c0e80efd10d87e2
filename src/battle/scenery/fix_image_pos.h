#pragma once

#include "ui/widgets/core/ui_behaviour.h"

namespace dravik {

/// Where an image sits while it shows one texture.
struct ImageConfigParam : Record {
  RECORD(ImageConfigParam);
  MEMBER(std::string, res_id);  ///< The texture's name.
  MEMBER(Vector2, pos);
  MEMBER(Vector2, size);
  MEMBER(Vector3, rotation);
  MEMBER(Rect, uv_rect);
};

/// Lines up pictures that are framed differently, by placing its image anew for each texture.
class FixImagePos : public UIBehaviour {
 public:
  RECORD(FixImagePos, UIBehaviour);
  MEMBER(bool, m_haveinit);  ///< There is a default, so a change of texture is followed unasked.
  MEMBER(Ref<ImageConfigParam>, m_default);
  MEMBER(Array<Ref<ImageConfigParam>>, m_config_list);

  bool HaveInit() const { return m_haveinit; }
  void FixPos();
  /// False when it had to take the default.
  bool FixPosFromInfo(std::string_view resid);
  void FixPosDefault() { Apply(m_default); }
  /// The name of the texture shown, or "".
  std::string GetGoResid() const;

  // For the content's tools, which take the placement from the object as it stands.
  Ref<ImageConfigParam> GetConfByGo(std::string resid) const;
  void SaveConfig();
  void SaveDefault();
  void DelCurConfig();
  void SortItem();

  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;

 private:
  void OnEnable() override;
  void OnStart() override { m_cur_resid.clear(); }
  void OnUpdate() override;
  int IndexOf(std::string_view resid) const;
  void Apply(const Ref<ImageConfigParam>& config);

  std::string m_cur_resid;
};

}  // namespace dravik
