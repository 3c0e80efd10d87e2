#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

class HeroInfo;
class MyPanel2;
class Task;
namespace PackGuides {
struct M2C_GUIDES_INFO;
}  // namespace PackGuides
namespace PackBuildings {
struct BuildingsPositionDetail;
}  // namespace PackBuildings
namespace task_guide {
enum class GuideId : int32_t;
}  // namespace task_guide

/// The client's copy of the guides that the server counts complete, and the report of each newly completed one.
class TaskGuideModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override;

  /// One 5353, unanswered; the id joins the held list at once and the guides' completion is loaded again.
  void SendRsyncGuide(int32_t guide_id);
  /// False while no list is held.
  bool IsGuideComplete(int32_t guide_id) const;
  bool HasGuideList() const { return _guide_list != nullptr; }
  /// Reports the id unless the held list has it, then loads the completion again.
  void SetGuide(int32_t guide_id);
  /// The developer's "invokeguide".
  void InvokeGuide();
  /// The developer's "guideshow": the held list's names, as one error line.
  void ShowGuide() const;

  /// The line-up change's hero was chosen (guide 132's condition); 133 needs it.
  bool guide_130_checked = false;
  /// The breakthrough result has played its effect; guide 93 needs it.
  bool guide_91_3_checked = false;
  /// The line-up's edit button was pressed under guide 41.
  bool guide41_edit = false;

 private:
  void RecvRsyncGuide(const Ref<PackGuides::M2C_GUIDES_INFO>& reply);

  Ref<PackGuides::M2C_GUIDES_INFO> _guide_list;
};

/// The tutorial's module: it has the guides declared at each start and restart, and turns the game's events (a panel
/// opens or closes, a hero, a building or a task changes) into delayed requests for a new choice of guide.
class TaskGuideControl : public Control {
 public:
  TaskGuideControl();
  void OnAppInit() override;
  void OnRestart() override;

  /// A new choice of guide in 100 ms, unless a later request comes first.
  void UpdateGuide();
  void LoadStatus(const SharedArray<int32_t>& arr);
  /// No first-charge or gift offer covers the screen.
  bool CheckFirstShowPanel() const;
  bool IsGuideShowComplete(task_guide::GuideId id) const;
  void PlayGuide(task_guide::GuideId id);
  /// The developer's "taskguide".
  void Debug_Run(int32_t id);
  /// Every guide counts not completed; the held list stays.
  void Debug_Reset();
  void DebugLog();
  void DoPrePare() {}
  /// The camera's lessons, as the player first drags the town, once the server's list says they were never had and
  /// while no guide plays; a remark on the town follows them for a few seconds.
  void OfferCameraGuide();
  /// The prompt of a feature that the server has just opened, unless the feature has an announcement of its own; it
  /// waits for the guide that plays.
  void AnnounceFuncOpen(int32_t id);
  /// The breakthrough result has played its effect: guide 93 may now hold, and a new choice is asked for.
  void BreakthroughShown() {
    model->guide_91_3_checked = true;
    RecvGuideUpdate.Invoke();
  }

  /// Features fire it when a guide may have become valid.
  MyEvent<> RecvGuideUpdate;
  /// The same, for a choice 200 ms later.
  MyEvent<> RecvLateUpdate;
  /// While false, requests for a new choice are dropped.
  bool enabled = true;
  /// Resource names of the panels whose showing, once visible, asks for a choice, and of those whose hiding does.
  const Array<std::string> relatedPanels;
  const Array<std::string> hidePanels;

  const Ref<TaskGuideModel> model = NewModel<TaskGuideModel>(this);

 private:
  void LateUpdateGuide();
  void HandleTupUpdate(int32_t op_type, const Ref<HeroInfo>& old, const Ref<HeroInfo>& now);
  void HandleRiskWay();
  void HandleEventResp();
  void HandleEventBuildingInfoUpdate(const Ref<PackBuildings::BuildingsPositionDetail>& data);
  void HandlePanelShow(const Ref<MyPanel2>& panel);
  void HandlePanelHide(const Ref<MyPanel2>& panel);
  Routine _HandlePanelShow(Ref<MyPanel2> panel, bool show);

  Routine _AnnounceFuncOpen(int32_t id);
  Routine _RemarkAfter(Ref<MyPanel2> lessons);

  Ref<Task> t;
};

}  // namespace dravik
