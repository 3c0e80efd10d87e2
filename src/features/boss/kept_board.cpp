/*
 * Stores a board's places as a JSON list of pairs and reads them back. Standard exceptions from
 * file access, parsing or a malformed entry end in the log, and the caller goes on with whatever
 * places were read up to then.
 */
#include "features/boss/kept_board.h"

#include "core/log/log.h"
#include "platform/json/json.h"

namespace dravik::KeptBoard {

void WritePlaces(const Files::Path& path, const Array<Place>& places) {
  Array<Value> entries;
  entries.reserve(places.size());
  for (const Place& place : places) entries.push_back(Value::ListOf({place.rank_id, place.unique_key}));
  try {
    Files::Write(path, Json::Write(Value(ValueList(std::move(entries)))));
  } catch (const std::exception& e) {
    Log::LogError("SaveOldTopList {0} faile : {1}", path.string(), e.what());
  }
}

Array<Place> ReadPlaces(std::string_view text) {
  Array<Place> places;
  try {
    const Value entries = Json::Read(text);
    if (!entries.IsList()) throw FormatError("not a list");
    for (const Value& entry : *entries.AsList()) {
      if (!entry.IsList()) throw FormatError("an entry that is not a list");
      // A failure leaves the loop but keeps what was pushed: with a bad third entry, the first two
      // places are returned.
      places.push_back({Parse<int32_t>(entry[0].ToString()), entry[1].ToString()});
    }
  } catch (const std::exception& e) {
    Log::LogError("GetOldTopList fail error {0}", e.what());
  }
  return places;
}

std::optional<Array<Place>> LoadPlaces(const Files::Path& path) {
  // Nullopt means no file was found; a file that fails to read gives an empty list instead, so a
  // caller can tell the two apart.
  if (!Files::Exists(path)) return std::nullopt;
  std::string text;
  try {
    text = Files::ReadText(path);
  } catch (const std::exception& e) {
    Log::LogError("GetOldTopList fail error {0}", e.what());
    return Array<Place>();
  }
  return ReadPlaces(text);
}

}  // namespace dravik::KeptBoard
