#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

struct ItemBoxInfo;
namespace entity {
struct ActivitySign;
}
namespace PackActivitySign {
struct M2C_ACTIVITYSIGN_GET_INFO;
}

/// A period activity's sign-in calendar: a reward a day, signed free on a day the player logged in, and made up on a
/// missed day for the make-up item or gold. `ActivitySignControl::ShowPanel` opens it in the activity's style.
class ActivitySignPanel : public MyPanel2 {
 public:
  ActivitySignPanel(int activity_id, int style_id);

  /// The common item box, on the calendar's own background by the item's colour.
  static void UpdateItemBoxBaseNoBorder(const Weak<SceneObject>& item, const Ref<ItemBoxInfo>& info);

  const int activityid;

 private:
  /// The calendar of the activity's length, each day signed, to sign or to make up, and the time to the next day.
  void OnRefresh() override;
  /// A day's tap: its reward's tip once signed or before it begins, else its sign or its make-up.
  void TapDay(const Ref<entity::ActivitySign>& row);
  /// Draws one day; true when it can be signed now.
  bool updateItem(const Weak<SceneObject>& item, const Ref<entity::ActivitySign>& row, int day);
  /// The time to the open sign-in's next day, or to its start; or that a day waits to be signed.
  Routine CountTime();
  // Both false while the sign-in is closed or no calendar came.
  bool IsSigned(entity::ActivitySign& row) const;
  bool IsLogged(entity::ActivitySign& row) const;
  void MakeUp(const Ref<entity::ActivitySign>& row);

  Ref<PackActivitySign::M2C_ACTIVITYSIGN_GET_INFO> m_signinfo;
  int m_activity_startTime = 0;
  bool m_activity_open = false;
  bool have_redflag = false;
  Node<SceneObject> _calendars{this, "signbox"};  ///< One calendar a length, "signlist<days>".
  Node<SceneObject> _left_time{this, "times/Text"};
};

}  // namespace dravik
