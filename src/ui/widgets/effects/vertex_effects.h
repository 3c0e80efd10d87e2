#pragma once

#include "ui/widgets/core/ui_behaviour.h"
#include "ui/widgets/graphic/vertex_helper.h"

namespace dravik {

/// Changes the geometry of the graphic on its object: the vertices from `graphicVertexId` on.
class BaseVertexEffect : public UIBehaviour, public IVertexModifier {
 public:
  bool IsModifierEnabled() const override { return enabled(); }
  IVertexModifier* AsVertexModifier() override { return this; }
  void OnAnimated() override { SetVerticesDirty(); }
};

/// Draws a copy of the graphic behind it.
class Shadow : public BaseVertexEffect {
 public:
  RECORD(Shadow, BaseVertexEffect);
  MEMBER(Color, effectColor_, 0, 0, 0, 0.5F);
  MEMBER(Vector2, effectDistance_, 1, -1);
  /// Only stored: the copy always has the effect's colour.
  MEMBER(bool, useGraphicAlpha_, true);

  const Color& effectColor() const { return effectColor_; }
  void set_effectColor(const Color& color);
  Vector2 effectDistance() const { return effectDistance_; }
  void set_effectDistance(Vector2 distance);
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void set_useGraphicAlpha(bool use);

  int order() const override { return 2; }
  void ModifyVertices(VertexHelper& vh) override { AddCopies(vh, {Vector2(1, 1)}); }
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;

 protected:
  /// One copy for each direction, which is multiplied by the effect's distance.
  void AddCopies(VertexHelper& vh, std::initializer_list<Vector2> directions) const;
};

class Outline : public Shadow {
 public:
  void ModifyVertices(VertexHelper& vh) override { AddCopies(vh, {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}); }
};

/// Keeps its settings, which panels read and write, but draws nothing.
class Glow : public Shadow {
 public:
  RECORD(Glow, Shadow);
  MEMBER(uint8_t, effectIteration, 3);

  int order() const override { return 3; }
  void ModifyVertices(VertexHelper& vh) override {}
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
};

/// Replaces the colours of each quad with a blend from its left edge to its right.
class Gradient : public BaseVertexEffect {
 public:
  RECORD(Gradient, BaseVertexEffect);
  MEMBER(Color, StartColor_, 1, 1, 1, 1);
  MEMBER(Color, EndColor_, 0.5F, 0.5F, 0.5F, 1);

  const Color& StartColor() const { return StartColor_; }
  void SetStartColor(const Color& color);
  const Color& EndColor() const { return EndColor_; }
  void SetEndColor(const Color& color);

  int order() const override { return 1; }
  void ModifyVertices(VertexHelper& vh) override { vh.SetGradient(StartColor_, EndColor_); }
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;
};

/// Repeats the graphic over a grid whose cells are about this size.
class Tiling : public BaseVertexEffect {
 public:
  static constexpr float MIN_SIZE = 50;

  RECORD(Tiling, BaseVertexEffect);
  MEMBER(float, CellWidth, 100);
  MEMBER(float, CellHeight, 100);

  int order() const override { return -1; }
  void ModifyVertices(VertexHelper& vh) override;
  void Save(IResourceSaverEx& saver, BinaryWriter& writer) const override;
  void Load(IResourceLoaderEx& loader, BinaryReader& reader) override;

 private:
  void ShowOnlySpriteCenter(VertexHelper& vh) const;
};

}  // namespace dravik
