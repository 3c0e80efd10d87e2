#pragma once

#include "base/records/record_tables.h"
#include "features/main_city/main_city_messages.h"
#include "net/opcodes/town/college.h"

/// A course studied in the college.
namespace dravik::PackCollege {

struct C2M_COLLEGE_STUDY : IPBData {
  MESSAGE(C2M_COLLEGE_STUDY);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Required<int32_t>, hero_id);    ///< The hero's instance.
  FIELD(4, Required<int32_t>, course_id);  ///< A `CollegeCourse` row.
};

struct M2C_COLLEGE_STUDY : IPBData {
  MESSAGE(M2C_COLLEGE_STUDY);
  FIELD(1, Required<int32_t>, position_id);
  FIELD(2, Required<int32_t>, buildings_base_id);
  FIELD(3, Required<int32_t>, hero_id);
  FIELD(4, Required<int32_t>, course_id);
  FIELD(5, Required<int32_t>, get_exp);
  FIELD(6, Required<Ref<PackBuildings::BuildingsPositionDetail>>, data);  ///< The college after the study.
};

}  // namespace dravik::PackCollege

// The field tables of these records are built once, in college_messages.cpp.
// clang-format off
#define DRAVIK_COLLEGE_MESSAGES_RECORDS(R)  \
  R(dravik::PackCollege::C2M_COLLEGE_STUDY) \
  R(dravik::PackCollege::M2C_COLLEGE_STUDY)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_COLLEGE_MESSAGES_RECORDS);
