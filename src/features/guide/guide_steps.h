#pragma once

#include "features/guide/guide_base.h"
#include "features/guide/register_click_info.h"
#include "platform/scene/scene_object.h"

namespace dravik {

class CityBuilding;
class MyPanel2;
class UILogic;

namespace task_guide {

class GuideTipPanel;

/// Points at one control after another of an open panel, each until the player presses it. It may first show a
/// position of the town.
class ArrowClickGuide final : public GuideBase {
 public:
  ArrowClickGuide();

  /// The step's press handler, which the pointer calls.
  void OnClick() { hasclick = true; }
  const Array<Ref<RegisterClickInfo>>& register_list() const { return _register_list; }

  // One description each, pointing `Middle`; what a form does not take is empty.
  void RegisterClickA(std::string comp_id);
  void RegisterClickA(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir,
                      PressAction callback);
  void RegisterClickB(std::string comp_id);
  void RegisterClickB(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir,
                      bool updatevisible);
  void RegisterClickB(std::string comp_id, DataFunc func, std::string comp_add);
  void RegisterClickB(std::string comp_id, DataFunc func, std::string comp_add, std::string dialogid,
                      std::string res_id);
  void RegisterClickB(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir, DataFunc func);
  void RegisterClickB(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir,
                      PressAction callback);
  void RegisterClickC(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir,
                      PressAction callback = nullptr);
  void RegisterClickC(std::string comp_id, PressAction callback);
  void RegisterClickD(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir);
  void RegisterClickE(std::string comp_id);
  void RegisterClickE(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir);
  void RegisterClickE(std::string comp_id, PressAction callback);
  /// A list item (show type F): the last item bound to the data function's object, or its text's path.
  void RegisterItemB(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir, DataFunc func,
                     std::string comp_add, PressAction callback);
  void RegisterItemE(std::string comp_id, std::string dialogid, std::string res_id, int32_t dialog_dir, DataFunc func,
                     std::string comp_add, PressAction callback);

  /// The class name of the control's panel, for example "TollgateMapPanel".
  std::string panel_id;
  /// The class name of the sub-view; empty for the panel itself.
  std::string logic_id;
  /// A path that must exist for the check to pass.
  std::string require_comp_id;
  /// A town position to show first, replaced by the position of a building of `building_base_id` when there is one.
  int32_t area_id = 0;
  int32_t building_base_id = 0;
  bool cancel_select = false;
  /// Selects the building, as a touch does, instead of only moving the camera to it.
  bool needselect = false;
  int32_t next_area_id = 0;
  /// The dialog's vertical offset.
  int32_t height = 0;
  Action<> instead_func;
  Action<> end_fun;
  bool sendremote = false;
  bool needtopactive = false;
  /// Valid in any scene, not only the town and the map.
  bool ignorescene = false;
  /// A pointed control was pressed; it stays set until the guides are declared anew.
  bool hasclick = false;
  /// Panels, by resource name, whose step need not be on top.
  Array<std::string> ignorelist;

 protected:
  bool OnCheck() override;
  Routine OnRun() override;
  std::string_view KindName() const override { return "ArrowClickGuide"; }

 private:
  void Register(std::string comp_id, GuideShowType showtype, std::string dialog_id, std::string res_id,
                int32_t dialog_dir, Action<std::string> callback, Callback<Value()> func, std::string comp_add,
                bool updatevisible);
  Ref<MyPanel2> FindGuidePanel() const;
  Ref<UILogic> FindGuideLogic(const Ref<MyPanel2>& panel) const;
  void ShowTownPosition();
  /// Finds the description's target and points at it.
  Routine PointAt(Ref<RegisterClickInfo> info);
  Routine Point(Ref<RegisterClickInfo> info, Weak<SceneObject> target);
  void AfterPointer(const RegisterClickInfo& info);
  void OnLeave();
  /// No later step of its group follows it.
  bool IsLastStep() const;

  Ref<MyPanel2> _panel;
  Ref<UILogic> _logic;
  Array<Ref<RegisterClickInfo>> _register_list;
  /// Set by a data function that names no target: the step's routine ends there.
  bool _end_quietly = false;
  /// Set by a missing target: the step goes on to its end without the later descriptions.
  bool _stop_pointing = false;
};

/// Leads the player to a building position of the town and waits there, for the building or for the position.
class MainCityClickGuide final : public GuideBase {
 public:
  MainCityClickGuide() = default;

  Action<> instead_func;
  Action<> end_fun;
  /// 1 leads to building `building_base_id`, 2 waits for `area_id` to be taken, 3 highlights it until stopped.
  int32_t location_type = 0;
  int32_t area_id = 0;
  int32_t building_base_id = 0;
  /// Language key of the tip dialog; empty for none.
  std::string langid;
  std::string res_id;
  int32_t height = 0;
  bool hideeffect = false;
  /// The building shown, highlighted until the step ends.
  Weak<CityBuilding> building;
  /// The tip dialog while it is shown.
  Ref<GuideTipPanel> p;

 protected:
  bool OnCheck() override;
  Routine OnRun() override;
  std::string_view KindName() const override { return "MainCityClickGuide"; }

 private:
  Routine LeadToBuilding();
  Routine WaitForPosition();
  Routine HighlightPosition();
  Routine PlaceDialogOverMainScreen();
  void OnLeave();
  void Highlight(bool on) const;

  Array<Ref<RegisterClickInfo>> _register_list;
};

/// A step of the line-up that no guide declares: valid in the loaded town, it waits a frame.
class ZhenrongClickGuide final : public GuideBase {
 public:
  ZhenrongClickGuide() = default;

  std::string panel_id;
  Ref<MyPanel2> _panel;
  Ref<UILogic> _logic;
  std::string logic_id;
  std::string comp_id;
  Action<> instead_func;
  Action<> end_fun;
  int32_t content_type = 0;

 protected:
  bool OnCheck() override;
  Routine OnRun() override;
  std::string_view KindName() const override { return "ZhenrongClickGuide"; }

 private:
  Array<Ref<RegisterClickInfo>> _register_list;
};

/// Never valid, and never run: the only kind that `GuideManager::SetComplete` completes.
class NopGuide final : public GuideBase {
 public:
  NopGuide() = default;

 protected:
  bool OnCheck() override { return false; }
  Routine OnRun() override;
  std::string_view KindName() const override { return "NopGuide"; }
};

/// Whether the scene is the town (1) or the map without the town (5), and loaded.
bool IsGuideScene(bool town_only);

}  // namespace task_guide
}  // namespace dravik
