/*
 * Feeds any text to the CSV parsers, both as whole tables and as rows beneath a fixed header.
 */
#include "data/csv/csv_utils.h"
#include "data/db/db.h"
#include "data/entity/hero.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  HostLog::SetConsoleLevel(LogLevel::kException);
  SetExceptionHandler([](const std::exception&) {});
  const std::string_view text = AsText({data, size});
  CSV::PaseAll(text);
  DB::ParseAndInitCsvData("HeroBase", text);
  // The header is supplied here, so the input arrives as rows under known columns whatever its own
  // first line holds.
  DB::ParseAndInitCsvData("GiftBase", Format("-\nid,world_area_id,open_week_day,gift_type_info\n{0}", text));
  try {
    DB::ParseAndInitCsvData("MonsterBase", text);
    for (const int32_t id : DB::MonsterBaseMap.GetAllKeys()) DB::MonsterBaseMap[id];
  } catch (const Error&) {
  }
  try {
    CsvUtils::ParseAll<entity::HeroBase>(text);
  } catch (const Error&) {
  }
  return 0;
}
