/*
 * Supplies the numbers by which battle code tells skills, skill effects and buffers apart. Skills
 * are sorted by parent and kind, and the effects they produce are numbered separately. Buffers
 * have a good or bad side, yes/no flags, a trigger moment and an effect kind from 1000 upwards.
 * These lists overlap in value, so a number has a meaning only together with the field it was read
 * from. The constants hold no state, and changing one alters how existing skill and buffer data is
 * interpreted.
 */
#pragma once

#include "base/base.h"

namespace dravik {

/// Skill parents, skill kinds and skill effect kinds.
namespace SkillDefs {
inline constexpr int32_t PARENT_SORT_ID_COMMON = 1;
inline constexpr int32_t PARENT_SORT_ID_SKILL = 2;
inline constexpr int32_t PARENT_SORT_ID_JUANZHOU = 3;
inline constexpr int32_t PARENT_SORT_ID_THIRD = 4;

// The digits in these names repeat the value and say nothing about what a skill does, so its
// behaviour has to be looked up where the kind is handled. The run goes from 1 to 42 without a
// gap.
inline constexpr int32_t SKILL_SORT_ID_1 = 1;
inline constexpr int32_t SKILL_SORT_ID_2 = 2;
inline constexpr int32_t SKILL_SORT_ID_3 = 3;
inline constexpr int32_t SKILL_SORT_ID_4 = 4;
inline constexpr int32_t SKILL_SORT_ID_5 = 5;
inline constexpr int32_t SKILL_SORT_ID_6 = 6;
inline constexpr int32_t SKILL_SORT_ID_7 = 7;
inline constexpr int32_t SKILL_SORT_ID_8 = 8;
inline constexpr int32_t SKILL_SORT_ID_9 = 9;
inline constexpr int32_t SKILL_SORT_ID_10 = 10;
inline constexpr int32_t SKILL_SORT_ID_11 = 11;
inline constexpr int32_t SKILL_SORT_ID_12 = 12;
inline constexpr int32_t SKILL_SORT_ID_13 = 13;
inline constexpr int32_t SKILL_SORT_ID_14 = 14;
inline constexpr int32_t SKILL_SORT_ID_15 = 15;
inline constexpr int32_t SKILL_SORT_ID_16 = 16;
inline constexpr int32_t SKILL_SORT_ID_17 = 17;
inline constexpr int32_t SKILL_SORT_ID_18 = 18;
inline constexpr int32_t SKILL_SORT_ID_19 = 19;
inline constexpr int32_t SKILL_SORT_ID_20 = 20;
inline constexpr int32_t SKILL_SORT_ID_21 = 21;
inline constexpr int32_t SKILL_SORT_ID_22 = 22;
inline constexpr int32_t SKILL_SORT_ID_23 = 23;
inline constexpr int32_t SKILL_SORT_ID_24 = 24;
inline constexpr int32_t SKILL_SORT_ID_25 = 25;
inline constexpr int32_t SKILL_SORT_ID_26 = 26;
inline constexpr int32_t SKILL_SORT_ID_27 = 27;
inline constexpr int32_t SKILL_SORT_ID_28 = 28;
inline constexpr int32_t SKILL_SORT_ID_29 = 29;
inline constexpr int32_t SKILL_SORT_ID_30 = 30;
inline constexpr int32_t SKILL_SORT_ID_31 = 31;
inline constexpr int32_t SKILL_SORT_ID_32 = 32;
inline constexpr int32_t SKILL_SORT_ID_33 = 33;
inline constexpr int32_t SKILL_SORT_ID_34 = 34;
inline constexpr int32_t SKILL_SORT_ID_35 = 35;
inline constexpr int32_t SKILL_SROT_ID_36 = 36;
inline constexpr int32_t SKILL_SROT_ID_37 = 37;
inline constexpr int32_t SKILL_SROT_ID_38 = 38;
inline constexpr int32_t SKILL_SROT_ID_39 = 39;
inline constexpr int32_t SKILL_SORT_ID_40 = 40;
inline constexpr int32_t SKILL_SROT_ID_41 = 41;
inline constexpr int32_t SKILL_SROT_ID_42 = 42;

// A second group starts here after a jump from 42, followed by another jump from 93 to 100. Don't
// use these constants as indexes into a densely packed array, and don't treat the highest value as
// the number of kinds.
inline constexpr int32_t SKILL_SORT_ID_90 = 90;
inline constexpr int32_t SKILL_SORT_ID_91 = 91;
inline constexpr int32_t SKILL_SORT_ID_92 = 92;
inline constexpr int32_t SKILL_SORT_ID_93 = 93;
inline constexpr int32_t SKILL_SORT_ID_100 = 100;

// A steal reports its outcome through two effects, 1 for success and 2 for failure, so a failed
// attempt can be shown as well.
inline constexpr int32_t SKILL_EFFECT_TYPE_BUFF_STEAL_SUC = 1;
inline constexpr int32_t SKILL_EFFECT_TYPE_BUFF_STEAL_FAIL = 2;
inline constexpr int32_t SKILL_EFFECT_TYPE_BUFF_CLEAR_DEBUF = 3;
inline constexpr int32_t SKILL_EFFECT_TYPE_BUFF_CLEAR_BUF = 4;
inline constexpr int32_t SKILL_EFFECT_TYPE_FENTAN = 5;
inline constexpr int32_t SKILL_EFFECT_TYPE_FENTAN_MABI = 6;
// The value 7 is not assigned: the list goes from 6 straight to 8. A table indexed by effect type
// needs an entry for the gap.
inline constexpr int32_t SKILL_EFFECT_TYPE_ABSORB_MP = 8;
inline constexpr int32_t SKILL_EFFECT_TYPE_DEBUFF_RESIST = 9;
inline constexpr int32_t SKILL_EFFECT_TYPE_ADD_HP = 10;
inline constexpr int32_t SKILL_EFFECT_TYPE_ADD_MP = 11;
// Losing HP has three effect types: 12 here, then 19 and 22. Code that reacts to any HP loss has
// to check all three, as they are not neighbours.
inline constexpr int32_t SKILL_EFFECT_TYPE_REDUCE_HP = 12;
inline constexpr int32_t SKILL_EFFECT_TYPE_REDUCE_MP = 13;
inline constexpr int32_t SKILL_EFFECT_TYPE_RELIVE = 14;
inline constexpr int32_t SKILL_EFFECT_TYPE_RETINUE_DEAD = 15;
inline constexpr int32_t SKILL_EFFECT_TYPE_FANJI = 16;
inline constexpr int32_t SKILL_EFFECT_TYPE_DEAD_ADD_ATTACK = 17;
inline constexpr int32_t SKILL_EFFECT_TYPE_FENGYIN = 18;
inline constexpr int32_t SKILL_EFFECT_TYPE_RECUDE_HP_2 = 19;
inline constexpr int32_t SKILL_EFFECT_TYPE_BAOJI = 20;
inline constexpr int32_t SKILL_EFFECT_TYPE_DIDANG = 21;
inline constexpr int32_t SKILL_EFFECT_TYPE_RECUDE_HP_3 = 22;
inline constexpr int32_t SKILL_EFFECT_TYPE_ADD_BUFF_BY_HP = 23;
inline constexpr int32_t SKILL_EFFECT_TYPE_MP_RESTORE_SPEED_UP = 24;

// The extra effects are a separate list and reuse values of the main one: 5 is
// SKILL_EFFECT_TYPE_FENTAN there and 6 is SKILL_EFFECT_TYPE_FENTAN_MABI. Keep the two in different
// fields, or one will be taken for the other.
inline constexpr int32_t SKILL_EXTRA_EFFECT_TYPE_WEAK_XUANYUN = 5;
inline constexpr int32_t SKILL_EXTRA_EFFECT_TYPE_XIPAI = 6;
// This and the next constant are ids of individual skills, not kinds, so compare them with a
// skill's id and not with its sort.
inline constexpr int32_t RETINUE_SKILL_ID = 11021;
inline constexpr int32_t HUNLUAN_SKILL_ID = 11022;
}  // namespace SkillDefs

/// Buffer limits, good and bad buffers, flag values, trigger moments and the effect kinds of
/// `BufferBase::buffer_sort_id`.
namespace BufferDefs {
// Good and bad buffers have a limit each. The values are equal today but independent, so use the
// one that matches the buffer's side.
inline constexpr int32_t BUFFER_OWN_MAX_NUM = 100;
inline constexpr int32_t DEBUFFER_OWN_MAX_NUM = 100;

// This pair says which side a buffer is on. It is easily confused with the BUFFER_SORT_ID_FOR_
// constants below, which describe the effect and start at 1000.
inline constexpr int32_t SORT_ID_FOR_BUFFER = 1;
inline constexpr int32_t SORT_ID_FOR_DEBUFFER = 2;

// Every flag pair from here to IS_SHOW_ON_CARD uses 1 for yes and 0 for no, so a zero-filled
// record has all of these flags off.
inline constexpr int32_t IS_REPLACE_YES = 1;
inline constexpr int32_t IS_REPLACE_NO = 0;
inline constexpr int32_t IS_CAN_STEAL_YES = 1;
inline constexpr int32_t IS_CAN_STEAL_NO = 0;
inline constexpr int32_t IS_CAN_DEL_YES = 1;
inline constexpr int32_t IS_CAN_DEL_NO = 0;
inline constexpr int32_t IS_BC_CLIENT_YES = 1;
inline constexpr int32_t IS_BC_CLIENT_NO = 0;
inline constexpr int32_t IS_DEAD_UPDATE_YES = 1;
inline constexpr int32_t IS_DEAD_UPDATE_NO = 0;
inline constexpr int32_t IS_SHOW_ON_CARD_YES = 1;
inline constexpr int32_t IS_SHOW_ON_CARD_NO = 0;
// The numbers don't follow the course of a round: after the round is 1 and before the round is 2.
// Don't sort by trigger id to get the order in which the moments occur.
inline constexpr int32_t TRIGGER_SORT_ID_FOR_AFTER_ROUND = 1;
inline constexpr int32_t TRIGGER_SORT_ID_FOR_BEFORE_ROUND = 2;
inline constexpr int32_t TRIGGER_SORT_ID_FOR_AFTER_USE_SKILL = 3;
inline constexpr int32_t TRIGGER_SORT_ID_FOR_BETWEEN_WAVE = 4;
inline constexpr int32_t TRIGGER_SORT_ID_FOR_BE_HURT = 5;
// A common attack has a trigger of its own, apart from the one after using a skill (3). A buffer
// set to one of them is not covered by the other.
inline constexpr int32_t TRIGGER_SORT_ID_FOR_AFTER_USE_PUGONG = 6;

// Effect kinds are grouped loosely by tens, with gaps inside and between the groups, and 1004 is
// one of the unused values. Test for particular kinds and don't assume that a number between two
// others exists.
inline constexpr int32_t BUFFER_SORT_ID_FOR_COMMON_ATTACK_PERC = 1000;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ALL_ATTACK_PERC = 1001;
inline constexpr int32_t BUFFER_SORT_ID_FOR_HELPER_BUFFER_ADD_ATTACK_PERC = 1002;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ALL_ATTACK_PERC_WITH_ATTACKED = 1003;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ATTACK_PERC_WHEN_TARGET_HAS_BUFF_NUM = 1005;
inline constexpr int32_t BUFFER_SORT_ID_FOR_REDUCE_ATTACK_PERC_WHEN_HAS_BUFF_NUM_ON_ATTACK = 1006;
inline constexpr int32_t BUFFER_SORT_ID_FOR_SKILL_MIGHT_PERC = 1010;
inline constexpr int32_t BUFFER_SORT_ID_FOR_DEFENCE_PERC = 1020;
inline constexpr int32_t BUFFER_SORT_ID_FOR_SKILL_DEFENCE_PERC = 1021;
// The five elements always appear in the order HUO, SHUI, MU, GUANG, AN. A zero-based element
// position can therefore be added to the first id of a group: MU is position 2, which gives 1022 +
// 2 = 1024 here and 1054 + 2 = 1056 for added harm.
inline constexpr int32_t BUFFER_SORT_ID_FOR_COLOR_DEFENCE_PERC_FOR_HUO = 1022;
inline constexpr int32_t BUFFER_SORT_ID_FOR_COLOR_DEFENCE_PERC_FOR_SHUI = 1023;
inline constexpr int32_t BUFFER_SORT_ID_FOR_COLOR_DEFENCE_PERC_FOR_MU = 1024;
inline constexpr int32_t BUFFER_SORT_ID_FOR_COLOR_DEFENCE_PERC_FOR_GUANG = 1025;
inline constexpr int32_t BUFFER_SORT_ID_FOR_COLOR_DEFENCE_PERC_FOR_AN = 1026;
inline constexpr int32_t BUFFER_SORT_ID_FOR_SKILL_CRITICAL_HIT = 1030;
inline constexpr int32_t BUFFER_SORT_ID_FOR_COMMON_CRITICAL_HIT = 1031;
inline constexpr int32_t BUFFER_SORT_ID_FOR_SKILL_CRITICAL_HARM = 1040;
// Reducing and adding harm are two kinds and not one kind with a sign, so a net change has to
// combine 1050 and 1051.
inline constexpr int32_t BUFFER_SORT_ID_FOR_REDUCE_HARM_PERC = 1050;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_HARM_PERC = 1051;
inline constexpr int32_t BUFFER_SORT_ID_FOR_4_XIAO_ADD_HARM_PERC = 1052;
inline constexpr int32_t BUFFER_SORT_ID_FOR_5_XIAO_ADD_HARM_PERC = 1053;
inline constexpr int32_t BUFFER_SORT_ID_FOR_COLOR_ADD_HARM_PERC_FOR_HUO = 1054;
inline constexpr int32_t BUFFER_SORT_ID_FOR_COLOR_ADD_HARM_PERC_FOR_SHUI = 1055;
inline constexpr int32_t BUFFER_SORT_ID_FOR_COLOR_ADD_HARM_PERC_FOR_MU = 1056;
inline constexpr int32_t BUFFER_SORT_ID_FOR_COLOR_ADD_HARM_PERC_FOR_GUANG = 1057;
inline constexpr int32_t BUFFER_SORT_ID_FOR_COLOR_ADD_HARM_PERC_FOR_AN = 1058;
inline constexpr int32_t BUFFER_SORT_ID_FOR_LOST_HP = 1060;
inline constexpr int32_t BUFFER_SORT_ID_FOR_STAMP_LOST_HP = 1061;
// Healing by percentage is 1062, while BUFFER_SORT_ID_FOR_ADD_HP, without PERC in its name, is far
// away at 1350. Mixing them up would read a percentage as an amount, or the reverse.
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_HP_PERC = 1062;
inline constexpr int32_t BUFFER_SORT_ID_FOR_EAT_HP = 1063;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_HP_BY_HARM_PERC = 1064;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ATONCE_DEL_LEFT_LOST_HP = 1065;
inline constexpr int32_t BUFFER_SORT_ID_FOR_LOWER_ADD_HP_PERC = 1066;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_HERO_ATTACK_PERC_HP = 1067;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ENEMY_LOWER_ADD_HP_PERC = 1068;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_HP_AND_MP = 1069;
// The HP kinds are interrupted here: 1070 is numbness, 1071 is about HP again and 1072 is not. A
// range check over 1060 to 1071 would wrongly include this kind.
inline constexpr int32_t BUFFER_SORT_ID_FOR_NUMB = 1070;
inline constexpr int32_t BUFFER_SORT_ID_FOR_LOST_HP_DIY = 1071;
inline constexpr int32_t BUFFER_SROT_ID_FOR_HUNLUAN = 1072;
inline constexpr int32_t BUFFER_SORT_ID_FOR_GUANCHUAN = 1073;
inline constexpr int32_t BUFFER_SORT_ID_FOR_RESIST_NEIGHBOUR_SKILL_HARM = 1090;
inline constexpr int32_t BUFFER_SORT_ID_FOR_BEAT_BACK = 1100;
inline constexpr int32_t BUFFER_SORT_ID_FOR_BEAT_BACK_ADD_MP_PERC = 1101;
inline constexpr int32_t BUFFER_SORT_ID_FOR_BEAT_BACK_HARM_PERC = 1102;
// The per-element kinds here and the SKILL_BEAT_BACK ones further down are 398 apart throughout,
// for example 1103 and 1501 for HUO. They are separate effects, so handling one group does not
// cover the other.
inline constexpr int32_t BUFFER_SORT_ID_FOR_BEAT_BACK_FOR_HUO = 1103;
inline constexpr int32_t BUFFER_SORT_ID_FOR_BEAT_BACK_FOR_SHUI = 1104;
inline constexpr int32_t BUFFER_SORT_ID_FOR_BEAT_BACK_FOR_MU = 1105;
inline constexpr int32_t BUFFER_SORT_ID_FOR_BEAT_BACK_FOR_GUANG = 1106;
inline constexpr int32_t BUFFER_SORT_ID_FOR_BEAT_BACK_FOR_AN = 1107;
// Restoring less HP has two kinds, 1110 and 1112, with the MP counterpart 1111 between them. A
// check for this effect on HP has to name both.
inline constexpr int32_t BUFFER_SORT_ID_FOR_REDUCE_RESTORE_HP = 1110;
inline constexpr int32_t BUFFER_SORT_ID_FOR_REDUCE_RESTORE_MP = 1111;
inline constexpr int32_t BUFFER_SORT_ID_FOR_REDUCE_RESTORE_HP2 = 1112;
inline constexpr int32_t BUFFER_SORT_ID_FOR_CHANGE_RESTORE_MP_SPEED = 1113;
inline constexpr int32_t BUFFER_SORT_ID_FOR_NOT_REVIVE = 1120;
inline constexpr int32_t BUFFER_SORT_ID_FOR_NOT_USE_SKILL = 1121;
inline constexpr int32_t BUFFER_SORT_ID_FOR_STAMP_DEAD_REVIVE = 1130;
inline constexpr int32_t BUFFER_SORT_ID_FOR_SHARE_HARM = 1140;
inline constexpr int32_t BUFFER_SORT_ID_FOR_HARM_BACK = 1141;
inline constexpr int32_t BUFFER_SORT_ID_FOR_LIANJI_ADD_HARM = 1150;
inline constexpr int32_t BUFFER_SORT_ID_FOR_TARGET_NUM_ADD_HARM = 1151;
inline constexpr int32_t BUFFER_SORT_ID_FOR_MALE_ADD_HARM = 1152;
inline constexpr int32_t BUFFER_SORT_ID_FOR_TARGET_HP_PERC_ADD_HARM = 1153;
inline constexpr int32_t BUFFER_SORT_ID_FOR_RESTRAIN_COLOR_ADD_SKILL_HARM = 1154;
inline constexpr int32_t BUFFER_SORT_ID_FOR_HIGH_DEFENCE_DEL_HARM = 1155;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_MP_PERC = 1160;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_MP = 1161;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_MP_PERC_FOR_HUO = 1162;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_MP_PERC_FOR_SHUI = 1163;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_MP_PERC_FOR_MU = 1164;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_MP_PERC_FOR_GUANG = 1165;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_MP_PERC_FOR_AN = 1166;
// Takes its own value after the five elements, so a loop over 1162 to 1166 does not reach it.
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_MP_PERC_FOR_ALL_COLOR = 1167;
// Resistance is split by what is being resisted: all bad buffers is 1170, all good ones is 1172,
// and the kinds around them each cover a single effect. Having one does not imply another.
inline constexpr int32_t BUFFER_SORT_ID_FOR_RESIST_ALL_DEBUFFER = 1170;
inline constexpr int32_t BUFFER_SORT_ID_FOR_RESIST_REDUCE_RESTORE_HP = 1171;
inline constexpr int32_t BUFFER_SORT_ID_FOR_RESIST_ALL_BUFFER = 1172;
inline constexpr int32_t BUFFER_SORT_ID_FOR_RESIST_BE_STEAL_PERC = 1173;
inline constexpr int32_t BUFFER_SORT_ID_FOR_RESIST_REDUCE_MP = 1174;
inline constexpr int32_t BUFFER_SORT_ID_FOR_RESIST_QUSAN_BUFF = 1175;
inline constexpr int32_t BUFFER_SORT_ID_FOR_CHANGE_HERO_MAX_HP = 1180;
inline constexpr int32_t BUFFER_SORT_ID_FOR_YUNXUAN = 1190;
// SHIHUA has a left and a right kind and FENGYING, at 1210, a top and a bottom one. Code asking
// whether a hero has either state must test both of its values.
inline constexpr int32_t BUFFER_SORT_ID_FOR_SHIHUA_LEFT = 1200;
inline constexpr int32_t BUFFER_SORT_ID_FOR_SHIHUA_RIGHT = 1201;
inline constexpr int32_t BUFFER_SORT_ID_FOR_FENGYING_TOP = 1210;
inline constexpr int32_t BUFFER_SORT_ID_FOR_FENGYING_BOTTOM = 1211;
inline constexpr int32_t BUFFER_SORT_ID_FOR_RELIVE = 1220;
inline constexpr int32_t BUFFER_SORT_ID_FOR_CHANGE_BUFFER_EFFECT_VALUE = 1230;
inline constexpr int32_t BUFFER_SORT_ID_FOR_CHANGE_BUFFER_EFFECT_PROB = 1231;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_BUFFER_FOR_FRIEND = 1240;
inline constexpr int32_t BUFFER_SORT_ID_FOR_USE_CONST_MP_PERC = 1250;
inline constexpr int32_t BUFFER_SORT_ID_FOR_FLY_IN_THE_SKY = 1260;
inline constexpr int32_t BUFFER_SORT_ID_FOR_NOT_EFFECT = 1270;
inline constexpr int32_t BUFFER_SORT_ID_FOR_DEL_ALL_DEBUFFER = 1280;
// The begin marker, the end marker and the one real kind share the value 1298, so the range is
// inclusive and holds a single entry. A second kind, say 1299, would also need the end marker
// raised. Since the three names are equal, no more than one of them can be a case label in the
// same switch.
inline constexpr int32_t BUFFER_SORT_ID_FOR_CURSE_NOT_BEG = 1298;
inline constexpr int32_t BUFFER_SORT_ID_FOR_CURSE_NOT_END = 1298;
inline constexpr int32_t BUFFER_SORT_ID_FOR_CURSE_NOT_CHANGE_MP = 1298;
inline constexpr int32_t BUFFER_SORT_ID_FOR_CHANGE_ATTACK_TO_HP_FOR_HUO = 1310;
inline constexpr int32_t BUFFER_SORT_ID_FOR_CHANGE_ATTACK_TO_HP_FOR_SHUI = 1311;
inline constexpr int32_t BUFFER_SORT_ID_FOR_CHANGE_ATTACK_TO_HP_FOR_MU = 1312;
inline constexpr int32_t BUFFER_SORT_ID_FOR_CHANGE_ATTACK_TO_HP_FOR_GUANG = 1313;
inline constexpr int32_t BUFFER_SORT_ID_FOR_CHANGE_ATTACK_TO_HP_FOR_AN = 1314;
inline constexpr int32_t BUFFER_SORT_ID_FOR_BEWITCH = 1320;
inline constexpr int32_t BUFFER_SORT_ID_FOR_CHANGE_COLOR_REPRESS = 1330;
inline constexpr int32_t BUFFER_SORT_ID_FOR_WUDI = 1340;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_HP = 1350;
inline constexpr int32_t BUFFER_SORT_ID_FOR_TAUNT = 1360;
// The kinds from 1401 to 1408 tie an effect to an event, such as making or receiving an attack or
// dying. They say when something is added or removed, in contrast to the kinds above that change a
// value directly.
inline constexpr int32_t BUFFER_SORT_ID_FOR_WHEN_COMMON_ATTACK_ADD_DEBUFF = 1401;
inline constexpr int32_t BUFFER_SORT_ID_FOR_WHEN_COMMON_ATTACK_RM_RETINUE = 1402;
inline constexpr int32_t BUFFER_SORT_ID_FOR_COMMON_ATTACKED_ADD_BUFF = 1403;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ALL_ATTACKED_ADD_BUFF = 1404;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ALL_ATTACKED_ADD_MP_PERC = 1405;
inline constexpr int32_t BUFFER_SORT_ID_FOR_DEAD_ADD_BUFF = 1406;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ALL_ATTACKED_ADD_RETINUE = 1407;
inline constexpr int32_t BUFFER_SORT_ID_FOR_WHEN_PUGONG_ZHUZI_ATTACK_ADD_DEBUFF = 1408;
inline constexpr int32_t BUFFER_SORT_ID_FOR_SKILL_BEAT_BACK_FOR_HUO = 1501;
inline constexpr int32_t BUFFER_SORT_ID_FOR_SKILL_BEAT_BACK_FOR_SHUI = 1502;
inline constexpr int32_t BUFFER_SORT_ID_FOR_SKILL_BEAT_BACK_FOR_MU = 1503;
inline constexpr int32_t BUFFER_SORT_ID_FOR_SKILL_BEAT_BACK_FOR_GUANG = 1504;
inline constexpr int32_t BUFFER_SORT_ID_FOR_SKILL_BEAT_BACK_FOR_AN = 1505;
inline constexpr int32_t BUFFER_SORT_ID_FOR_ADD_OTHER_BUFFER_VALUE = 1601;

// This is the id of one particular buffer and not an effect kind, as the kinds begin at 1000.
// Compare it with a buffer's id.
inline constexpr int32_t WEAK_POINT_BUFFER_ID = 413;

// Only the server fills these.
inline constexpr std::nullptr_t ROUND_HARM_TRIGGER_BUFFER_IDS = nullptr;
// Carries no list of ids, so looping over it or searching it does not compile. Code that needs
// such a set must get it from elsewhere.
inline constexpr std::nullptr_t GANG_BOSS_FANTAN_BUFFER_IDS = nullptr;
// Offers no lookup from element to kind. The matching kinds are the constants 1501 to 1505, in the
// usual element order.
inline constexpr std::nullptr_t SKILL_BEAT_BACK_FOR_COLOR = nullptr;
}  // namespace BufferDefs

}  // namespace dravik
