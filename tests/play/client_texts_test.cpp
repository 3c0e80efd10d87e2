// The texts that the client gives its own keys, beside the sample server's tables.

#include "resource/lang/client_texts.h"

#include "core/module/base_mm.h"
#include "resource/lang/localization_manager.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

using OwnTexts = PlayTest;

// The sample tables give each of the client's own keys the same English, so that the two cannot drift apart.
TEST_F(OwnTexts, AreTheSampleTablesTexts) {
  EnterGame();
  for (const ClientTexts::Row& row : ClientTexts::All()) {
    EXPECT_TRUE(BaseMM::localize->Contains(row.id)) << row.id;
    EXPECT_EQ(BaseMM::localize->GetString(row.id), row.text) << row.id;
  }
}

}  // namespace
}  // namespace dravik
