/*
 * Lists the servers the player can move to and restarts the game on the one chosen. The login
 * model's list is cut to the open servers, sorted, then narrowed to those the window shows. A
 * refresh settles which one is newest before the items are drawn, since drawing compares against
 * it. A tap hands over the server stored on the item, and a confirmed choice becomes the login
 * model's server before the restart.
 */
#include "features/role/profile/change_server_panel.h"

#include "core/config/builder_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "features/role/character_control.h"
#include "features/role/system_model.h"
#include "resource/lang/lang.h"
#include "startup/loader/base_loader_control.h"
#include "startup/login/login_control.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/common_message_panel.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

// Gives 0 while no server is chosen.
int32_t CurrentServerId() {
  const Ref<ServerInfoRegion>& server = BaseMM::login->model->Server;
  return server ? server->server_id : 0;
}

}  // namespace

ChangeServerPanel::ChangeServerPanel() : MyPanel2(Dialog("sever_change_panel", {.closes_on = {CompId::OUTSIDE}})) {
  ClickOn("btn_area_switch", [] { PluginMM::system->ShowChangeArea(); });
  ClickOnData(&ChangeServerPanel::Choose);
}

Array<Ref<ServerInfoRegion>> ChangeServerPanel::SortedServers() {
  Array<Ref<ServerInfoRegion>> servers = BaseMM::login->model->ServerList.Where(
      [](const Ref<ServerInfoRegion>& server) { return server->ServerStatus == ServerInfoRegion::kOpen; });
  const int32_t current = CurrentServerId();
  // The id settles the last tie, so the order does not vary between refreshes. Servers 3, 7 and 9
  // with one opening time, 7 being the current, come out as 7, 3, 9.
  servers.Sort([current](const Ref<ServerInfoRegion>& a, const Ref<ServerInfoRegion>& b) {
    if (a->open_time != b->open_time) return a->open_time > b->open_time;
    if ((a->server_id == current) != (b->server_id == current)) return a->server_id == current;
    return a->server_id < b->server_id;
  });
  return servers;
}

Array<Ref<ServerInfoRegion>> ChangeServerPanel::ListedServers() {
  const Array<Ref<ServerInfoRegion>> sorted = SortedServers();
  const Ref<ServerInfoRegion> newest = sorted.empty() ? nullptr : sorted[0];
  const int32_t current = CurrentServerId();
  // Works on the open servers alone, so the current one is missing here too if it is not open.
  return sorted.Where([&](const Ref<ServerInfoRegion>& server) {
    return server->Inited || server == newest || server->server_id == current;
  });
}

void ChangeServerPanel::OnRefresh() {
  // Cleared first, so that an empty list leaves no mark from an earlier refresh.
  m_newserver = nullptr;
  SetFuncOpen("btn_area_switch", OpenFuncDefs::ID_CHANGE_WORLD_AREA);
  const Array<Ref<ServerInfoRegion>> sorted = SortedServers();
  if (!sorted.empty()) m_newserver = sorted[0];
  _servers->UpdateItems(ListedServers(), {this, &ChangeServerPanel::UpdateItem});
  SetText("area_info/severname", Lang::GetString("setting_area1", SystemControl::GetAreaName(BuilderConfig::area_id)));
}

void ChangeServerPanel::UpdateItem(Weak<SceneObject> go, Ref<ServerInfoRegion> server) {
  go->name = Format("serveritem{0}", server->server_id);
  mygui_ext::SetData(go, server);
  mygui_ext::SetText(go, "severname", server->server_name);
  const bool current = server->server_id == CurrentServerId();
  // The current server is not marked new even when it is the newest, so an item shows at most one
  // of the two icons.
  mygui_ext::SetActive(go, "icon_new_sever", server == m_newserver && !current);
  mygui_ext::SetActive(go, "icon_my_sever", current);
  const Weak<SceneObject> head = mygui_ext::FindChild(go, "head");
  const auto& role = PluginMM::character->model->Character;
  // The current server shows the loaded character. Before one is loaded, it falls back like the
  // others to the first entry of its rolelist, and without any entry the head is hidden.
  if (current && role) {
    head->SetActive(true);
    mygui_ext::SetText(head, "level/Text", role->level);
    mygui_ext::SetRawImage(head, "icon", AtlasNameUtils::GetRoleHeadPic(role->head_id));
  } else if (!server->rolelist.empty()) {
    head->SetActive(true);
    mygui_ext::SetText(head, "level/Text", server->rolelist[0].level);
    mygui_ext::SetRawImage(head, "icon", AtlasNameUtils::GetRoleHeadPic(server->rolelist[0].headid));
  } else {
    head->SetActive(false);
  }
}

void ChangeServerPanel::Choose(const Ref<ServerInfoRegion>& server) {
  const Ref<ServerInfoRegion>& current = BaseMM::login->model->Server;
  // Compared by login_url and not by id, so another entry with the same url asks nothing either.
  if (current && server->login_url == current->login_url) return;
  // The lambda keeps its own reference to the server, as the answer can come after this call has
  // returned.
  CommonMessagePanel::ShowYesNo("", Lang::GetString("setting_sever_state", server->server_name), [server] {
    BaseMM::login->model->Server = server;
    BaseMM::base_loader->Restart(RestartType::ChangeServer, false);
  });
}

}  // namespace dravik
