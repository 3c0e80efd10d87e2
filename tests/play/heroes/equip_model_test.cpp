// The cache of the player's pieces against the sandbox: what it asks the server for and when, the answers filled into
// the records that callers already hold, the prices, the expiry, the restart, and the fragment's tip.

#include "features/equip/equip_model.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/bag/package_control.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_messages.h"
#include "features/equip/equip_tip_panel.h"
#include "features/equip/item_get_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/ch_equip.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/account.h"
#include "tests/play/play.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackChEquip;

constexpr int32_t kSword = 22010101;     ///< A piece.
constexpr int32_t kFragment = 23010101;  ///< Ten of them make a sword.
constexpr int32_t kUnknown = 9001;       ///< An instance the cache has not met.

class EquipModelPlay : public PlayTest {
 public:
  EquipModelPlay() {
    sandbox.game.RecordRequests();
    EnterGame();
    WaitUntil("the bag", [] { return PluginMM::package->model->HasBag(); });
    RunFor(0.5);
    asked_at_start = Asked().size();
    model()->OnEquipUpdate.AddLisenter(counter, [this] { ++updates; });
  }

  static const Ref<EquipModel>& model() { return PluginMM::equip->model; }

  /// The instance ids of every piece asked for since the start, request by request.
  Array<Array<int32_t>> Asked() const {
    RunFor(0.3);
    Array<Array<int32_t>> asked;
    for (const auto& request : sandbox.game.Requests<C2M_CH_EQUIP_GET>())
      asked.push_back(request->arr_ch_equip_id.Copy());
    return asked;
  }
  Array<Array<int32_t>> AskedSince() const {
    const Array<Array<int32_t>> all = Asked();
    Array<Array<int32_t>> asked;
    for (size_t i = asked_at_start; i < all.size(); ++i) asked.push_back(all[i]);
    return asked;
  }

  template <class Reply>
  static void Push(const Ref<Reply>& reply) {
    OpcodeMap::DispatchProbuf(ToInt(Reply::kOpcode), reply);
  }
  static Ref<ChEquip> Details(int32_t id, Optional<int32_t> level, bool with_sets) {
    return Make<ChEquip>([&](auto& p) {
      p.id = id;
      p.equip_id = kSword;
      p.level = level;
      p.fight_capacity = 77;
      if (with_sets) p.addi_attrib = Array{Make<Effects>([](auto& e) { e.attack = 12; })};
    });
  }

  size_t asked_at_start = 0;
  Ref<Object> counter = New<Object>();
  int updates = 0;
};

// A piece the cache lacks is asked for once, and its bare record is the one the answer fills: a holder of it sees
// the details. Below id 1, and for a fragment, a fresh record every time, nothing asked and nothing kept.
TEST_F(EquipModelPlay, APieceIsAskedForOnceAndItsAnswerFillsTheRecordHeld) {
  const auto sword = DB::EquipBaseDic[kSword];
  const auto fragment = DB::EquipBaseDic[kFragment];
  for (const int32_t id : {0, -5}) {
    const auto first = model()->GetEquip(id, sword);
    EXPECT_NE(first, model()->GetEquip(id, sword)) << id;
    EXPECT_EQ(first->equip_id, kSword) << id;
    EXPECT_FALSE(model()->EquipDic.contains(id)) << id;
  }
  EXPECT_NE(model()->GetEquip(kUnknown + 1, fragment), model()->GetEquip(kUnknown + 1, fragment));
  EXPECT_FALSE(model()->EquipDic.contains(kUnknown + 1));
  EXPECT_TRUE(AskedSince().empty());

  const auto held = model()->GetEquip(kUnknown, sword);
  EXPECT_EQ(model()->GetEquip(kUnknown, kSword), held);
  EXPECT_EQ(AskedSince(), (Array<Array<int32_t>>{{kUnknown}}));
  model()->GetEquip(kUnknown, sword, true);
  EXPECT_EQ(AskedSince().size(), 2) << "asked again when forced";

  // The sandbox has answered both requests by now: the counts go from here.
  updates = 0;
  Push(Make<M2C_CH_EQUIP_GET>([&](auto& r) { r.arr_ch_equip = Array{Details(kUnknown, 3, true)}; }));
  EXPECT_EQ(held->level, 3);
  EXPECT_EQ(held->fight_capacity, 77);
  ASSERT_EQ(held->addi_attrib.size(), 1);
  EXPECT_EQ(held->addi_attrib[0]->attack, 12);
  EXPECT_EQ(updates, 1);

  // A change without a level keeps the level; without its sets it has none.
  Push(Make<M2C_CH_EQUIP_UPDATE>([&](auto& r) { r.ch_equip = Details(kUnknown, {}, false); }));
  EXPECT_EQ(held->level, 3);
  EXPECT_TRUE(held->addi_attrib.empty());
  EXPECT_EQ(updates, 2);

  // A restart, of any kind, forgets the pieces: the next look-up asks again.
  model()->OnRestart();
  EXPECT_FALSE(model()->EquipDic.contains(kUnknown));
  EXPECT_NE(model()->GetEquip(kUnknown, sword), held);
  EXPECT_EQ(AskedSince().size(), 3);
}

