#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "data/entity/character.h"

namespace dravik {

class CharacterControl;
namespace PackCharacter {
struct B2C_CHARACTER_CREATE_NEW_CHARACTER;
struct B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID;
struct Character;
struct HeadDrawingPinList;
struct HeadFrameList;
struct M2C_CHARACTER_GET_CHARACTER_BASE;
}  // namespace PackCharacter
namespace PackRecovery {
struct Recovery;
}

/// The player's own character: its login, the server's updates of it, and the requests that change how it looks.
class CharacterModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override;

  void GetCharacterList();
  void CreateCharacter(std::string_view nick);
  /// A reconnection inside a battle keeps the character as the client has it.
  void Online(uint64_t gcid, bool isreconnect);

  /// Applies the fields that are present. The events of level, stage and experience come before the change.
  void Roleupdate(const Ref<PackCharacter::Character>& chinfo);
  /// Asks for the next level when its threshold is reached.
  void SetRoleExp(int32_t new_exp, bool send_update_event);
  void LevelUp();
  /// The next level's threshold; at the top level, the experience itself.
  int32_t GetExpNeed() const;
  /// Seconds for one point of energy.
  int32_t vit_recover_time();

  void GetRandName();
  void ChangeName(std::string_view newname, int32_t gender);
  void ChangeGender(int32_t gender);
  void GetHeadOwn();
  void ChangeHead(int32_t headid);
  void GetHeadFrameInfo();
  void ChangeHeadFrame(int32_t id);
  void SendC2M_CHARACTER_GET_HEAD_DRAWING_PIN_ID();
  void SendC2M_CHARACTER_REPLACE_HEAD_DRAWING_PIN_ID(int32_t id);
  void SendUserBindInfo();

  Weak<CharacterControl> control;
  /// Null before the character list, and for an account without a character.
  Ref<entity::Character> Character;
  /// The key that others name this character by, in links and requests; empty while there is none.
  std::string OwnKey() const { return Character ? Character->unique_key : ""; }
  /// The level before a change outside the town, which the town then celebrates; 0 when there was none.
  int32_t last_level = 0;
  // Absent until the server has sent them.
  SharedArray<Ref<PackRecovery::Recovery>> Recoverylist;
  SharedArray<int32_t> role_own_heads;
  SharedArray<Ref<PackCharacter::HeadFrameList>> HeadFramesList;
  SharedArray<Ref<PackCharacter::HeadDrawingPinList>> HeadPinList;
  bool IsFightReconnectOnline = false;
  bool needShow_likeWindow = false;

  // From the character list.
  bool is_test_server = false;
  Array<Ref<entity::Character>> charactoer_list;  ///< Only on a test server.
  uint64_t pre_online_gcid = 0;                   ///< The character that is online already, or 0.
  int32_t ban_type = 0;
  int32_t ban_expire = 0;  ///< Server time in seconds.

  MyEvent<> EventGetCharacter;
  MyEvent<> EventCharacterCreate;
  MyEvent<> EventGetCreateCharacter;  ///< After `EventCharacterCreate`.
  MyEvent<> EventOnlined;
  MyEvent<> EventCharacterUpdate;
  MyEvent<> EventOnRecovery;
  MyEvent<> EventOnHeadUpdate;
  MyEvent<> OnHeadFrameUpdate;
  MyEvent<> RecvHeadPin;
  MyEvent<std::string> OnRandNameGet;
  // With the old value and the new one.
  MyEvent<int32_t, int32_t> EventOnExpUpgrade;
  MyEvent<int32_t, int32_t> EventOnLevelUpgrade;
  MyEvent<int32_t, int32_t> EventOnTollgateChange;

 private:
  void ListenToProfile();
  void RecvCharacterList(Ref<PackCharacter::B2C_CHARACTER_GET_CHARACTER_LIST_BY_PLAYER_ID> reply);
  void RecvCreated(Ref<PackCharacter::B2C_CHARACTER_CREATE_NEW_CHARACTER> reply);
  void RecvCharacterBase(Ref<PackCharacter::M2C_CHARACTER_GET_CHARACTER_BASE> reply);

  int32_t _vit_recover_time = 0;
};

}  // namespace dravik
