/*
 * Follows CSV text from cutting lines into cells, through binding columns to record members, to
 * the keyed tables built on top. The direct path converts every row at once, while the cache keeps
 * the cells and converts a row when it is first asked for. Conversion goes through the static
 * `CSV::ChangeTypeHandler`, which has to be set before rows are deserialized. In each text the
 * first line is a filler, the second names the columns and the rows follow.
 */
#include "data/csv/csv.h"

#include "data/csv/csv_data_cache.h"
#include "data/csv/db_manager.h"
#include "tests/support/test.h"
#include "util/convert/convert_utils.h"

namespace dravik {
namespace {

struct Sample : Record {
  RECORD(Sample);
  MEMBER(int32_t, id);
  MEMBER(int32_t, hp, 7);
  MEMBER(bool, flag);
  MEMBER(std::string, name);
  MEMBER(Array<int32_t>, ids);
  MEMBER(ValueList, list);
  MEMBER(ValueTable, table);
};

Array<Ref<Sample>> Load(std::string_view text) {
  CSV::ChangeTypeHandler = ConvertUtils::ChangeType4Csv;
  return CSV::Deserialize<Sample>(CSV::ParseFile(text));
}

TEST(Csv, CutsLinesIntoCells) {
  // A quote opens a quoted part just at the start of a cell, so a leading space turns it into
  // plain text and the comma behind it cuts. An unclosed quote runs to the end of the line, and an
  // unknown escape such as \q keeps its backslash.
  const std::pair<std::string_view, CSV::Cells> cases[] = {
      {"", {}},
      {R"("")", {}},
      {",", {"", ""}},
      {R"(a,"")", {"a", ""}},
      {R"("x,""y""",z)", {R"(x,"y")", "z"}},
      {R"( "x,y")", {R"( "x)", R"(y")"}},
      {R"("a"b"c,d)", {R"(ab"c)", "d"}},
      {R"(a\t\q\,"\n"\)", {"a\t\\q\\", "\n\\"}},
      {R"("open,end)", {"open,end"}},
  };
  for (const auto& [line, cells] : cases) EXPECT_EQ(CSV::ParseLine(line), cells) << line;
  // Empty lines are dropped here, but a line holding a single space stays.
  EXPECT_EQ(CSV::ParseFile("a\r\n\n \rb\n"), (CSV::Lines{"a", " ", "b"}));
}

TEST(Csv, WholeTextsLetQuotedCellsSpanLines) {
  EXPECT_EQ(CSV::PaseAll("\"a\nb\",c\r\nd"), (Array<CSV::Cells>{{"a\nb", "c"}, {"d"}}));
  CSV::ChangeTypeHandler = ConvertUtils::ChangeType4Csv;
  EXPECT_EQ(CSV::Deserialize<Sample>("-\nid\n1\n\n2\n").size(), 2);
  // With \r\n endings the blank line counts as a row, giving 3 rows where the \n text above gives
  // 2.
  EXPECT_EQ(CSV::Deserialize<Sample>("-\r\nid\r\n1\r\n\r\n2\r\n").size(), 3);
  EXPECT_TRUE(CSV::Deserialize<Sample>("-\nid\n").empty());
}

TEST(Csv, BindsColumnsByNameWithoutTheirRemarks) {
  Array<std::string> warnings;
  const int hook = HostLog::AddHook([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::kWarning) warnings.emplace_back(text);
  });
  // The first row has a cell more than the header, which is ignored. The second ends before `hp`,
  // so that member keeps its default of 7.
  const auto rows = Load("-\nlost,id__编号__b,name__x y,hp\n0,1,text,2,extra\n0,3\n");
  // The hook writes to the local `warnings` by reference, so it must be gone before the test
  // returns.
  HostLog::RemoveHook(hook);
  EXPECT_THAT(warnings, testing::ElementsAre(testing::EndsWith("Warning: type Sample lost field \"lost\""),
                                             testing::EndsWith("Warning: type Sample lost field \"name__x y\"")));
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(std::tuple(rows[0]->id, rows[0]->name, rows[0]->hp), std::tuple(1, "", 2));
  EXPECT_EQ(rows[1]->hp, 7);
  // `ParseAll` cuts the remark off "name__x y" and binds the column, whereas the path through
  // `Load` reports it as lost.
  EXPECT_EQ(CsvUtils::ParseAll<Sample>("-\nname__x y\ntext")[0]->name, "text");
}

TEST(Csv, ConvertsCollections) {
  const auto rows = Load("-\nids,list,table\n\"{1,2}\",\"{{5,1}}\",{a=2}\n,,\n3,{a=1},{}\n");
  EXPECT_EQ(rows[0]->ids, (Array{1, 2}));
  EXPECT_EQ(rows[0]->list[0][1], Value(1));
  EXPECT_EQ(rows[0]->table["a"], Value(2));
  // Empty cells give empty collections, not null ones. In the last row each cell holds the other
  // kind, a table for `list` and a list for `table`, and both members end up null.
  EXPECT_TRUE(rows[1]->list && rows[1]->table);
  EXPECT_FALSE(rows[2]->list || rows[2]->table);
}

TEST(Csv, ABadCellKeepsItsDefaultAndSparesTheRestOfItsColumn) {
  const ExpectedErrors errors;
  const auto rows = Load("-\nhp,flag,ids\nx,1,\"1,,2\"\n3,True,4\n");
  EXPECT_EQ(std::tuple(rows[0]->hp, rows[0]->flag, rows[0]->ids.size()), std::tuple(7, false, 0));
  EXPECT_EQ(std::tuple(rows[1]->hp, rows[1]->flag, rows[1]->ids.size()), std::tuple(3, true, 1));
  EXPECT_TRUE(errors.Has("CSV.ParseObj error! obj_type:Sample, field:hp"));
}

TEST(Csv, EncodedCellsReadBack) {
  for (const std::string text : {"a,b", "say \"hi\"", "two\nlines\t"}) {
    EXPECT_EQ(CSV::ParseLine(CsvUtils::EncodeField(text)), CSV::Cells{text});
  }
}

TEST(CsvDataCache, BuildsARowOnlyWhenItIsAskedFor) {
  CsvDataCache<int32_t, Sample> cache;
  EXPECT_FALSE(cache.HasKey(2));
  LiveObjects::StartCounting();
  // The key " 1 " is trimmed, the row without a key and the row with a lone cell are skipped, and
  // the second row for key 2 replaces the first without moving the key.
  cache.Parse(CSV::ParseFile("-\nid,hp\n2,1\n 1 ,bad\n,5\n9\n2,3\n"));
  // No record exists yet, so the unreadable `hp` of key 1 goes unnoticed until that row is built
  // below.
  EXPECT_THAT(LiveObjects::CountByClass(), testing::IsEmpty());
  EXPECT_EQ(cache.GetAllKeys(), (Array{2, 1}));
  EXPECT_TRUE(cache.HasKey(1) && !cache.HasKey(9));

  const Ref<Sample> row = cache[2];
  EXPECT_EQ(row->hp, 3);
  EXPECT_EQ(cache[2], row);
  cache.ClearData();
  // `row` still holds the old object, so the rebuilt one cannot be the same.
  EXPECT_NE(cache[2], row);

  EXPECT_EQ(cache.Find(2), cache[2]);
  EXPECT_FALSE(cache.Find(9));

  // A quoted key makes `Parse` throw, and the rows from the earlier call can still be read
  // afterwards.
  EXPECT_THROW(cache.Parse(CSV::ParseFile("-\nid,hp\n\"4\",1\n")), FormatError);
  const ExpectedErrors errors;
  EXPECT_EQ(cache[1]->hp, 7);
  EXPECT_FALSE(cache[9]);
  EXPECT_TRUE(errors.Has("Key not exist, key:9, type:Sample"));
}

TEST(CsvTable, CountsWhatItBuildsAndKeepsRowsAddedByHand) {
  const auto table = New<CsvTable<int32_t, Sample>>();
  const CsvDatabase database{"Samples", {{"first", table}}};
  DBManager::ParseAndInitCsv(database, "first", "-\nid,hp\n1,10\n2,20\n3,30\n");
  EXPECT_EQ(table->Find([](const auto& row) { return row->hp == 20; })->id, 2);
  // The search builds rows in order and stops at its match: rows 1 and 2 are built, row 3 is not.
  EXPECT_EQ(table->CacheCount(), 2);

  const auto added = New<Sample>();
  table->Add(4, added);
  DBManager::ClearCache();
  EXPECT_EQ((*table)[4], added);
  // The row added by hand survives the clearing but is not counted as cached, so `LoadAll` brings
  // the count to 3 and not 4.
  EXPECT_EQ(table->CacheCount(), 0);
  DBManager::LoadAll();
  EXPECT_EQ(table->CacheCount(), 3);
  DBManager::DestroyAll();
  EXPECT_EQ(table->TotalCount(), 0);

  const ExpectedErrors errors;
  DBManager::ParseAndInitCsv(database, "second", "");
  EXPECT_TRUE(errors.Has("ParseAndInitCsv, cant find type Samples.second"));
}

}  // namespace
}  // namespace dravik