// A price entry may name an item and a function at once; what was never priced costs 99999 or the caller's default,
// and the prices outlast a restart. A piece expires at its second, never without one, and an unknown one never.
TEST_F(EquipModelPlay, PricesKeepTheirLastValueAndAPieceExpiresAtItsSecond) {
  Push(Make<M2C_CH_EQUIP_GET_LANGUAGE_PRICE>([](auto& r) {
    r.arr_equip_price = Array{Make<PackLanguagePrice::LanguagePrice>([](auto& p) {
      p.price_key = 21010105;
      p.price_key_str = std::string("gang_create");
      p.price_value = 250;
    })};
  }));
  model()->OnRestart();
  EXPECT_EQ(model()->GetEquipPrice(21010105), 250);
  EXPECT_EQ(model()->GetEquipPrice("gang_create", 99999), 250);
  EXPECT_EQ(model()->GetEquipPrice(21010106), 99999);
  EXPECT_EQ(model()->GetEquipPrice("never_priced", 40), 40);

  const int32_t now = TimeUtils::GetServerTimeSec();
  const auto piece = model()->GetEquip(kUnknown, kSword);
  for (const auto& [expire, expired] : {std::pair{0, false}, {now + 60, false}, {now, true}, {now - 1, true}}) {
    piece->use_expire = expire;
    EXPECT_EQ(model()->isExpire(kUnknown), expired) << expire - now;
  }
  EXPECT_FALSE(model()->isExpire(kUnknown + 7));
}

// Short of the fragments a piece needs, the fragment's tip is the item's sources; with enough, the tip offers the
// piece, stays open after its button and asks for the piece to be made.
TEST_F(EquipModelPlay, AFragmentShortOfItsPieceShowsItsSourcesAndEnoughOfferToMakeIt) {
  const auto fragment = DB::EquipBaseDic[kFragment];
  const auto stack = [&](int64_t count) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::Account& account = sandbox::AccountOf(session);
      sandbox::AccountChange change(session, account);
      change.TakeItem(kFragment, CountOf(account, kFragment));
      change.AddItem(kFragment, count);
      change.Send();
    });
    WaitUntil("the fragments", [&] { return PluginMM::package->model->GetEquipNumberByID(kFragment) == count; });
    return PluginMM::package->model->GetItemByEquipid(kFragment);
  };
  PluginMM::equip->ShowEquipChipTip(stack(9), fragment);
  const auto sources = WaitForPanel<ItemGetPanel>();
  EXPECT_EQ(sources->need_item(), kFragment);
  EXPECT_FALSE(FindOne<EquipTipPanel>() && FindOne<EquipTipPanel>()->IsShow());
  sources->Hide();

  PluginMM::equip->ShowEquipChipTip(stack(10), fragment);
  const auto tip = WaitForPanel<EquipTipPanel>();
  WaitUntil("the tip", [&] { return tip->Visible(); });
  EXPECT_EQ(mygui_ext::GetText(tip->FindChild("btn1/Text")), Lang::GetString("equip_tip9"));
  RunFor(0.5);
  Tap("btn1");
  RunFor(0.5);
  EXPECT_TRUE(tip->IsShow());
  const auto mixes = sandbox.game.Requests<C2M_CH_EQUIP_CHIP_MIXTRUE>();
  ASSERT_EQ(mixes.size(), 1);
  EXPECT_EQ(mixes[0]->equip_id, kFragment);
  EXPECT_TRUE(mixes[0]->is_mixture_all);
}

}  // namespace
}  // namespace dravik
