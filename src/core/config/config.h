#pragma once

#include "base/base.h"

namespace dravik {

/// The run-time switches (`App::config`). Those marked "editor" have an effect only in editor mode.
class Config : public Record {
 public:
  RECORD(Config);

  /// Takes the given values by field name, then forces the switches that must hold on a device.
  explicit Config(const ValueTable& values = nullptr);

  MEMBER(bool, use_local_res, true);  ///< Editor: the content server's address comes from "config.txt".
  MEMBER(bool, protobuf_detail);      ///< Editor: the codec logs whole messages.
  MEMBER(int32_t, test_hero_res);     ///< Editor: above 0, every fighter's resource id.
  MEMBER(int32_t, test_scene_res);    ///< Above 0, every battle scene's resource id.
  MEMBER(bool, test_auto_fight);      ///< Editor: battles play themselves.
  MEMBER(bool, use_local_lua);        ///< The local fight engine answers battle requests.
  MEMBER(bool, open_netlog, true);
  MEMBER(bool, so_reload);  ///< Editor: the native-library patch counts as supported.
  MEMBER(bool, is_open_lua_log);
  MEMBER(int32_t, online_time);                 ///< Editor: the online time for the play-time limit.
  MEMBER(int32_t, fangchengmi_spacetime, 320);  ///< Seconds between two play-time checks.
  MEMBER(bool, DrawVersionEnabled);
  MEMBER(bool, OldMcity);                          ///< The main city uses its older scene and buildings.
  MEMBER(std::string, _device_location_id, "CN");  ///< Without an SDK.
  MEMBER(std::string, _device_lang_id, "zh");      ///< Without an SDK.
  MEMBER(bool, _use_last_loc_lang);                ///< The stored area and language win over the device's.
  MEMBER(bool, _test_device);                      ///< Editor: ask for the platform information as a device does.
  MEMBER(bool, _test_notch);
  MEMBER(int32_t, _test_notch_width);    ///< Without an SDK.
  MEMBER(bool, _report_event);           ///< Editor: send action reports all the same.
  MEMBER(bool, _has_bg_download, true);  ///< Editor: check for lost files in the background.
  MEMBER(bool, test_serverlist);         ///< Use the built-in test server list.
  MEMBER(bool, debug_mode);              ///< Create the debug panel at start.
  MEMBER(bool, bind_account);            ///< Without an SDK, the account counts as bound.
  MEMBER(bool, show_hero_id);
  MEMBER(std::string, inviter_unique_key);  ///< Sent after login when the platform gives none.
  MEMBER(int32_t, activityGiftIndex, 1);    ///< Counted from 1.
  MEMBER(int32_t, DayGiftIndex, 1);         ///< Counted from 1.
  MEMBER(bool, csv_load_use_thread);        ///< Load the tables on a thread pool, in a test loop.
  MEMBER(int32_t, csv_load_times);          ///< Repetitions of that loop so far.
};

}  // namespace dravik
