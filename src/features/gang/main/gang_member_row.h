#pragma once

#include "base/base.h"

namespace dravik {

class SceneObject;
namespace PackGang {
struct GangMemberData;
}

/// A guild member's row, as the member tab and a guild's card list them.
namespace GangMemberRow {

/// Online members first, then the higher arena score; members equal in both keep their order.
int Compare(const Ref<PackGang::GangMemberData>& a, const Ref<PackGang::GangMemberData>& b);
/// Head, level, score, grade, name, job and state; the record is the row's data. `mark_own` gives the player's own row
/// its green name and lighter background, as the own guild's tab does.
void Fill(const Weak<SceneObject>& item, const Ref<PackGang::GangMemberData>& member, bool mark_own);
/// The member's player card, on the arena's attack line-up.
void ShowPlayer(const PackGang::GangMemberData& member);
/// The grade whose icon a member's row shows: row 1 for none or a grade beyond the table's ten.
int32_t ShownGrade(int32_t arena_level);

}  // namespace GangMemberRow

}  // namespace dravik
