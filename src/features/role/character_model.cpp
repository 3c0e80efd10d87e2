/*
 * Keeps the player's character in step with the server. Requests only send; the answers arrive in
 * handlers registered at app start, which store the data first and then raise an event for the
 * control and the windows. The login runs from GetCharacterList through an optional
 * CreateCharacter to Online, and ends when the character's base data is copied into the existing
 * object. From then on pushes go through Roleupdate, which compares them with the old values
 * before it overwrites them.
 */
#include "features/role/character_model.h"

#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/config/config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/scene/scene_control.h"
#include "data/db/tables/mode.h"
#include "data/db/tables/role.h"
#include "data/defs/common_defs.h"
#include "data/entity/all.h"
#include "features/role/character_control.h"
#include "features/role/recovery_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/network_control.h"
#include "net/dispatch/opcode_map.h"
#include "net/opcodes/character.h"
#include "net/records/character_messages.h"
#include "platform/host/host.h"
#include "resource/lang/lang.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/sdk_control.h"
#include "ui/common/notice_control.h"
#include "util/convert/convert_utils.h"

namespace dravik {

using namespace PackCharacter;
using PackRecovery::M2C_RECOVERY_UPDATE;

namespace {

constexpr int32_t kEnergyIntervalRow = 25;

Ref<entity::Character> ToCharacter(const Ref<CharacteBase>& base) {
  return Make<entity::Character>([&](auto& role) { ConvertUtils::CopyProbufFields(*base, role); });
}

void ChooseTownKind(Optional<int32_t> is_old_mcity) {
  const std::string mode = BuilderConfig::GetMaincityMode();
  // The build's mode wins over the server's flag. With neither of the two modes set, the flag
  // decides outside the editor, and an absent flag leaves the config as it is.
  if (mode == "old" || mode == "new") App::config->OldMcity = mode == "old";
  else if (is_old_mcity && !Host::IsEditor()) App::config->OldMcity = *is_old_mcity == 1;
}

Ref<entity::LevelUpgrade> NextLevelOf(const entity::Character& character) {
  const int32_t level = character.level + 1;
  // A character at level 30 looks up row 31. Null means that the table has no higher level, which
  // callers must test for.
  return DB::LevelUpgradeMap.Find(level);
}

/// A tip would fade and leave the player on the loading screen.
void RefuseLogin(int32_t error_id) { NetworkControl::RefuseLogin(NoticeControl::GetServerString(error_id)); }

}  // namespace

void CharacterModel::OnAppInit() {
  using OpcodeMap::AddCallback;
  AddCallback(this, &CharacterModel::RecvCharacterList);
  AddCallback(this, &CharacterModel::RecvCreated);
  AddCallback(this, &CharacterModel::RecvCharacterBase);
  AddCallback<B2C_CHARACTER_CHARACTER_LOGIN>([](auto reply) {
    // Only an id above 0 refuses the login; any other goes to the notice. The login itself is
    // completed by RecvCharacterBase.
    if (reply->error_id > 0) return RefuseLogin(reply->error_id);
    BaseMM::notice->ShowError(reply->error_id);
  });
  AddCallback<M2C_CHARACTER_UPDATE_ATTRIB>({this, [this](auto push) { Roleupdate(push->ch); }});
  // The new level arrives as an update.
  AddCallback<M2C_CHARACTERS_UPGRADE>([] {});
  AddCallback<M2C_CHARACTER_SOCIAL_WINDOW>({this, [this] { needShow_likeWindow = true; }});
  // The pushed field goes into the member, and the event tells that it is there; the head lists
  // below work the same way.
  OpcodeMap::StoreAndRaise(this, &M2C_RECOVERY_UPDATE::recovery, Recoverylist, EventOnRecovery);
  ListenToProfile();
}

void CharacterModel::ListenToProfile() {
  using OpcodeMap::AddCallback;
  AddCallback<B2C_CHARACTER_GET_RANDOM_NICk>({this, [this](auto reply) { OnRandNameGet.Invoke(reply->random_nick); }});
  AddCallback<M2C_CHARACTER_RENAME>({this, [this] {
    // ChangeName sends nick and gender together, so either window may be the one that asked.
    control->ShowChangeName(false);
    control->ShowChangeGender(false);
  }});
  AddCallback<M2C_CHARACTER_GENDER_SET>({this, [this] {
    App::sdk->AppsflyerEvent("GenderSelect");
    control->ShowChangeGender(false);
  }});
  AddCallback<M2C_CHARACTER_REPLACE_HEAD_ID>([] { BaseMM::notice->ShowTip(Lang::GetString("role_changename_tip3")); });
  AddCallback<M2C_CHARACTER_SHOW_HEAD_ID>({this, [this](auto push) { control->ShowNewHeads(push->head_id_list); }});
  using OpcodeMap::StoreAndRaise;
  StoreAndRaise(this, &M2C_CHARACTER_GET_HEAD_ID::head_id_list, role_own_heads, EventOnHeadUpdate);
  StoreAndRaise(this, &M2C_CHARACTER_GET_HEAD_FRAME_ID::head_frame_list, HeadFramesList, OnHeadFrameUpdate);
  StoreAndRaise(this, &M2C_CHARACTER_GET_HEAD_DRAWING_PIN_ID::head_drawing_pin_list, HeadPinList, RecvHeadPin);
}

void CharacterModel::OnRestart() {
  // A level-up still waiting to be shown belongs to the session that ends here.
  last_level = 0;
  Recoverylist = nullptr;
  HeadFramesList = nullptr;
}

void CharacterModel::GetCharacterList() { Network::SendProbuf<C2B_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID>(); }

void CharacterModel::RecvCharacterList(Ref<B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID> reply) {
  pre_online_gcid = reply->online_gcid;
  // The optional fields fall back to an ordinary server and no ban.
  is_test_server = reply->is_test_server.value_or(false);
  ban_type = reply->ban_type.value_or(0);
  ban_expire = reply->ban_expire.value_or(0);
  const auto& listed = reply->arr_character;
  if (is_test_server) {
    // The reply is the full list, so a repeated request must not append to the former one.
    // Character is left for ChooseRole to set.
    charactoer_list.clear();
    for (const auto& base : listed) charactoer_list.push_back(ToCharacter(base));
  } else {
    if (listed.size() > 1) Log::LogError("角色列表多于1个角色，数量{0}, gcid {1}", listed.size(), pre_online_gcid);
    // Outside a test server the first entry is used, even when several came. Null makes the
    // control create a character.
    Character = listed.empty() ? nullptr : ToCharacter(listed[0]);
  }
  // Raised last, because the control reads the ban, the server kind and the characters at once.
  EventGetCharacter.Invoke();
}

void CharacterModel::CreateCharacter(std::string_view nick) {
  Network::SendProbuf(Make<C2B_CHARACTER_CREATE_NEW_CHARACTER>([&](auto& r) { r.nick = std::string(nick); }));
}

void CharacterModel::RecvCreated(Ref<B2C_CHARACTER_CREATE_NEW_CHARACTER> reply) {
  if (reply->error_id > 0) return RefuseLogin(reply->error_id);
  // Must be set before the events: the second one leads to StartGame, which reads the new gcid.
  Character = ToCharacter(reply->character);
  EventCharacterCreate.Invoke();
  EventGetCreateCharacter.Invoke();
}

void CharacterModel::Online(uint64_t gcid, bool isreconnect) {
  Log::LogDebug("send online");
  // Set before the request goes out, since the handler of the answer tells by it which kind of
  // login this was.
  IsFightReconnectOnline = isreconnect;
  Network::SendProbuf(Make<C2B_CHARACTER_CHARACTER_LOGIN>([&](auto& r) {
    r.gcid = gcid;
    r.param1 = isreconnect;
  }));
}

void CharacterModel::RecvCharacterBase(Ref<M2C_CHARACTER_GET_CHARACTER_BASE> reply) {
  // After a reconnect the character in memory stays as it is, and the steps of a first login are
  // not repeated.
  if (IsFightReconnectOnline) return;
  // Copies into the object that StartGame logged in with, so Character must not be null here.
  ConvertUtils::CopyProbufFields(*reply->ch, *Character);
  ReportManager::Instance()->GCID = reply->ch->gcid;
  // Listeners read Character, for example to store its gcid, so the fields are copied first.
  EventOnlined.Invoke();
  Network::SendPacket(C2S::C2M_CHARACTERS_GET_LOGINED_DATA);
  PluginMM::sdk->model->GetCommonServerInfo();
  ChooseTownKind(reply->ch->is_old_mcity);
  PluginMM::sdk->CheckOnlineTime();
}

void CharacterModel::Roleupdate(const Ref<PackCharacter::Character>& chinfo) {
  // An absent level counts as unchanged. All comparisons come before the copy below, after which
  // the old values would be gone.
  if (const int32_t level = chinfo->level.value_or(Character->level); level != Character->level) {
    const Ref<entity::SceneBase> scene = PluginMM::scene->model->SceneBase;
    // While no scene is loaded the player does not count as in town.
    const bool in_town = scene && scene->scene_sort_id == SceneDefs::SCENE_SORT_ID_NORMAL_MCITY;
    // Going from 9 to 10 in town opens the window at once; elsewhere 9 is kept in `last_level`.
    if (in_town) control->ShowLevelUp(Character->level, level);
    else last_level = Character->level;
    // Character still holds the old level while the listeners run, so they must take the new one
    // from the argument.
    EventOnLevelUpgrade.Invoke(Character->level, level);
  }
  if (chinfo->max_tollgate_id && *chinfo->max_tollgate_id != Character->max_tollgate_id) {
    EventOnTollgateChange.Invoke(Character->max_tollgate_id, *chinfo->max_tollgate_id);
  }
  // False, because the update event is raised below, after the remaining fields are copied.
  if (chinfo->exp) SetRoleExp(*chinfo->exp, false);
  ConvertUtils::CopyProbufFields(*chinfo, *Character);
  EventCharacterUpdate.Invoke();
}

void CharacterModel::SetRoleExp(int32_t new_exp, bool send_update_event) {
  // The same value again neither raises an event nor asks for another level-up.
  if (new_exp == Character->exp) return;
  // If the next level's row needs 500, reaching 500 sends the request and 499 does not. At the
  // last level there is no row and the experience just grows.
  if (const auto next = NextLevelOf(*Character); next && new_exp >= next->exp) LevelUp();
  // Raised before the assignment, so that both the old and the new value can be passed.
  EventOnExpUpgrade.Invoke(Character->exp, new_exp);
  Character->exp = new_exp;
  if (send_update_event) EventCharacterUpdate.Invoke();
}

void CharacterModel::LevelUp() {
  // Names the level wanted, not the present one. Character->level changes only when the server's
  // update arrives.
  Network::SendProbuf(Make<C2M_CHARACTERS_UPGRADE>([&](auto& r) { r.level = Character->level + 1; }));
}

int32_t CharacterModel::GetExpNeed() const {
  const auto next = NextLevelOf(*Character);
  // At the last level the need equals what the character has, so a ratio of the two comes out as
  // full unless both are 0.
  return next ? next->exp : Character->exp;
}

int32_t CharacterModel::vit_recover_time() {
  // 0 stands for not read yet: the row is looked up once and kept, but while it is missing each
  // call tries again and returns 0.
  if (_vit_recover_time == 0 && DB::OneInfoBaseMap.HasKey(kEnergyIntervalRow)) {
    _vit_recover_time = DB::OneInfoBaseMap[kEnergyIntervalRow]->value;
  }
  return _vit_recover_time;
}

void CharacterModel::GetRandName() {
  // The language is the build's, and the answer reaches the listeners of OnRandNameGet without
  // being stored.
  Network::SendProbuf(Make<C2B_CHARACTER_GET_RANDOM_NICk>([](auto& r) { r.lang = BuilderConfig::lang_id; }));
}

void CharacterModel::ChangeName(std::string_view newname, int32_t gender) {
  // Nothing changes locally: the answer closes the windows, and Character keeps its old nick until
  // an update brings the new one.
  Network::SendProbuf(Make<C2M_CHARACTER_RENAME>([&](auto& r) {
    r.nick = std::string(newname);
    r.gender = gender;
  }));
}

void CharacterModel::ChangeGender(int32_t gender) {
  Network::SendProbuf(Make<C2M_CHARACTER_GENDER_SET>([&](auto& r) { r.gender = gender; }));
}

// The answer replaces `role_own_heads` and raises EventOnHeadUpdate.
void CharacterModel::GetHeadOwn() { Network::SendProbuf<C2M_CHARACTER_GET_HEAD_ID>(); }

void CharacterModel::ChangeHead(int32_t headid) {
  Network::SendProbuf(Make<C2M_CHARACTER_REPLACE_HEAD_ID>([&](auto& r) { r.head_id = headid; }));
}

// Fills HeadFramesList, which a restart sets back to null, so it has to be asked for again.
void CharacterModel::GetHeadFrameInfo() { Network::SendProbuf<C2M_CHARACTER_GET_HEAD_FRAME_ID>(); }

void CharacterModel::ChangeHeadFrame(int32_t id) {
  Network::SendProbuf(Make<C2M_CHARACTER_REPLACE_HEAD_FRAME_ID>([&](auto& r) { r.head_frame_id = id; }));
}

void CharacterModel::SendC2M_CHARACTER_GET_HEAD_DRAWING_PIN_ID() {
  Network::SendProbuf<C2M_CHARACTER_GET_HEAD_DRAWING_PIN_ID>();
}

void CharacterModel::SendC2M_CHARACTER_REPLACE_HEAD_DRAWING_PIN_ID(int32_t id) {
  Network::SendProbuf(Make<C2M_CHARACTER_REPLACE_HEAD_DRAWING_PIN_ID>([&](auto& r) { r.head_drawing_pin_id = id; }));
}

void CharacterModel::SendUserBindInfo() {
  // The flag is fixed at 1: this request can report a binding but not undo one.
  Network::SendProbuf(Make<C2M_CHARACTER_BIND_ACCOUNT>([](auto& r) { r.is_bind = 1; }));
}

}  // namespace dravik
