// The store's side of a payment: "/sdk_pay.php" takes the desktop SDK's order {order, amount, history_id} and
// settles it, once per history id, on the connected player whom the order's tag names. Bag, money and roster go
// first, then the state of what was bought, then the product's count, the first charge and the achievements.

#include "sandbox/server/payments.h"

#include "data/defs/shop_defs.h"
#include "data/entity/hero.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/shop.h"
#include "features/hero/hero_messages.h"
#include "net/records/character.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/store.h"
#include "sandbox/server/game/game_server.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/heroes/roster.h"
#include "sandbox/server/tasks.h"

namespace dravik::sandbox {
namespace {

using namespace VoucherMallDefs;

using Tag = std::map<std::string, std::string, std::less<>>;

/// "sort_id:0|param:3|unique_key:k|param2:" by name; each part is split at its first ":".
Tag ReadTag(std::string_view tag) {
  // The values are views of nothing: each part is stored as its own text. A name that occurs twice
  // keeps its last value, and "param2:" is stored with an empty text, so it counts as present.
  Tag parts;
  for (const std::string& part : Split(tag, '|')) {
    const size_t colon = part.find(':');
    if (colon == std::string::npos) throw FormatError(Format("The order's part {0} has no name", part));
    parts[part.substr(0, colon)] = part.substr(colon + 1);
  }
  return parts;
}

// Gives a reference into `parts`, so the map has to outlive what the caller does with it.
const std::string& TextIn(const Tag& parts, std::string_view name) {
  const auto found = parts.find(name);
  if (found == parts.end()) throw FormatError(Format("The order has no {0}", name));
  return found->second;
}

int32_t NumberIn(const Tag& parts, std::string_view name) { return Parse<int32_t>(TextIn(parts, name)); }

// Check tests the result for null, since an order may name an id that the table does not have.
Ref<entity::VoucherMallBase> ProductRow(int32_t id) {
  return FindSampleRow<entity::VoucherMallBase>("VoucherMallBase", [&](const auto& row) { return row->id == id; });
}

Ref<entity::GiftBase> GiftRow(int32_t id) {
  return FindSampleRow<entity::GiftBase>("GiftBase", [&](const auto& row) { return row->id == id; });
}

// The date as one number, so 7 March 2024 is (2024 * 100 + 3) * 100 + 7 = 20240307. It is counted
// from the Unix epoch by the server's clock, without a time zone.
int32_t Today() {
  const DateTime now = DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(ServerTimeMs()));
  return (now.Year() * 100 + now.Month()) * 100 + now.Day();
}

// Takes and gives year * 100 + month: 202403 becomes 202404, and 202412 becomes 202501.
int32_t MonthAfter(int32_t year_month) {
  return year_month % 100 == 12 ? (year_month / 100 + 1) * 100 + 1 : year_month + 1;
}

/// One order on one player.
class Settlement {
 public:
  // Reading `sort_id` and `param` here already throws for an order without them, before anything
  // is credited.
  Settlement(Session& session, const Tag& tag)
      : _session(session),
        _store(StoreOf(session)),
        _account(AccountOf(session)),
        _change(session, _account),
        _tag(tag),
        _sort(NumberIn(tag, "sort_id")),
        _param(TextIn(tag, "param")) {}

