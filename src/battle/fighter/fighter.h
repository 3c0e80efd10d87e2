#pragma once

#include "battle/board/position.h"
#include "battle/fighter/fighter_buffer.h"
#include "battle/fighter/fighter_notice.h"
#include "battle/fighter/monster_res.h"
#include "battle/view/held_effect.h"

namespace dravik::PackFight {
struct FightObjectUpdate;
}

namespace dravik::fight {

class EnemyFighterAppear;
class FighterAppear;
class HeroFighterAppear;

/// One combatant: a hero (ids 1 to 5) or an enemy. `hp` and `mp` are what the engine last reported; `ui_hp` and `ui_mp`
/// are what the screen shows while the director plays an action. Without a view it accepts every operation.
class Fighter : public Object {
 public:
  /// The row of an enemy whose countdown has reached 0.
  static constexpr int kFrontRow = 6;
  /// The row of an enemy that acts in so many turns.
  static int RowOfRound(int round);
  /// The scale of effects on a body of that many columns.
  static float GetParticalScale(float body_size) { return std::min(body_size, 4.5F) / 3; }

  /// Takes the values that the record carries, unclamped and without a notice.
  void SysServerHpMPData(const Ref<PackFight::FightObjectUpdate>& obj_update);
  void ChangeUIHp(int64_t change);
  /// A shown gain never runs ahead of the reported energy; a loss may.
  void ChangeUIMp(int32_t change_mp);
  void SysMp();
  /// These two snap the shown value to the reported one, if there is a view.
  void ResetUIHp();
  void ResetUIMp();
  bool IsDead() const { return hp <= 0; }
  bool IsUIDead() const { return ui_hp <= 0; }
  bool IsFullHP() const { return hp >= max_hp; }
  bool IsFullMP() const { return mp >= max_mp; }
  bool IsFullUIMp() const { return ui_mp >= max_mp; }
  /// How full the bars are; 0 for one without a maximum.
  float UIHpShare() const { return max_hp == 0 ? 0 : static_cast<float>(ui_hp) / static_cast<float>(max_hp); }
  float UIMpShare() const { return max_mp == 0 ? 0 : static_cast<float>(ui_mp) / static_cast<float>(max_mp); }

  // Asked of the local engine while it is in use.
  bool IsForbiddenMP() const;
  float GetAttackWithBuffer() const;
  float GetDefenceWithBuffer() const;

  /// The leftmost column, from 1.
  int current_column() const { return column_offset + pos.column(); }
  int show_body_size() const { return is_pvp ? 2 : body_size; }
  /// `column` is a board column, from 0.
  bool InColumn(int column) const;
  /// An enemy has a model while its leftmost column is between these.
  static constexpr int LEFT_SHOWN_COLUMN = -2;
  static constexpr int RIGHT_SHOWN_COLUMN = 11;
  bool IsNearField() const { return current_column() >= LEFT_SHOWN_COLUMN && current_column() <= RIGHT_SHOWN_COLUMN; }
  bool ColumnInScene() const;
  bool ColumnInFight() const;
  /// Moves `row` and `pos` to where `left_round` puts them.
  void Update2DPos();
  bool CanAttackByGrid() const;

  /// The slot, 1 to 6, of the next floating number.
  int PlayUIHpIndex();
  void AddPlayUIIndex();
  void CleamHpEffectIndex() { _play_ui_hp_index = 1; }

