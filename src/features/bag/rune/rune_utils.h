#pragma once

#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {
namespace entity {
struct RuneBase;
}

/// How every rune window draws a rune.
namespace RuneUtils {

/// The rune's icon and short name, its lock while it is not owned, or its "hide" mark and no name while a hidden rune
/// is not owned. The item keeps the rune as its data.
void UpdateRuneItem(const Weak<SceneObject>& item, const Ref<entity::RuneBase>& info);
/// The percent that a main rune adds to its line: its fraction × 100, in single precision, rounded half to even.
int32_t LinePercent(const entity::RuneBase& info);
/// A tap on a rune: its tip, as `ClickOnData<entity::RuneBase>(&ShowTipOf)`.
void ShowTipOf(const Ref<entity::RuneBase>& info);
/// The owned share in percent; 0 of none.
double OwnedPercent(int32_t owned, int32_t total);

}  // namespace RuneUtils
}  // namespace dravik
