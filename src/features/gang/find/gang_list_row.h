#pragma once

#include "base/base.h"

namespace dravik {

class SceneObject;
namespace PackGang {
struct B2C_GANG_GET_GANG_LIST;
struct GangPrestige;
struct GangSimpleData;
}  // namespace PackGang

/// A guild's row of the guild lists: its name, badge, members, prestige, stars, grade asked and join rule.
namespace GangListRow {

/// A list of no guild yet, on page 1.
Ref<PackGang::B2C_GANG_GET_GANG_LIST> EmptyList();
/// The three parts summed; 0 without a record.
int32_t Prestige(const PackGang::GangPrestige* prestige);
/// "gang_main_arena_level" of the guild's grade asked, 0 (or absent) read as grade 1. A grade that the table lacks is
/// logged and shown without its title, so the rest of the row, tab or card is still drawn.
std::string GradeText(int32_t grade);
/// The guild is the row's data; the actions are the list's own.
void FillSummary(const Weak<SceneObject>& item, const Ref<PackGang::GangSimpleData>& gang);

}  // namespace GangListRow

}  // namespace dravik
