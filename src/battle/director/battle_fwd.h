#pragma once

/// The classes that the battle's headers only name.
namespace dravik {

class ClipPlayer;
class BattleService;
class CommonMessagePanel;
class FightEffectPanel;
class FightGuidePanel;
class FightPanel;
class ParticalInstance;

namespace entity {
struct RewardEquipItem;
struct TollgateWaveMonster;
}  // namespace entity

namespace Pluzzles {
class PluzzlesArray;
}

namespace fight {
class Battle;
class DropBufferItem;
class EnemyWave;
class ExtraItemRules;
class FakeObjAppear;
class Fighter;
class FighterBuffer;
class FightSkillResult;
class FightTrimatchResult;
class Lesson;
class SkillPlayer;
struct WaveMonsterData;
}  // namespace fight

}  // namespace dravik
