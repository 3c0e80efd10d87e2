#pragma once

#include "core/module/module.h"
#include "tools/gm_model.h"

namespace dravik {

struct CheckInputInfo;
namespace gmt {
class GMControlPanel;
}  // namespace gmt

/// The developer console: a line run on the client from a fixed table of commands, or else sent to the server as a GM
/// command; and the developers' two windows. Hidden gestures of ordinary screens reach it, behind `IsAllowed`.
class GMControl : public Control {
 public:
  void OnAppInit() override;

  /// Whether this player may use the console: the server's grant, the editor, or the platform's debug mode. Asked at
  /// every request, so that a grant withdrawn counts at the next gesture.
  static bool IsAllowed();
  void ShowGMPanel();
  /// The log window, shown or hidden.
  void ShowPanel(bool is_open);
  /// Runs a local command, or sends the line unchanged. A local command's missing or malformed word throws, and then
  /// nothing is sent.
  void RunLocalGM(std::string_view line);

  /// A line split at every single blank, so that consecutive blanks give empty words and the words joined by blanks
  /// are the line again; it is local when its first word is one of the client's commands, exactly.
  struct Line {
    Array<std::string> words;
    bool is_local = false;
  };
  static Line ReadLine(std::string_view line);

  const Ref<GMModel> model = NewModel<GMModel>(this);
  bool is_stat_open = false;
  /// The id of the item that a screen last found short, as text: the hero's breakthrough writes it when an item is
  /// missing. Nothing reads it; the console offers no command for it.
  static inline std::string NeedItemId;
  /// Null until its first allowed showing, then kept.
  const Ref<gmt::GMControlPanel>& panel() const { return _panel; }

 private:
  /// Touches on the developers' control panel reach nothing beneath it.
  void IsCanInput(CheckInputInfo& info);

  /// Kept by hand, not by `ShowOne`: drawn in immediate mode, not on the panel stack, and keeping its page and its
  /// stored lines between showings.
  Ref<gmt::GMControlPanel> _panel;
};

}  // namespace dravik
