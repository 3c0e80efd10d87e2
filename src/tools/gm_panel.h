#pragma once

#include <atomic>

#include "base/text/enum.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
class ToggleGroup;

NAMED_ENUM(GMType, GM_NONE = 0, GM_LOG = 1, GM_SETTING = 2);

/// The console's log window: the recent errors, warnings, network and statistics lines under a filter, the player's
/// identity and the device, and three developer switches; a filter that begins with "./" is a console line instead.
/// Opened by `GMControl::ShowPanel`.
class GMPanel : public MyPanel2 {
 public:
  NAMED_ENUM(GMLogType, ERROR = 0, WARNING = 1, INFO = 2, NET = 3, STAT = 4);

  GMPanel();

  static GMType GetGMType(std::string_view id);
  static GMLogType GetGMLogType(std::string_view name);

  GMLogType log_type = GMLogType::INFO;
  std::string logfilter;
  /// How often the list has been filled; the log's lines of one frame fill it once.
  int ListFills() const { return _list_fills; }

 private:
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;
  void OnChange(const std::string& id) override;
  /// A filter that begins with "./" runs as a console line.
  void ApplyFilter();
  void SwitchStats();
  void SwitchNetLog();
  void SwitchCapture();

  void UpdateUI();
  void UpdateLog();
  void UpdateSetting();
  Array<std::string> LogLines() const;
  void UpdateText(Weak<SceneObject> item, const std::string& line);

  GMType _cur_type = GMType::GM_NONE;
  /// The tab and the log's button picked last: each show builds the window anew, and selects them again.
  std::string _tab_left;
  std::string _log_button_left;
  Node<SceneObject> _log{this, "view_stack/log"};
  Node<SceneObject> _setting{this, "view_stack/setting"};
  Node<ToggleGroup> _togglegroup{this, "tags"};
  Node<ToggleGroup> _log_top{this, "view_stack/log/log_top"};
  Node<List> _list{this, "view_stack/log/scroll/list"};
  /// The log's hook runs on the writer's thread; the window redraws once a frame while it is set.
  std::shared_ptr<std::atomic<bool>> _log_changed = std::make_shared<std::atomic<bool>>(false);
  Optional<int> _log_hook;
  int _list_fills = 0;
};

}  // namespace dravik
