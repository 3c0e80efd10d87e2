#pragma once

#include "ui/framework/logic/flag_info.h"
#include "ui/framework/logic/ui_logic_tasks.h"

namespace dravik {

class UILogic;

/// The marks of a `UILogic`, such as red dots. Marks are registered as "ClassName/path", whether or not such a logic
/// exists, and each one that is shown wears them.
class UILogicFlags : public UILogicTasks {
 public:
  static void AddFlag(std::string_view id, FlagType type, Value param, bool click_hide, float offx, float offy);
  /// A plain red dot.
  static void AddFlag(std::string_view id, float offx, float offy) {
    AddFlag(id, FlagType::RedDot, {}, false, offx, offy);
  }
  static void RemoveFlag(std::string_view id);
  static void RemoveFlagsAll(std::string_view id_prefix);
  static bool HasFlag(std::string_view id) { return GetFlagInfo(id) != nullptr; }
  static Ref<FlagInfo> GetFlagInfo(std::string_view id);
  /// Whether a path of that class's marks contains `content`.
  static bool ContainFlag(std::string_view logic_name, std::string_view content);
  static void ResetFlags();
  /// Appends the visible objects that such an id names.
  static void FindVisibleNodes(std::string_view id, Array<Weak<SceneObject>>& nodes);
  void UpdateFlags();
  /// Destroys all marks, or those that the last refresh did not confirm.
  void ClearFlags(bool clear_all);

 protected:
  /// At construction and before every refresh of the marks, shown or not.
  virtual void ModifyFlags(const FlagList& flags) {}

 private:
  friend class UILogic;

  /// A mark that is shown.
  struct Flag {
    Ref<FlagInfo> info;
    Weak<SceneObject> target_go;
    Weak<SceneObject> flag_go;
    /// The refresh that last confirmed it.
    int time;
  };

  UILogicFlags() = default;
  /// It is always a `UILogic`.
  const UILogic& Self() const;

  static void RefreshFlagsOf(std::string_view class_name);
  void ShowFlag(const Ref<FlagInfo>& info);
  void DestroyFlags(const std::function<bool(const Flag&)>& test);

  Array<Flag> _added_flags;
  int _flag_time = 0;
};

}  // namespace dravik
