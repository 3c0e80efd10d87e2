#pragma once

#include "base/records/record.h"

/// Builds the field tables of a header's records in one file, and not in each file that makes, sends or registers
/// one: after the records, outside their namespaces, the header lists them and names the list, and the file of the
/// records, beside the header, builds it. A record that no list names is built in each file that uses it.
///
///     #define DRAVIK_FIGHT_UNIT_RECORDS(R) \
///       R(dravik::PackFight::MatchUnit)   \
///       R(dravik::PackFight::FightUnit)
///     DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_FIGHT_UNIT_RECORDS);  // In fight_unit.h.
///     DRAVIK_BUILD_RECORD_TABLES(DRAVIK_FIGHT_UNIT_RECORDS);      // In fight_unit.cpp.
#define DRAVIK_RECORD_TABLES_ELSEWHERE(List) List(DRAVIK_RECORD_TABLE_ELSEWHERE) static_assert(true)
#define DRAVIK_BUILD_RECORD_TABLES(List) List(DRAVIK_BUILD_RECORD_TABLE) static_assert(true)
#define DRAVIK_RECORD_TABLE_ELSEWHERE(Name) \
  extern template const ::dravik::RecordType& ::dravik::RecordTypeOf<::Name>();
#define DRAVIK_BUILD_RECORD_TABLE(Name) template const ::dravik::RecordType& ::dravik::RecordTypeOf<::Name>();
