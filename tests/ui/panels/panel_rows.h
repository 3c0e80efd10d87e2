#pragma once

#include "tests/play/play.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The client after start-up, with the sample content.
class Panels : public PlayTest {
 public:
  using Opener = Ref<IPanel> (*)();

  /// It draws only when DRAVIK_PICTURES asks for pictures, on a 540 x 960 screen or on the one that
  /// DRAVIK_PICTURE_SIZE names ("540x1170", "720x960").
  Panels();
  /// Always drawn, for a test that looks at the pixels.
  explicit Panels(HostOptions::Display display);

  /// Opens and closes the panel a few times. Fails for a logged error, such as a missing node, sprite or sub-view, for
  /// a raw language key on the screen, for a shade over the whole screen that lets a press through to what lies
  /// beneath, and for objects that pile up.
  void Check(Opener open, std::string_view name);
  /// Waits until it stands still.
  static void WaitUntilShown(const Ref<IPanel>& panel);
  /// Waits until it stands still and every part of its entrance has played, clips and all.
  static void WaitForTheEntrance(const Ref<IPanel>& panel);
  /// Where the node's rectangle lies on the screen, in pixels from its lower left, so that a test can tell what covers
  /// what.
  static Rect ScreenRectOf(const Weak<SceneObject>& node);
  /// On a 9:19.5 screen, the share of the screen's height between the window's list, a node of that name, and the
  /// screen's lower edge: a list of a fixed height stops half-way down a tall screen.
  static float GapBelowOnATallScreen(Opener open, std::string_view list);
  /// On each screen, the window's buttons at its foot, the node `foot`, stand as far above the screen's lower edge as
  /// on 9:16 and near it, and its list, the node `list`, reaches down to them as on 9:16: a window of a fixed height
  /// leaves an empty band under it on a taller screen.
  void ExpectItFillsTheScreenToItsFoot(Opener open, std::string_view list, std::string_view foot);
  /// On each screen, with the energy below its most and its next point 59 minutes 59 seconds away, the longest
  /// countdown in minutes: the countdown of the window's money bar reads on one line as large as the energy's value,
  /// on the screen and clear of the bar's other entries and of the window's nodes named.
  void ExpectTheEnergysCountdownReads(Opener open, std::string_view name,
                                      std::initializer_list<std::string_view> clear_of = {});
  /// Waits until the download that follows the start-up has brought the models: a login that stops before the
  /// characters' list never starts it, and a window places only the models already there.
  static void WaitForModels(std::initializer_list<int32_t> res_ids);

 private:
  void SetUp() override;
};

/// Every feature open, as the sandbox opens them at login.
void OpenEveryFeature();

/// One row of the panel test. Its body shows a panel with sample data, and returns it. The row is named after the
/// panel's class, and a further state of that class adds a word after an underscore:
///
///     PANEL_ROW(RenamePanel) { return ShowNew<RenamePanel>("First team"); }
///     PANEL_ROW(RenamePanel_Empty) { return ShowNew<RenamePanel>(""); }
///
/// `PanelRows` fails for a panel of src/ without a row; tests/ui/panels/panel_rows_test.cpp lists the exceptions.
#define PANEL_ROW(Name)                              \
  static Ref<IPanel> Open##Name();                   \
  TEST_F(Panels, Name) { Check(Open##Name, #Name); } \
  static Ref<IPanel> Open##Name()

}  // namespace dravik
