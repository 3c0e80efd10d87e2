#pragma once

#include "features/hero/hero_info.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class CommonMenuLogic;
class List;
struct HeroInfoRow;

/// The hero roster: owned heroes and those of which only fragments are held, in rows that fit the width, with colour
/// tabs, a camp filter, the fruit store and the roads to the line-up and the collection book.
class HeroPanel : public MyPanel2 {
 public:
  HeroPanel();

  /// The cards that fit across the row list, or `defaultcol` where none can be measured.
  static int32_t GetShowCol(const Weak<List>& rowlist, int32_t defaultcol);
  /// Redraws the whole view while it is shown.
  void packageupdate();

  /// The grid; the columns follow the list's width.
  static inline int32_t default_col = 6;
  static inline int32_t default_row = 5;

  // For the tutorial guide, which points at cards.
  Weak<List> RowListGo() const { return _rowlist; }
  const Array<Ref<HeroInfoRow>>& HeroRows() const { return m_herorows; }
  const Array<Ref<HeroInfo>>& HeroDataList() const { return m_heroDatalist; }

 private:
  Array<Ref<HeroInfo>> m_heroDatalist;
  Array<Ref<HeroInfoRow>> m_herorows;
  Weak<List> _rowlist;
  Ref<CommonMenuLogic> _filter_menu;
};

}  // namespace dravik
