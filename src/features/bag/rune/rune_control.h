#pragma once

#include "core/module/module.h"
#include "features/bag/rune/rune_model.h"

namespace dravik {

class RuneGetPanel;

/// Opens the rune windows: the tip and the obtained window are made once and kept, the others anew each time.
class RuneControl : public Control {
 public:
  void ShowTip(const Ref<entity::RuneBase>& info);
  /// The big tip of a rune that a stage or the watchtower promises; `orderby` is the number in its title, `pass` that
  /// every such rune is won.
  void ShowBigRuneTipe(int32_t runeid, int32_t orderby, bool pass);
  /// The reveal of a rune just obtained; callers wait while the returned window is shown.
  Ref<RuneGetPanel> ShowRuneGet(const Ref<entity::RuneBase>& runinfo);
  /// The bonus of each element line.
  void ShowAdd();

  const Ref<RuneModel> model = NewModel<RuneModel>(this);
};

}  // namespace dravik
