/*
 * Checks how the UI pool hands out sprites, animated faces, texts and fonts, and how the game's
 * pool beneath it keeps a loaded item for its users. The fixture joins the two pools, registers an
 * atlas and waits until a pack has loaded it. The tests then look things up by id and compare
 * results, and one counts the errors that bad ids report. Two tests also release their users
 * before clearing, because an item that still has a user survives the clearing.
 */
#include "ui/framework/ui_res_pool.h"

#include "platform/bundle/bundle_writer.h"
#include "platform/font/font.h"
#include "platform/host/clock.h"
#include "platform/render/textures/sprite.h"
#include "resource/loading/game_res_pool.h"
#include "tests/support/resources.h"
#include "ui/framework/ui_res_pack.h"

namespace dravik {
namespace {

class ResPool : public ResourceTest {
 protected:
  ResPool() { UIResPool::Init(GameResPool::instance); }

  static UIResPool& Pool() { return *UIResPool::instance; }
  static Ref<UIResPack> LoadAtlas(const std::string& name, const Array<std::string>& sprites) {
    AddAtlas(name, sprites);
    const auto pack = New<UIResPack>("test", LoadingSpeed::UI);
    pack->AddItem("sa_" + name + ".ab");
    EXPECT_TRUE(RunUntil([&] { return pack->IsDone(); }));
    return pack;
  }
};

TEST_F(ResPool, SpritesAreCutOnceAndGoWithTheirAtlas) {
  const auto pack = LoadAtlas("common", {"dot", "n_1", "n_%2b"});
  const Ref<Sprite> dot = Pool().SpriteFromId(nullptr, "common/dot");
  EXPECT_EQ(dot->rect, (Rect{1, 2, 5, 2}));
  EXPECT_EQ(Pool().LoadSprite("common/dot"), dot);
  EXPECT_FALSE(Pool().SpriteFromId(nullptr, "") || Pool().LoadSprite("dot") || Pool().HasSprite("common", "no"));

  const ExpectedErrors errors;
  // Each pair is an id and the number of errors it must add. Order matters: the first lookup of
  // common/no reports 3, its repeat only 1.
  for (const auto& [id, lines] :
       {std::pair("common", 1), {"common/dot/x", 1}, {"other/dot", 1}, {"common/no", 3}, {"common/no", 1}}) {
    const int before = errors.Count();
    EXPECT_FALSE(Pool().SpriteFromId(UIResPool::instance, id));
    EXPECT_EQ(errors.Count() - before, lines) << id;
  }
  EXPECT_TRUE(errors.Has("图集不存在!, id:other/dot, path:UIResPool"));
  // The plus sign is looked up in its escaped form, %2b. There is no sprite for 2, and it is left
  // out, so three characters give two sprites.
  const auto digits = Pool().GetSpriteList("n_{0}", "+21");
  ASSERT_EQ(digits.size(), 2);
  EXPECT_EQ(digits[0]->name, "n_%2b");

  pack->Release();
  GameResPool::ClearUnused();
  // By now the pack has let go and the game's pool is cleared. The sprite is retired even though
  // this test still holds a reference to it.
  Pool().ClearUnused();
  EXPECT_FALSE(Pool().GetAtlasInfo("common"));
  EXPECT_TRUE(dot->IsRetired());
}

TEST_F(ResPool, FacesPlayFiveFramesASecond) {
  const auto faces = LoadAtlas("chatface", {"chatface-012_02", "chatface-012_00", "chatface-012_01", "white"});
  const auto icons = LoadAtlas("common", {"icon-586"});
  // At five frames a second, 1.1 seconds is 5.5 frames. Frame 5 in a loop of three is 5 % 3 = 2,
  // hence _02, although the atlas lists the frames out of order.
  EXPECT_EQ(Pool().GetSprite(12, HostClock::Time() - 1.1F)->name, "chatface-012_02");
  EXPECT_EQ(Pool().GetSprite(586, 0)->name, "icon-586");
  EXPECT_FALSE(Pool().GetSprite(13, 0));
  EXPECT_EQ(Pool().GetCharNum(12), 2);
}

TEST_F(ResPool, LaterTextsOverrideAndUnknownFontsFallBack) {
  Pool().AddLang({{"yes", "Yes"}, {"no", "No"}});
  AddFile("lang/ui.txt", "yes=Sure\n");
  Pool().ParseLang(GameResPool::GetItem("ui.txt", "test", LoadingSpeed::UIFast));
  // The file replaces yes but leaves no as it was, and a key without a text comes back in braces.
  EXPECT_EQ(Pool().GetLang("yes") + Pool().GetLang("no") + Pool().GetLang("or"), "SureNo{or}");
  EXPECT_EQ(Pool().LangFromId(nullptr, "__clear"), "");
  EXPECT_EQ(Pool().GetFont("unknown"), Font::Default());
}

TEST_F(ResPool, TheGamesPoolSharesAnItemAndKeepsItWhileAnyUserHoldsIt) {
  AddFile("lang/ui.txt", "yes=Sure\n");
  const Ref<DownloadItem2> first = GameResPool::GetItem("ui.txt", "first", LoadingSpeed::UIFast);
  EXPECT_EQ(GameResPool::GetItem("ui.txt", "second", LoadingSpeed::UIFast), first);
  ASSERT_TRUE(RunUntil([&] { return first->IsDone(); }));
  first->Release("first");
  // The user "second" still holds the item, so clearing keeps it. The reference in this test does
  // not count as a user: once all three names are released, the next request gets a new item.
  GameResPool::ClearUnused();
  EXPECT_EQ(GameResPool::GetItem("ui.txt", "third", LoadingSpeed::UIFast), first);
  first->Release("second");
  first->Release("third");
  GameResPool::ClearUnused();
  const Ref<DownloadItem2> again = GameResPool::GetItem("ui.txt", "fourth", LoadingSpeed::UIFast);
  EXPECT_NE(again, first);
  again->Release("fourth");
}
}  // namespace
}  // namespace dravik
