/*
 * Offers the loading screen's texts as one small function per key, so that callers need not spell
 * the keys themselves. Each function passes its key to `GetLocalLang` and holds no text of its
 * own.
 */
#pragma once

#include "base/base.h"

/// The loading screen's texts, built into the package because it shows them before anything is downloaded.
namespace dravik::BaseLocalLang {

/// Empty when the key or the whole table is missing.
std::string GetLocalLang(std::string_view id);

// The lookup is repeated at every call, so a text that came back empty because the table could not
// be opened is not stuck that way.
inline std::string stat_login_game() { return GetLocalLang("stat_login_game"); }
inline std::string stat_load_start_base() { return GetLocalLang("stat_load_start_base"); }
// The key is all lower case, unlike the function's name; the table has to use the spelling of the
// key.
inline std::string stat_load_So() { return GetLocalLang("stat_load_so"); }
inline std::string stat_init_shader() { return GetLocalLang("stat_init_shader"); }
inline std::string stat_init_effect() { return GetLocalLang("stat_init_effect"); }
inline std::string btn_quit_game() { return GetLocalLang("btn_quit_game"); }
inline std::string btn_download_update() { return GetLocalLang("btn_download_update"); }
inline std::string btn_reboot_game() { return GetLocalLang("btn_reboot_game"); }
inline std::string btn_cancel() { return GetLocalLang("btn_cancel"); }
inline std::string txt_health_game() { return GetLocalLang("txt_health_game"); }
inline std::string txt_has_update() { return GetLocalLang("txt_has_update"); }
inline std::string tip_wait() { return GetLocalLang("tip_wait"); }
inline std::string stat_check_res_update() { return GetLocalLang("stat_check_res_update"); }
inline std::string stat_load_filelist() { return GetLocalLang("stat_load_filelist"); }
inline std::string stat_init_audio() { return GetLocalLang("stat_init_audio"); }
inline std::string stat_init_font() { return GetLocalLang("stat_init_font"); }
inline std::string stat_init_scene() { return GetLocalLang("stat_init_scene"); }
inline std::string stat_init_lang() { return GetLocalLang("stat_init_lang"); }
inline std::string stat_load_lang() { return GetLocalLang("stat_load_lang"); }
inline std::string stat_load_common_res() { return GetLocalLang("stat_load_common_res"); }
inline std::string stat_enter_game() { return GetLocalLang("stat_enter_game"); }
inline std::string stat_load_share_datas() { return GetLocalLang("stat_load_share_datas"); }
inline std::string stat_install_game() { return GetLocalLang("stat_install_game"); }
// This key and the next carry no prefix such as "stat_" or "btn_", so a search of the table by
// prefix misses them.
inline std::string is_quit_game() { return GetLocalLang("is_quit_game"); }
inline std::string quit_game_relogin() { return GetLocalLang("quit_game_relogin"); }

}  // namespace dravik::BaseLocalLang
