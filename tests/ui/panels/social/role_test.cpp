#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/defs/equip_defs.h"
#include "data/entity/character.h"
#include "features/equip/equip_messages.h"
#include "features/main_ui/stat/stat_panel.h"
#include "features/role/character_control.h"
#include "features/role/profile/change_server_panel.h"
#include "features/role/profile/role_change_head_panel.h"
#include "features/role/profile/role_change_name_panel.h"
#include "features/role/profile/role_info_panel.h"
#include "features/role/profile/role_level_up_panel.h"
#include "features/role/system/account_bind_panel.h"
#include "features/role/system/change_lan_panel.h"
#include "features/role/system_model.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/character.h"
#include "net/opcodes/push.h"
#include "net/opcodes/system.h"
#include "net/records/character.h"
#include "platform/host/screen.h"
#include "startup/login/login_control.h"
#include "startup/sdk/push_messages.h"
#include "startup/sdk/sdk_control.h"
#include "startup/sdk/sdk_model.h"
#include "tests/support/pixels.h"
#include "tests/support/screen_rects.h"
#include "tests/ui/panels/panel_rows.h"
#include "tools/gm_control.h"
#include "ui/common/common_message_panel.h"

namespace dravik {
namespace {

/// A role of level 12 with a frame and a pin, on the sandbox's server, with every feature open.
void SampleRole() {
  UILogic::GetFuncOpenHandler = [](int) { return true; };
  const auto role = New<entity::Character>();
  role->id = 100234;
  role->nick = "Wanderer";
  role->head_id = 2;
  role->gender = 2;
  role->level = 12;
  role->exp = 300;
  role->vit = 52;
  role->max_vit = 60;
  role->head_frame_id = 2;
  role->head_drawing_pin_id = 1;
  role->build_sum_level = 17;
  role->max_tollgate_id = 111030;
  PluginMM::character->model->Character = role;
  const auto& login = BaseMM::login->model;
  if (login->ServerList.empty()) {
    for (const auto& [id, name, open, inited] : {std::tuple{1, "Sandbox", 100, true}, {2, "Sandbox 2", 200, false}}) {
      const auto server = New<ServerInfoRegion>();
      server->server_id = id;
      server->server_name = name;
      server->login_url = Format("http://127.0.0.1/{0}", id);
      server->open_time = open;
      server->Inited = inited;
      login->ServerList.push_back(server);
    }
  }
  login->Server = login->ServerList[0];
}

PANEL_ROW(RoleInfoPanel) {
  SampleRole();
  RoleInfoPanel::selectID = RoleInfoPanel::Role;
  return PluginMM::character->ShowRoleInfo(RoleInfoPanel::Role);
}

PANEL_ROW(RoleInfoPanel_Settings) {
  SampleRole();
  return PluginMM::character->ShowRoleInfo("menu_setting");
}
PANEL_ROW(RoleInfoPanel_Runes) {
  SampleRole();
  return PluginMM::character->ShowRoleInfo(RoleInfoPanel::Rune);
}

PANEL_ROW(AccountBindPanel) { return PluginMM::system->ShowBindRewardPanel(); }
Ref<IPanel> OpenAppStoreRatePanel();
// Each hiding tells the server that the window was closed; unanswered here.
TEST_F(Panels, AppStoreRatePanel) {
  sandbox.game.On(C2S::C2M_GAME_RATING_OPER, [](auto&...) {});
  Check(OpenAppStoreRatePanel, "AppStoreRatePanel");
}
Ref<IPanel> OpenAppStoreRatePanel() { return PluginMM::system->showRatePanel(4); }
PANEL_ROW(ChangeLanPanel) { return PluginMM::system->ShowChangeLan(); }
PANEL_ROW(RoleChangeAreaPanel) { return PluginMM::system->ShowChangeArea(); }
Ref<IPanel> OpenPushSettingPanel();
// The window asks for the list at each showing; unanswered here, it draws the sample.
TEST_F(Panels, PushSettingPanel) {
  sandbox.game.On(C2S::C2M_GET_PUSH_MESSAGE_INFO, [](auto&...) {});
  Check(OpenPushSettingPanel, "PushSettingPanel");
}

Ref<IPanel> OpenPushSettingPanel() {
  auto& sdk = *PluginMM::sdk->model;
  sdk.pushsetlist = SharedArray<Ref<PackPushMessage::SETList>>::Make();
  for (int32_t sort = 1; sort <= 3; ++sort) {
    sdk.pushsetlist->push_back(Make<PackPushMessage::SETList>([&](auto& entry) {
      entry.sort_id = sort;
      entry.status = sort == 2 ? 0 : 1;
    }));
  }
  return ShowNew<PushSettingPanel>();
}
PANEL_ROW(ChangeServerPanel) {
  SampleRole();
  return ShowNew<ChangeServerPanel>();
}
Ref<IPanel> OpenRoleChangeHeadPanel();
// The head tab asks for the owned heads at each showing; unanswered here, it draws the sample.
TEST_F(Panels, RoleChangeHeadPanel) {
  sandbox.game.On(C2S::C2M_CHARACTER_GET_HEAD_ID, [](auto&...) {});
  Check(OpenRoleChangeHeadPanel, "RoleChangeHeadPanel");
}
Ref<IPanel> OpenRoleChangeHeadPanel() {
  SampleRole();
  auto& role = *PluginMM::character->model;
  role.role_own_heads = SharedArray<int32_t>::Make();
  for (const int32_t head : {1, 2, 5}) role.role_own_heads->push_back(head);
  role.HeadFramesList = SharedArray<Ref<PackCharacter::HeadFrameList>>::Make();
  role.HeadFramesList->push_back(Make<PackCharacter::HeadFrameList>([](auto& f) { f.head_frame_id = 2; }));
  return ShowNew<RoleChangeHeadPanel>();
}
PANEL_ROW(RoleChangeNamePanel) {
  SampleRole();
  // The rename card's price, as the login brings it.
  using PackChEquip::M2C_CH_EQUIP_GET_LANGUAGE_PRICE;
  OpcodeMap::DispatchProbuf(ToInt(M2C_CH_EQUIP_GET_LANGUAGE_PRICE::kOpcode),
                            Make<M2C_CH_EQUIP_GET_LANGUAGE_PRICE>([](auto& r) {
    r.arr_equip_price = Array{Make<PackLanguagePrice::LanguagePrice>([](auto& price) {
      price.price_key = EquipDefs::FUNCTION_EQUIP_ID_RENAME;
      price.price_value = 200;
    })};
  }));
  return PluginMM::character->ShowChangeName(true);
}
// The question of the price stands over the window as its frame's twin: the window's ribbon and close button, which
// stand out beside the box's own, showed through the box's dim as a second ribbon and close button.
class RenameLooks : public Panels {
 public:
  RenameLooks() : Panels(HostOptions::Display::kOffscreen) {}
};

TEST_F(RenameLooks, TheQuestionOfThePriceHidesTheWindowsRibbonAndCloseButton) {
  for (const auto& [width, height] : kScreenShapes) {
    Screen::SetResolution(width, height);
    const auto rename = Cast<MyPanel2>(OpenRoleChangeNamePanel());
    WaitUntilShown(rename);
    const Rect ribbon = ScreenRectOf(rename->FindChild("title"));
    const Rect close = ScreenRectOf(rename->FindChild("btn_exit"));
    const Picture alone = CaptureFrame();
    const auto box = CommonMessagePanel::ShowYesNo("", "This costs 200 diamonds. Go ahead?");
    WaitUntilShown(box);
    const Picture frame = CaptureFrame();
    // With a margin for the frame's corners and the ribbon's ends, which stand out of their nodes.
    const auto widened = [](const Rect& r) { return Rect{r.x - 12, r.y - 12, r.width + 24, r.height + 24}; };
    const SceneObject& box_frame = box->FindChild("title")->transform()->Parent()->OwningObject();
    const std::initializer_list<Rect> box_parts = {widened(ScreenRect(box_frame)),
                                                   widened(ScreenRectOf(box->FindChild("title"))),
                                                   widened(ScreenRectOf(box->FindChild("btn_exit")))};
    for (const auto& [name, area] : {std::pair{"ribbon", ribbon}, std::pair{"close button", close}}) {
      const auto [seen, count] = BrightestOutside(frame, area, box_parts);
      ASSERT_GT(count, 20) << "the " << name << " stands out beside the box at " << width << "x" << height;
      EXPECT_LT(seen, BrightestOutside(alone, area, {}).first / 5)
          << "the " << name << " at " << width << "x" << height;
    }
    box->Hide();
    rename->Hide();
    Step(2);
  }
}

Ref<IPanel> OpenRoleChangeGenderPanel();
// Each showing asks for a random name; unanswered here.
TEST_F(Panels, RoleChangeGenderPanel) {
  sandbox.game.On(C2S::C2B_CHARACTER_GET_RANDOM_NICk, [](auto&...) {});
  Check(OpenRoleChangeGenderPanel, "RoleChangeGenderPanel");
}
Ref<IPanel> OpenRoleChangeGenderPanel() {
  SampleRole();
  return PluginMM::character->ShowChangeGender(true);
}
PANEL_ROW(RoleLevelUpPanel) {
  SampleRole();
  PluginMM::character->ShowLevelUp(8, 9);
  return FindOne<RoleLevelUpPanel>();
}
PANEL_ROW(RoleUpgradeTipPanel) {
  SampleRole();
  return ShowNew<RoleUpgradeTipPanel>(20);
}
PANEL_ROW(StatPanel) {
  PluginMM::gm->is_stat_open = true;
  return ShowNew<StatPanel>();
}

}  // namespace
}  // namespace dravik