  /// An id that is already held throws `KeyError`, as in `AddRetinue`.
  void AddBuffer(const Ref<FighterBuffer>& buffer);
  void UpdateBuffer(int32_t buffer_id, int32_t left_round);
  void RemoveBuffer(int32_t buffer_id);
  Ref<FighterBuffer> GetBuffer(int32_t buffer_id) const { return buffer_dict.Get(buffer_id); }
  /// One entry for each configuration, in display order. Reading it clears `IsBuffListDirty`.
  SharedArray<Ref<FighterBuffer>> BufferList();
  void CheckBufferClientEffect(int32_t client_effect, int32_t left_round, bool has);
  bool HasBufferOfKind(BufferKind kind) const;
  /// One that can be removed.
  bool HasDebuff() const;
  bool CanUseSkill() const { return !HasBufferOfKind(BufferKind::kSilence) && !HasHunlanBuff(); }
  bool HasHunlanBuff() const { return HasBufferOfKind(BufferKind::kConfusion); }
  bool HasFantanBuff() const;
  /// Mind the sense: false while it sleeps.
  bool IsSleeping() const { return !HasBufferOfKind(BufferKind::kSleep); }
  /// It carries a visible buffer that will bring it back, and so leaves a tombstone.
  bool HasReliveBuffer() const;

  void AddRetinue(const Ref<FighterRetinue>& retinue);
  void UpdateRetinue(int32_t retinue_id, int32_t left_round, int32_t hp);
  void RemoveRetinue(int32_t retinue_id);
  SharedArray<Ref<FighterRetinue>> RetinueList();

  // Special monsters, known by their art.
  bool IsHuoPao() const { return res_id == MonsterRes::kCannon; }
  bool IsXueren() const { return res_id == MonsterRes::kSnowman; }
  bool IsHuaxiang() const { return res_id == MonsterRes::kGlider; }
  bool IsHeiTianE() const { return res_id == MonsterRes::kBlackSwan; }
  bool IsRongyan() const { return res_id == MonsterRes::kLava; }
  bool IsSongshu() const { return res_id == MonsterRes::kSquirrel; }
  bool IsLangWaiPo() const { return res_id == MonsterRes::kWolfGrandmother; }
  bool IsSanTouLong() const { return res_id == MonsterRes::kThreeHeadedDragon; }
  bool IsShiPo() const { return res_id == MonsterRes::kShiPoBody || IsShiPo_Hand(); }
  bool IsShiPo_Hand() const { return res_id == MonsterRes::kShiPoLeftHand || res_id == MonsterRes::kShiPoRightHand; }
  bool IsTrain() const { return res_id >= MonsterRes::kFirstCarriage && res_id <= MonsterRes::kLastCarriage; }
  bool HasShadow() const;
  bool NeedSanTouLong_BeiDong2() const;
  int GetSanTouBufferCount() const;
  void AddShipoHand(const Ref<Fighter>& fighter) { ShiPoHands.push_back(fighter); }

  void Notice(FighterNotice notice, const Value& param = {});
  /// `appear` as the one kind or the other; null when it is not.
  Ref<EnemyFighterAppear> EnemyAppear() const;
  Ref<HeroFighterAppear> HeroAppear() const;
  /// The view that has the model: for a virtual part, its parent's.
  Ref<EnemyFighterAppear> MainBodyAppear() const {
    return VirtualPartParentFighter ? VirtualPartParentFighter->EnemyAppear() : EnemyAppear();
  }
  Weak<SceneObject> GetRetinueObj(int32_t retinue_id) const;
  /// Destroys the view.
  void Destroy();

  // A hero's card.
  Routine SetCardVisable(bool visible);
  /// Turns the card from the assisting hero's picture to this one's.
  Routine ShowAssist();

  // An enemy's view.
  void InitEnemyAppear(const Weak<SceneObject>& center_spot);
  /// Gives or takes the head bar, by whether the enemy stands in the board's columns.
  void CheckEnemyHeadInfo();
  void ShowHeadInfo();
  void SetWeakPoint(Vector3 offset, int32_t count, int32_t off_colum);
  void ClearWeakPoint();
  void UpdateWeakCount(int32_t count) { weak_cnt = count; }
  void ShowHideMonsterGroundEffect(int32_t wave_id);
  Routine ResetHideMonsterEffect();
  void ClearHideEffect() { _hide_monster_effect.Release(); }

