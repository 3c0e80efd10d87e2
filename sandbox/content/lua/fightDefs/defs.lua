-- Codes shared with the client.
Op = {
  MY_SKILL = 1, MY_MOVE = 2, MY_BUZI = 3, MY_XIPAI = 4, MY_AFTER = 5,
  ENEMY_BEFORE = 6, ENEMY_SKILL = 7, ENEMY_AFTER = 8, MY_BEFORE = 9, REVIVE = 10,
}
ObjType = { MY_HERO = 1, ENEMY_HERO = 2, MONSTER = 3 }
HarmShow = { COMMON = 1, STRONG = 2, WEAK = 3 }
Side = { OWN = 1, OPPOSING = 2 }
Targeting = { ONE = 1, ALL = 4, RANDOM = 5 }
BufferKind = { ATTACK = 1001, DEFENCE = 1020, LOSE_HP = 1060 }
FightError = { BAD_DATA = 1052, NO_TARGET = 1054 }

-- The sample's own rules.
Rules = {
  -- By the attacker's colour, then the target's. Fire 1 beats wood 3, wood water 2, and water fire; light 4 and
  -- dark 5 beat each other.
  COLOR_FACTOR = {
    { [3] = 2, [2] = 0.5 },
    { [1] = 2, [3] = 0.5 },
    { [2] = 2, [1] = 0.5 },
    { [5] = 2, [4] = 0.5 },
    { [4] = 2, [5] = 0.5 },
  },
  HALVING_DEFENCE = 100,
  HARM_PER_CASCADE_STEP = 0.1,
  MP_PER_HIT = 20,
  MP_PER_MISS = 40,
  ENEMY_MP_PER_TURN = 30,
  ENEMY_MP_PER_HIT = 10,
  FRONT_ROW = 6,
}
