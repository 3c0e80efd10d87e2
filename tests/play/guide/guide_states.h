#pragma once

// The guides' states that their tests start from, and what the tests read of a guide that plays.

#include <functional>

#include "tests/play/play.h"
#include "tests/play/shapes.h"

namespace dravik {

namespace sandbox {
class Session;
}  // namespace sandbox

namespace task_guide {
class GuideArrowPanel;
}  // namespace task_guide

/// The hub's cards that open the modes whose guides the tests play.
constexpr int32_t kArenaCard = 2;
constexpr int32_t kEventCard = 5;
constexpr int32_t kWorldBossCard = 6;
constexpr int32_t kTowerCard = 7;

/// The sample player at home, once the guides that home itself plays are done; the server records requests from then.
/// It draws when DRAVIK_PICTURES asks for pictures, on a 540 x 960 screen or on the one that DRAVIK_PICTURE_SIZE names
/// ("540x1170", "720x960").
class GuidesAtHome : public PlayTest {
 public:
  GuidesAtHome() : PlayTest(DisplayForPictures()) {}
  void SetUp() override;
  /// Saves the screen as NAME_WIDTHxHEIGHT.png when pictures are wanted.
  static void Picture(std::string_view name) { PictureOfTheScreen(name); }
};

/// Counts the guides' windows, pointers and the town's tips, that start to show while it lives.
class GuideWindowsShown {
 public:
  GuideWindowsShown();
  ~GuideWindowsShown();
  GuideWindowsShown(const GuideWindowsShown&) = delete;
  GuideWindowsShown& operator=(const GuideWindowsShown&) = delete;

  int count() const;

 private:
  struct Watch;
  Ref<Watch> _watch;
};

/// The player's title has that one task, open, as the title that brings it would.
void OpenTitleTask(sandbox::ClientDriver& driver, int32_t id);

/// A newcomer home from that stage, passed with the rewards of its first clear, with the title tasks up to that one
/// claimed with theirs and the opening's story told, and the first island's boss's once it has fallen. It boots, is
/// seeded while the opening's battle waits, with whatever else the test adds to it, and a reconnection brings the
/// client home to it.
void ReachNewcomerHome(sandbox::ClientDriver& driver, int32_t passed, int32_t last_task,
                       const std::function<void(sandbox::Session&)>& also = {});

/// The server forgets those guides and sends its list again, which the client has taken on return.
void ForgetGuides(sandbox::ClientDriver& driver, std::initializer_list<int32_t> ids);

/// The pointer shown, once it points at its control.
Ref<task_guide::GuideArrowPanel> WaitForPointer(std::string_view what);

/// The pointer of that guide, once it points at a control of that name; an earlier step's pointer is waited out.
Ref<task_guide::GuideArrowPanel> ExpectPointer(int32_t guide, std::string_view control);

/// The pointer of that guide, once it points at a control, whatever its name: one that a list names by its data.
Ref<task_guide::GuideArrowPanel> ExpectPointerOf(int32_t guide);

/// How often the client has told the server that the guide is done, since the server began recording requests.
int GuideReports(sandbox::ClientDriver& driver, int32_t guide);

/// The pointer's arrow stands on the control that it names, whatever lies beside it: its tip within the control and
/// the whole arrow on the screen, as it bobs for a second.
void ExpectArrowOnItsControl(const Ref<task_guide::GuideArrowPanel>& pointer);

/// The pointer's dialog, where one shows, covers none of the buttons beside its control: those of the group that holds
/// the control and its neighbours, `levels` up from the control.
void ExpectDialogClearOfItsNeighbours(const Ref<task_guide::GuideArrowPanel>& pointer, int levels);

/// A tap in the middle of the screen, beside the controls that a pointer names.
void TapBeside();

/// Until that pointer has closed.
void WaitForPointerGone(const Ref<task_guide::GuideArrowPanel>& pointer);

}  // namespace dravik
