#pragma once

#include "base/text/enum.h"

namespace dravik::gmt {

/// The console's main window, drawn over the game in immediate mode: a column of page buttons and a scrolled page of
/// ten stored lines, switches, the account's, device's and server's values, tests, the log's upload, ready-made server
/// commands and a network probe. `GMControl` makes one at the first allowed request and keeps it.
class GMControlPanel : public Object {
 public:
  NAMED_ENUM(Type, MinSize = 0, Command = 1, Config = 2, Info = 3, Test = 4, Log = 5, Tool = 6, Network = 7, Close = 8);
  NAMED_ENUM(InfoType, Base = 0, SysInfo = 1, Other = 2);

  static constexpr int NUM_GM_CMD = 10;
  /// Design pixels, scaled to the screen by its width (or height), as integers.
  static int GetScaleWidth(int w);
  static int GetScaleHight(int h);

  /// Back on the command page, with the stored lines read again.
  void Show();
  /// Stores the lines.
  void Hide();
  bool IsVisable() const { return _visible; }
  /// y from the top of the screen.
  bool HitTest(float x, float y) const;

  void LoadConfig();
  void SaveConfig() const;

  Type type = Type::Command;
  std::array<std::string, NUM_GM_CMD> gm_cmd;
  InfoType info_type = InfoType::Base;
  // Kept for the stories' developers with the lines; no page edits them.
  std::string trigger_id;
  std::string scene_id;
  int32_t dump_aoi_id = 0;
  std::string trigger_script;

 private:
  void OnGUI();
  void DrawView();
  void DrawCommand();
  void DrawConfig();
  void DrawInfo();
  void DrawBaseInfo();
  void DrawSysInfo();
  void DrawOtherInfo();
  void DrawTest();
  void DrawLog();
  void DrawTool();
  void DrawNetwork();
  // The tool page's rows that take more than a line.
  void AddHeros();
  void ChangeCreatedTime();
  void PayGift();
  void PayVoucher();
  void PayFund();
  void SetArea();
  void OpenAllFunctions();
  void Charge(bool second);

  bool _is_min_size = false;
  bool _visible = false;
  /// Screen pixels, y down, of the last repaint.
  Rect rc_toolbar;
  Vector2 spos;
  // The tool page's fields; `_money` serves every row that asks for an amount.
  std::string _effectid;
  std::string _audioid;
  std::string _funtionid;
  std::string _toggleid;
  std::string _weburl;
  std::string _taskid;
  std::string _money;
  std::string _area_id;
  std::string _gift_id;
  std::string _item_id;
  std::string _fund_id;
  std::string _ads_config_id;
  std::string _create_role_time;
  std::string _replay_id;
};

}  // namespace dravik::gmt
