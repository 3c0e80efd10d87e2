#pragma once

#include "base/base.h"

namespace dravik {

class MyPanel2;

/// Moves a shown panel, with all that its canvas holds now, to the layer of one of the UI cameras.
namespace UIUtils {

void SetPanelOnUINormal(const Weak<MyPanel2>& panel);
void SetPanelOnUIOverLayer(const Weak<MyPanel2>& panel);
void SetPanelOnUIFightLayer(const Weak<MyPanel2>& panel);
void SetPanelOnUIScreenShootLayer(const Weak<MyPanel2>& panel);
/// The canvas then stands in the world, at that offset from the camera.
void SetPanelOnUI3DLayer(const Weak<MyPanel2>& panel, Vector3 local_postion, float local_scale);

}  // namespace UIUtils
}  // namespace dravik
