#pragma once

#include "base/base.h"

namespace dravik {

/// One of the account's characters on a server.
struct ServerRoleInfo {
  int32_t headid = 0;
  int32_t level = 0;
};

/// One game server of the server list.
struct ServerInfoRegion : Record {
  static constexpr int32_t kNotOpenYet = 0;
  static constexpr int32_t kOpen = 1;

  RECORD(ServerInfoRegion);
  MEMBER(std::string, server_name);
  MEMBER(std::string, login_url);  ///< The login proxies, joined by "|".
  MEMBER(int32_t, server_id);
  MEMBER(std::string, ProductId);
  MEMBER(bool, Inited);         ///< The account has played here.
  MEMBER(int32_t, InitedTime);  ///< Larger for more recent play.
  MEMBER(int32_t, open_time);   ///< Seconds since 2000-01-01.
  MEMBER(std::string, open_time_str);
  MEMBER(bool, Is_recommend);
  MEMBER(bool, IsPrivate);
  MEMBER(int32_t, ServerStatus, kOpen);  ///< Any value but the two above means closed.
  MEMBER(bool, need_auth, true);

  Array<ServerRoleInfo> rolelist;
};

/// The web addresses that features open.
struct ServerConfigInfo : Record {
  RECORD(ServerConfigInfo);
  MEMBER(std::string, vk_url);
  MEMBER(std::string, facebook_url);
  MEMBER(std::string, google_question_url);
  MEMBER(std::string, twitter_url);
  MEMBER(std::string, app_store_url);
  MEMBER(std::string, google_play_url);
  MEMBER(std::string, chargecancel_wenjuan_id);  ///< The questionnaire after a cancelled purchase.
  MEMBER(int32_t, chargecancel_wenjuan_cd);      ///< Seconds between two showings of it.
  MEMBER(std::string, invite_url);
  MEMBER(std::string, social_url);
  MEMBER(std::string, social_panelname);
  MEMBER(std::string, forum_url);
};

/// The login proxy's answer: where the game server is, and the keys to enter it with.
struct ServerInfoProxy : Record {
  RECORD(ServerInfoProxy);
  MEMBER(uint64_t, upid);
  MEMBER(std::string, sdk_pid);
  MEMBER(int32_t, aid);
  MEMBER(int32_t, voucher_aid);  ///< The area id for the SDK and for purchases.
  MEMBER(int32_t, product_id);
  MEMBER(std::string, proxy_host);
  MEMBER(std::string, proxy_host_2);
  MEMBER(int32_t, port);
  MEMBER(int32_t, port_2);
  MEMBER(std::string, proxy_ips);
  MEMBER(std::string, token);
  MEMBER(int32_t, err_id);
  MEMBER(std::string, err_msg);
  // These three come from the platform's configuration, whatever the answer says.
  MEMBER(std::string, private_data_path);
  MEMBER(std::string, version);
  MEMBER(std::string, res_ver);

  /// Without the token.
  std::string ToString() const override {
    return Format(
        "host:{0}, ip:{1}, port:{2}, private_path:{3}, version {4}, res_ver {5}, upid {6}, aid {7}, voucher_aid {8}, "
        "product_id {9}",
        proxy_host, proxy_ips, port, private_data_path, version, res_ver, upid, aid, voucher_aid, product_id);
  }
};

}  // namespace dravik