  /// Throws, having changed nothing, for an order that names nothing sold.
  void Check() {
    switch (_sort) {
      case VOUCHER_MALL_SORT_GIFT:
      case VOUCHER_MALL_SORT_DIY_S_HERO: {
        // For these two sorts `param` is the gift's id, and the product is reached through the
        // gift's row; for most others it is the product's own id.
        _gift = GiftRow(NumberIn(_tag, "param"));
        if (!_gift) throw FormatError(Format("No gift pack {0}", _param));
        if (_gift->only_monthcard_plus == 1 && !HoldsPlusCard(_store)) {
          throw FormatError(Format("The gift pack {0} is for holders of the plus month card", _param));
        }
        _product = ProductRow(_gift->voucher_mall_id);
        // A hero id below 1 has to stop here, since BuyGift would take it for a gift without a
        // hero and hand out the items alone.
        if (_sort == VOUCHER_MALL_SORT_DIY_S_HERO && NumberIn(_tag, "param2") < 1) {
          throw FormatError("The hero offer names no hero");
        }
        break;
      }
      case VOUCHER_MALL_SORT_DIY_GIFT:
        // Found by its sort, because `param` holds the list of chosen items here and no product
        // id.
        _product = FindSampleRow<entity::VoucherMallBase>(
            "VoucherMallBase", [](const auto& row) { return row->sort_id == VOUCHER_MALL_SORT_DIY_GIFT; });
        if (!_store.diy_gift) throw FormatError("No DIY offer is waiting");
        break;
      case VOUCHER_MALL_SORT_FUND:
        _product = ProductRow(NumberIn(_tag, "param"));
        // `param2` is the fund's sort; BuyFund then works with the id of the row found.
        _fund = FindSampleRow<entity::FundBase>(
            "FundBase", [&](const auto& row) { return row->sort_id == NumberIn(_tag, "param2"); });
        if (!_fund) throw FormatError(Format("No fund of sort {0}", _tag.at("param2")));
        break;
      // A sort without a case of its own passes too, if the product's row carries that same sort.
      default: _product = ProductRow(NumberIn(_tag, "param"));
    }
    // An order must not pair one product's id with another sort's benefits, such as a gold product
    // with a month card. The three exempt sorts found their product through the gift's row or by
    // the sort itself.
    if (!_product || (_sort != VOUCHER_MALL_SORT_GIFT && _sort != VOUCHER_MALL_SORT_DIY_S_HERO &&
                      _sort != VOUCHER_MALL_SORT_DIY_GIFT && _product->sort_id != _sort)) {
      throw FormatError(Format("No product of sort {0} for {1}", _sort, _param));
    }
  }

  // Needs the rows that Check has found. Each branch sends `_change` once, also when nothing was
  // added to it, and before its own state messages.
  void Settle() {
    switch (_sort) {
      case VOUCHER_MALL_SORT_NORMAL: BuyGold(); break;
      case VOUCHER_MALL_SORT_MONTH_CARD_NORMAL: BuyCard(*_store.normal_card); break;
      case VOUCHER_MALL_SORT_MONTH_CARD_PLUS: BuyCard(*_store.plus_card); break;
      case VOUCHER_MALL_SORT_GIFT:
      case VOUCHER_MALL_SORT_DIY_S_HERO: BuyGift(); break;
      case VOUCHER_MALL_SORT_DIY_GIFT: BuyDiyGift(); break;
      case VOUCHER_MALL_SORT_FUND: BuyFund(); break;
      case VOUCHER_MALL_SORT_LANTU:
        _change.Send();
        SettleSeasonPass(_session);
        break;
      default: _change.Send();
    }
    // Raised only after the switch, because BuyGold knows a first purchase by a count that is
    // still 0.
    const int32_t count = ++_store.products->GetOrAdd(_product->id);
    _session.Send(Make<PackVoucherMall::M2C_VOUCHER_MALL_UPDATE>([&](auto& r) {
      r.data = Array{Make<PackVoucherMall::VoucherMallInfo>([&](auto& info) {
        info.id = _product->id;
        info.total_buy_cnt = count;
      })};
    }));
    // Counts payments of every sort together. Only the step from 0 to 1 opens the first-charge
    // reward, so a later payment leaves its status as it is.
    if ((_store.charges += 1) == 1) {
      _store.first_voucher_status = VOUCHER_FIRST_STATUS_CAN_AWARD;
      _session.Send(FirstChargeOf(_store));
    }
    AdvanceAchievement(_session, _store);
  }

 private:
  void BuyGold() {
    const bool first = _store.products->Get(_product->id) == 0;
    // With 300 gold, a first bonus of 300 and a later one of 30, the first purchase gives 600 and
    // the next 330. The sum is made in 64 bits.
    _change.AddMoney("gold", int64_t{_product->get_gold} + (first ? _product->reward_gold : _product->reward_gold_two));
    _change.Send();
  }

  void BuyCard(PackMonthCard::month_card_info& card) {
    _change.Send();
    const int32_t month = ThisMonth();
    // In 202411 a card that ended in 202409 starts again at 202411, while one that runs to 202411
    // is extended to 202412, and by another purchase to 202501.
    card.expire_year_month = card.expire_year_month >= month ? MonthAfter(card.expire_year_month) : month;
    Array<int32_t> dates = card.arr_buy_date ? *card.arr_buy_date : Array<int32_t>();
    dates.push_back(Today());
    card.arr_buy_date = dates;
    // Set and not added to, so two purchases before a claim still leave one reward.
    card.can_get_reward_num = 1;
    _session.Send(MonthCardsOf(_store));
  }

