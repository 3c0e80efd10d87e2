/*
 * Checks how EditorLog prefixes, indents and takes back text, and how Dumper walks linked records
 * into the log that EditorLog::Create returns.
 */
#include "core/log/editor_log.h"

#include "tests/support/test.h"

namespace dravik {
namespace {

struct Node : Record, IDumpable {
  RECORD(Node);
  MEMBER(std::string, name);
  MEMBER(Ref<Node>, part);
  MEMBER(Weak<Node>, owner);

  void Dump(EditorLog& log) override { log.Append(name); }
};

TEST(EditorLog, PrefixesAndIndentsLines) {
  EditorLog log("n", false);
  log.Append("a\n");
  log.Enter(2);
  log.Append("b");
  const int position = log.SavePos();
  log.Append("taken back");
  log.RestorePos(position);
  // The insert lands behind the opening prefix, ahead of the a.
  log.InsertFormat("{0}\n", 1);
  EXPECT_EQ(log.Text(), "[n] 1\na\n[n]     b");
  log.auto_clear_len = 5;
  log.Append("c");
  EXPECT_EQ(log.Text(), "");
}

TEST(Dumper, VisitsEachObjectOnceUntilTheLogIsDisabled) {
  const auto root = New<Node>();
  root->name = "root";
  root->part = New<Node>();
  root->part->name = "part,";
  // This link closes a circle, yet root must be written just once.
  root->part->owner = root;
  Dumper::Dump(root);
  EXPECT_EQ(EditorLog::Create(true).Text(), "part,root");
  EditorLog::Create(false);
  Dumper::Dump(root);
  EXPECT_EQ(EditorLog::Create(true).Text(), "");
}

}  // namespace
}  // namespace dravik
