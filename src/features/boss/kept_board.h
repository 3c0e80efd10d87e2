#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/base.h"

namespace dravik {

/// A board's places as the player last left it, kept in the cache in a file of the board's own: a JSON list of
/// [rank, unique key]. The activity boss's and the activity stages' boards show each player's climb since then.
/// A board's rows are records with a `rank_id` and a `unique_key`; what is read back holds those two alone.
namespace KeptBoard {

struct Place {
  int32_t rank_id = 0;
  std::string unique_key;
};

/// Writes the places over the file; a failure is logged.
void WritePlaces(const Files::Path& path, const Array<Place>& places);
/// The places of a file's text, those before the first entry that does not read, which is logged.
Array<Place> ReadPlaces(std::string_view text);
/// The file's places as `ReadPlaces` reads them, none where it cannot be read, or nothing without a file.
std::optional<Array<Place>> LoadPlaces(const Files::Path& path);

template <class Row>
void Save(const Files::Path& path, const Array<Ref<Row>>& rows) {
  Array<Place> places;
  places.reserve(rows.size());
  for (const Ref<Row>& row : rows) places.push_back({*row->rank_id, *row->unique_key});
  WritePlaces(path, places);
}

template <class Row>
Array<Ref<Row>> RowsOf(const Array<Place>& places) {
  Array<Ref<Row>> rows;
  rows.reserve(places.size());
  for (const Place& place : places) {
    const auto row = New<Row>();
    row->rank_id = place.rank_id;
    row->unique_key = place.unique_key;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace KeptBoard

}  // namespace dravik