  Ref<FighterAppear> appear;

  // Who it is.
  int32_t id = 0;
  int32_t res_id = 0;
  int32_t base_id = 0;  ///< A `HeroBase` or `MonsterBase` row; 0 for an empty hero slot.
  std::string title;
  std::string title_prefix;
  bool is_hero = false;
  bool is_pvp = false;  ///< An enemy of a battle between players.
  bool is_monster_boss = false;
  bool IsServerBoss = false;
  int32_t boss_hp_num = 0;  ///< Bars of a boss's hit points.
  int32_t color_type = 0;
  int32_t color_add_hp = 0;  ///< The colour that heals it.
  int32_t level = 1;
  int32_t fc = 0;                         ///< Fight capacity.
  SharedMap<int32_t, int32_t> DropItems;  ///< Item id to count.

  // The hero that the card shows before an assist swap.
  int32_t pre_base_id = 0;
  int32_t pre_res_id = 0;
  int32_t pre_color_type = 0;
  int32_t pre_fc = 0;

  // Parts of one monster.
  int32_t parent_id = 0;
  int32_t noumenon_obj_id = 0;  ///< Above 0: a projection of that main body, without a head bar.
  Weak<Fighter> VirtualPartParentFighter;
  Array<Weak<Fighter>> ShiPoHands;

  // Where it stands.
  FieldPosition pos;
  int32_t column_offset = 0;
  int32_t body_size = 0;
  int32_t row = 0;
  int32_t start_row = 0;
  int32_t left_round = 0;  ///< Turns until it acts.
  int32_t attack_line = 0;
  Vector3 postion;  ///< In the world.
  bool is_hide_monster = false;
  SharedArray<int32_t> showed_c_turns;

  int64_t max_hp = 0;
  int64_t hp = 0;
  int64_t ui_hp = 0;
  int32_t max_mp = 0;
  int32_t mp = 0;
  int32_t ui_mp = 0;
  bool forbidden = false;  ///< Gains no energy.
  int32_t attack = 0;
  int32_t defence = 0;
  int32_t normal_id = 0;
  int32_t skill_id = 0;
  SharedArray<int32_t> sub_skill_levels;
  /// Above 0, a hero has its weapon and an enemy still carries its droppable item.
  int32_t third_skill_cnt = 1;
  int32_t appear_status = 0;  ///< The cannon's state.
  int32_t appear_phrase = 0;  ///< 1 once the snowman has appeared.

  Optional<Vector3> weak_offset;
  int32_t weak_offset_colum = 0;
  int32_t weak_cnt = 0;

  OrderedMap<int32_t, Ref<FighterBuffer>> buffer_dict;
  bool IsBuffListDirty = true;
  OrderedMap<int32_t, Ref<FighterRetinue>> retinue_dict;
  bool IsRetinueListDirty = true;

  // The director's record of what it has shown.
  bool CardVisable = true;
  bool IsStopAnim = false;
  bool PlayedDie = false;
  /// The frame in which each image last showed.
  int32_t PlayCriticalFrame = 0;
  int32_t PlayOnWeakFrame = 0;
  /// The packet for which each last showed.
  int32_t PlayedStrong = -1;
  int32_t PlayedWeak = -1;
  int32_t PlayMiss = -1;
  int32_t PlayedGUARD = -1;
  int32_t PlayAddHpZhuzi = -1;

 private:
  void ShowClientEffect(const FighterBuffer& buffer, bool has);
  void ReportMissing(std::string_view format, int32_t missing_id) const;
  Routine RevealCard();

  SharedArray<Ref<FighterBuffer>> _buffer_list;
  SharedArray<Ref<FighterRetinue>> _retinue_list;
  int _play_ui_hp_index = 1;
  float _last_play_ui_hp_time = 0;
  HeldEffect _hide_monster_effect;
};

}  // namespace dravik::fight