  void BuyGift() {
    _change.AddItems(_gift->get_equips);
    // A plain gift does not read `param2`, which may then be empty or absent.
    const int32_t hero_id = _sort == VOUCHER_MALL_SORT_DIY_S_HERO ? NumberIn(_tag, "param2") : 0;
    Array<Ref<PackHero::HeroDetail>> joined;
    if (hero_id > 0) GiveHero(_account, _change, hero_id, joined);
    _change.Send();
    SendJoined(_session, joined);
    if (hero_id > 0) SendHeadsOf(_session, {hero_id});
    // Both counts rise before the gift info is answered, so that an answer drawn from them
    // includes this purchase.
    ++_store.gifts_bought->GetOrAdd(_gift->id);
    ++_store.gifts_total->GetOrAdd(_gift->id);
    AnswerAsAsked<PackGift::C2M_GIFT_GET_INFO>(_session);
  }

  /// "gift,item,n,item,n…": the chosen items and their counts.
  void BuyDiyGift() {
    // "7,101,2,102,5" skips the gift 7, then adds 2 of item 101 and 5 of item 102.
    const Array<std::string> parts = Split(_param, ',');
    for (int i = 1; i + 1 < parts.size(); i += 2) {
      _change.AddItem(Parse<int32_t>(parts[i]), Parse<int64_t>(parts[i + 1]));
    }
    _change.Send();
    // With the offer gone, Check refuses another DIY order until a new offer waits.
    _store.diy_gift = nullptr;
    _session.Send(New<PackDiyGift::M2C_DIY_GIFT_INFO>());
  }

  void BuyFund() {
    _change.Send();
    // A fund has one entry however often it is bought; the first purchase adds it, and the flag
    // below is set on either.
    Ref<PackFund::FundList> fund = _store.funds->Find([&](const auto& f) { return f->fund_id == _fund->id; });
    if (!fund) {
      fund = Make<PackFund::FundList>([&](auto& r) { r.fund_id = _fund->id; });
      _store.funds->push_back(fund);
    }
    fund->is_buy = 1;
    _session.Send(Make<PackFund::M2C_FUND_AWARD_SHOW>([&](auto& r) { r.fund_id = _fund->id; }));
    AnswerAsAsked<PackFund::C2M_GET_FUND_INFO>(_session);
  }

  Session& _session;
  Store& _store;
  Account& _account;
  AccountChange _change;
  // Borrowed from SettleOrder, whose map outlives the settlement.
  const Tag& _tag;
  const int32_t _sort;
  const std::string _param;
  // Check fills in the product for every order that it passes, the gift and the fund only for
  // their sorts.
  Ref<entity::VoucherMallBase> _product;
  Ref<entity::GiftBase> _gift;
  Ref<entity::FundBase> _fund;
};

/// "ok", or what was wrong; an order that fails settles nothing.
std::string SettleOrder(GameServer& game, const StringDict& form) {
  const std::string history_id = form.Get("history_id");
  if (history_id.empty()) return "error: no history id";
  const auto tag = ReadTag(form.Get("order"));
  const auto key = tag.find("unique_key");
  if (key == tag.end() || key->second.empty()) return "error: the order names no player";
  std::string answer = "error: the player is not connected";
  bool found = false;
  game.ForEachSession([&](Session& session) {
    const Ref<PackCharacter::Character>& character = AccountOf(session).character;
    // The walk goes on over the other sessions after a match, so `found` makes them return at
    // once. A session may have no character yet.
    if (found || !character || character->unique_key != key->second) return;
    found = true;
    Store& store = StoreOf(session);
    if (store.settled->Contains(history_id)) {
      answer = "error: already settled";
      return;
    }
    Settlement settlement(session, tag);
    settlement.Check();
    // Recorded between the check and the crediting: an order that Check refuses leaves its id free
    // for another try, and a repeat of one that passed is turned away above.
    store.settled->push_back(history_id);
    settlement.Settle();
    answer = "ok";
  });
  return answer;
}

}  // namespace

void ServePayments(ContentServer& web, GameServer& game) {
  web.AddEndpoint("/sdk_pay.php", [&game](const ContentServer::Request& request) {
    try {
      return SettleOrder(game, request.params);
    } catch (const Error& error) {
      return Format("error: {0}", error.what());
    }
  });
}

}  // namespace dravik::sandbox
