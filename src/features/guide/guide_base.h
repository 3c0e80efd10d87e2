#pragma once

#include "base/base.h"

namespace dravik {

class MainUIControl;
class SceneModel;
namespace entity {
struct Character;
struct SceneBase;
}  // namespace entity

namespace task_guide {

enum class GuideId : int32_t;
class GuideManagerAccess;

/// A tutorial guide, or one step of a guide group: its declared fields, the validity check that decides whether it may
/// run now, its run routine and the ways it completes. The registry sets the fields right after construction; a kind
/// adds `OnCheck` and `OnRun`. Guides live in `all_list` from their declaration until `ClearAll`.
class GuideBase : public Object {
 public:
  GuideBase(const GuideBase&) = delete;
  GuideBase& operator=(const GuideBase&) = delete;

  void Init(bool complete) { _completed = complete; }
  /// The first test that fails ends it; `log` is not used.
  bool Check(bool log = false);
  /// Runs the kind's routine between the run's bookkeeping and its leave handler.
  Routine Run();
  /// Completed by hand: the guide manager's cancel and sweep. Nothing is sent.
  void SetComplete_Manual(bool all_complete = false);
  void ResetByManual();
  void SetMask(uint32_t mask, bool set);
  bool IsMaskMatch(uint32_t mask) const;

  /// "{class} {id name}(child index) ", the index only for a step.
  std::string GetNameDesc() const;
  std::string ToString() const override;
  const std::string& last_check_error() const { return _last_check_error; }
  GuideBase* Root();
  bool IsRoot() const { return !parent; }

  // The state of the current or last run.
  float time_last_run() const { return _time_last_run; }
  bool completed() const { return _completed; }
  bool has_error() const { return _has_error; }
  bool is_runing() const { return _is_runing; }
  bool self_complete() const { return _self_complete; }
  bool remote_complete() const { return _remote_complete; }
  bool has_play_once() const { return _has_play_once; }

  /// Every top-level guide, the largest id first; a step leaves it when it joins a group.
  static const Array<Ref<GuideBase>>& all_list();
  /// The top-level guide whose run is under way, or null.
  static GuideBase* current();
  /// Forgets every guide; the run must have been stopped first.
  static void ClearAll();
  /// Forgets every guide and the one under way, whose run went with the tasks of the game that started it, as the end
  /// of the process would.
  static void ForgetAll();
  /// Refreshes the shared look-ups before guides are checked.
  static void BeginCheck();
  /// The enumeration name of the id, or the number as text.
  static std::string GetGuideName(int32_t id);

  // Declared fields, all empty until the registry sets them.
  GuideId id{};
  Weak<GuideBase> parent;
  int32_t child_index = 0;
  /// Valid only while the current title task is this one and not done.
  int32_t trigger_task_id = 0;
  int32_t func_open_id = 0;
  /// A guide carried by a task reports nothing itself.
  int32_t rsync_task_id = 0;
  /// Reported complete together with this guide.
  GuideId rsync_guide_id{};
  int32_t complete_task_id = 0;
  /// Valid only once the server's list holds this id.
  int32_t condition_id = 0;
  /// The guide's own condition, the last word of `Check`.
  Callback<bool()> complete_func;
  bool continue_when_no_task = false;
  bool can_repeat = false;
  bool can_repeat_by_manual = false;
  uint32_t check_mask = 0;
  bool dont_complete = false;
  bool is_dynamic = false;
  bool stop_dynamic = false;
  bool ignorecancel = false;
  bool savelocal = false;
  bool needcancel = false;
  /// Any press ends a step's pointer.
  bool clickleave = false;
  /// Every other control is locked while a step's pointer waits.
  bool lockclick = false;
  int32_t dyn_arg1 = 0;
  int32_t dyn_arg2 = 0;

  // Look-ups that `BeginCheck` fills; the built-in checks read the live services instead.
  static inline Ref<entity::Character> main_role;
  static inline Ref<entity::SceneBase> scene_base;
  static inline Ref<SceneModel> scene_model;
  static inline Ref<MainUIControl> mainui;

 protected:
  GuideBase() = default;
  /// Joins `all_list`, which is sorted again by id.
  void OnConstructed() override;

  virtual bool OnCheck() = 0;
  virtual Routine OnRun() = 0;

  void SetComplete_Self();
  /// Reports the root's completion to the server, once a run, under the root's rules.
  void SetComplete_Remote();
  /// This guide and each ancestor fail; without a retry they count completed too.
  void SetComplete_Error(bool can_retry);
  /// Ends in its first step.
  Routine OnError(std::string msg, bool can_retry);
  /// Whether a failed check is written down, which only the developer's setting asks for. The guides are checked every
  /// frame, so that elsewhere a check must not so much as format its reason.
  static bool RecordsCheckErrors();
  /// Kept only where the developer's setting is on.
  void SetCheckError(std::string_view text);
  template <class... Args>
  void SetCheckError(std::string_view format, const Args&... args) {
    if (RecordsCheckErrors()) SetCheckError(std::string_view(Format(format, args...)));
  }
  void Trace(std::string_view text) const;
  template <class... Args>
  void Trace(std::string_view format, const Args&... args) const {
    Trace(std::string_view(Format(format, args...)));
  }
  /// The class name as the traces and `GetNameDesc` write it.
  virtual std::string_view KindName() const = 0;

  /// Takes the guide off `all_list`, for a group that adopts it; false when it was not there.
  static bool LeaveAllList(const GuideBase& guide);

 private:
  friend class GuideManagerAccess;

  void LeaveRun();
  /// The mask bits of the root guide.
  uint32_t GetMask() const;
  bool CheckTriggerTask() const;
  bool CheckCompleteTask() const;
  static bool CheckFuncOpen(int32_t func_open_id);

  float _time_last_run = 0;
  bool _completed = false;
  bool _has_error = false;
  bool _is_runing = false;
  bool _self_complete = false;
  bool _remote_complete = false;
  bool _has_play_once = false;
  uint32_t _flags = 0;
  std::string _last_check_error;
};

/// What the guide manager alone writes of a guide's state.
class GuideManagerAccess {
 public:
  static void Cancelled(GuideBase& guide) { guide._time_last_run = 0; }
  static void ClearPlayOnce(GuideBase& guide) { guide._has_play_once = false; }
};

}  // namespace task_guide
}  // namespace dravik
