/*
 * Fills the character and gang models with a fixed player and guild, so that guild windows have an
 * owner to draw for. Join replaces both records whole, building the member list through Member,
 * and the two are linked by the key "own". The plugins and their models must exist before Join is
 * called, as it writes straight through them.
 */
#pragma once

#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/records/character.h"
#include "util/time/time_utils.h"

namespace dravik::OwnGuildSample {

/// A member of the sample guild; the player's own key is "own".
inline Ref<PackGang::GangMemberData> Member(int32_t id, std::string nick, uint8_t job, uint8_t online, int32_t score) {
  return Make<PackGang::GangMemberData>([&](auto& m) {
    m.id = id;
    m.nick = nick;
    // Id 1 is reserved for the player: its key must equal the unique_key that Join gives the
    // character.
    m.unique_key = id == 1 ? std::string("own") : Format("member-{0}", id);
    m.gang_job = job;
    m.is_online = online;
    m.arena_score = score;
    // Stays within 1 to 8 for ids from 0 up: id 6 gives 7, id 8 wraps to 1.
    m.arena_level = static_cast<uint16_t>(id % 8 + 1);
    m.level = static_cast<uint16_t>(20 + id);
    // An offline member left five hours ago per id, so id 3 has been away 15 hours and id 5 has
    // been away 25.
    m.logout_time = online == 1 ? 0 : TimeUtils::GetServerTimeSec() - id * 5 * 3600;
    m.appear = Make<PackCharacter::CharacterAppearBase>([&](auto& a) {
      a.head_id = 11101;
      a.gender = 1;
    });
  });
}

/// The player as a member of job `job` of "Salt Wardens", with five others and two applications; the model keeps it
/// as the own guild's answer.
inline void Join(uint8_t job) {
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) {
    role.id = 1;
    role.unique_key = "own";
    role.nick = "Rowan";
    role.gold = 2000;
  });
  PluginMM::gang->model->gang_info = Make<PackGang::B2C_GANG_GET_SELF_GANG_INFO>([&](auto& answer) {
    answer.gang_info = Make<PackGang::GangData>([&](auto& g) {
      // Id and badge are repeated in the guild war's samples; change them together.
      g.id = 7001;
      g.title = "Salt Wardens";
      g.badge_id = 3;
      g.arena_big_level = uint16_t{3};
      g.is_direct_join = uint8_t{0};
      g.notice = "Boss at nine, everyone in.";
      // Must match the length of arr_member below, as nothing derives it.
      g.member_count = uint16_t{6};
      g.master_nick = job == 4 ? "Rowan" : "Isolde";
      g.member_max = uint16_t{30};
      g.gang_boos_star = 2;
      g.enable_jiren = uint8_t{1};
      g.prestige = Make<PackGang::GangPrestige>([](auto& p) {
        p.arena_score = 1800;
        p.gang_boss_score = 600;
        p.gang_war_score = 250;
      });
      // Isolde takes job 4 unless the player has it, and then drops to 3, so the guild has one
      // master and master_nick above follows the same test.
      g.arr_member = Array{Member(1, "Rowan", job, 1, 900), Member(2, "Isolde", job == 4 ? 3 : 4, 1, 1500),
                           Member(3, "Bram", 2, 0, 2000),   Member(4, "Nessa", 1, 1, 500),
                           Member(5, "Corin", 1, 0, 300),   Member(6, "Wren", 1, 1, 1200)};
      g.arr_join_apply = Array{Make<PackGang::JoinApply>([](auto& a) {
        a.unique_key = "applicant-1";
        a.nick = "Tamsin";
        a.level = uint16_t{18};
        a.arena_level = uint16_t{2};
        a.head_id = 11101;
      }),
                               Make<PackGang::JoinApply>([](auto& a) {
        a.unique_key = "applicant-2";
        a.nick = "Oswin";
        a.level = uint16_t{12};
        a.arena_level = uint16_t{1};
        a.head_id = 11101;
      })};
    });
    answer.gang_cmd_free_left = 3;
    answer.gang_world_free_left = 2;
    answer.has_apply_jiren = false;
  });
}

}  // namespace dravik::OwnGuildSample
