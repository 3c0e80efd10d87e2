/*
 * Narrows a table's lines to one area by compacting them in place, leaving the lines above the
 * data alone. The area is computed at the first request and cached under a mutex, since table
 * builds on several threads ask for it.
 */
#include "data/db/area_filter.h"

#include "core/config/builder_config.h"

namespace dravik::DB {
namespace {

std::mutex g_filter_area_mutex;
std::string g_filter_area;

}  // namespace

const std::string& FilterArea() {
  const std::lock_guard lock(g_filter_area_mutex);
  // Empty means not yet fixed, so an empty area_id is read again on the next call.
  if (g_filter_area.empty()) g_filter_area = BuilderConfig::ly_name == "world2_gg" ? "glb" : BuilderConfig::area_id;
  return g_filter_area;
}

void ForgetFilterArea() {
  const std::lock_guard lock(g_filter_area_mutex);
  g_filter_area.clear();
}

bool IsMatchAreaId(std::string_view line, std::string_view area_id) {
  const size_t comma = line.find(',');
  if (comma == line.npos) return true;
  const std::string_view areas = CSV::KeyCell(line.substr(comma + 1));
  // The substring test cheaply rejects most lines; the split then demands a whole piece: "2"
  // occurs in "1|12" but matches neither piece.
  return areas.empty() || (Contains(areas, area_id) && Split(areas, '|').Contains(std::string(area_id)));
}

void FilterAreaId(CSV::Lines& lines, std::string_view area_id) {
  if (lines.size() <= CSV::kFirstDataLine || !Contains(lines[CSV::TITLE_LINE_IDX], "world_area_id")) return;
  int kept = CSV::kFirstDataLine;
  for (int i = kept; i < lines.size(); ++i) {
    // kept never passes i, so no unread line is overwritten.
    if (IsMatchAreaId(lines[i], area_id)) lines[kept++] = lines[i];
  }
  lines.resize(kept);
}

void DumpCsv(std::string& text, std::string_view title, const CSV::Lines& lines, bool output) {
  text += Format("DumpCsv, title:{0}, count:{1}\n", title, lines.size());
  for (const std::string_view line : lines) text += Format("  {0}\n", line);
  if (output) HostLog::Error(text);
}

}  // namespace dravik::DB
