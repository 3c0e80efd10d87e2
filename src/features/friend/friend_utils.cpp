/*
 * Cuts the inviter's key out of an invitation link, and shares a text that carries the server's
 * address and the player's own key.
 */
#include "features/friend/friend_utils.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "resource/lang/lang.h"
#include "startup/login/login_control.h"
#include "startup/login/server_info.h"
#include "startup/sdk/sdk_control.h"

namespace dravik::FriendUtils {

// "x/invite/abc&from=1" gives "abc". A link without "/" is taken from its start, and one that ends
// in "/" gives an empty key.
std::string GetInviteCode(std::string_view inviteurl) {
  if (inviteurl.empty() || inviteurl.find("invite") == std::string_view::npos) return {};
  const size_t slash = inviteurl.rfind('/');
  std::string_view code = slash == std::string_view::npos ? inviteurl : inviteurl.substr(slash + 1);
  // An "&" at the very start is kept with the rest.
  if (const size_t amp = code.find('&'); amp != std::string_view::npos && amp > 0) code = code.substr(0, amp);
  return std::string(code);
}

// Both the server configuration and the character are read directly, so they must be loaded first.
void GotoInvite() {
  const std::string& url = BaseMM::login->model->ServerConfigInfo->invite_url;
  const std::string& key = PluginMM::character->model->Character->unique_key;
  PluginMM::sdk->ShareMsg(Lang::GetString("share_tip1", url, key));
}

}  // namespace dravik::FriendUtils
