#pragma once

#include "base/base.h"

/// A small retained layout over the immediate GUI, for developer panels. Axis 0 runs right and axis 1 down.
namespace dravik::imgui {

enum class Arrange { Vert, Horz, GridVert, GridHorz };
enum class Align { Center = 0, Left = 1, Right = 2, Top = 1, Bottom = 2 };

class Layout;

class ILayoutable {
 public:
  virtual ~ILayoutable() = default;
  virtual Array<Layout*> GetLayoutChildren() = 0;
};

/// Sizes and places one element and its children, in reference units.
class Layout {
 public:
  explicit Layout(ILayoutable& target) : _target(target) {}

  void RebuildLayout();
  /// From the parent's corner.
  Vector2 pos() const { return _pos; }
  Vector2 size() const { return _size; }
  /// Of the children together.
  Vector2 csize() const { return _csize; }

  struct Settings {
    Vector2 bsize;  ///< The least size.
    Vector2 psize;  ///< A weight in the parent's free space, or 0.
    Align anchor = Align::Center;
    Arrange arrange = Arrange::Vert;
    Align align = Align::Center;
    int32_t gap = 0;  ///< Between the children and around them.
    int32_t columns = 0;
  } settings;

 private:
  bool IsGrid() const { return settings.arrange == Arrange::GridVert || settings.arrange == Arrange::GridHorz; }
  /// The axis along which the children follow each other.
  int FlowAxis() const { return settings.arrange == Arrange::Horz || settings.arrange == Arrange::GridHorz ? 0 : 1; }
  float Gap() const { return static_cast<float>(settings.gap); }
  int Columns() const { return std::max(settings.columns, 1); }

  void CalcSize(int axis);
  float CalcChildrenSize(int axis);
  void SetChildrenPos(int axis);
  void PlaceAlongFlow(const Array<Layout*>& children, int axis, float available);
  void PlaceAcrossFlow(const Array<Layout*>& children, int axis, float available);
  void PlaceInGrid(const Array<Layout*>& children, int axis, float available);

  ILayoutable& _target;
  Vector2 _csize;
  Vector2 _size;
  Vector2 _gsize;
  Vector2 _pos;
};

/// The scale from the reference resolution to the screen.
namespace UIScale {

inline int RefWidth = 1280;
inline int RefHeight = 720;
inline int ChangeCount = 1;
inline float GlobalScale = 1;
inline float HorzScale = 1;
inline float VertScale = 1;

void SetReferenceResolution(int width, int height);
void UpdateScale(bool force);
Rect Scale(const Rect& rect);
Vector2 GetUnscaledFullScreenSize();

}  // namespace UIScale
}  // namespace dravik::imgui
