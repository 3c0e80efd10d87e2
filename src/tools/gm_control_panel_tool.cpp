/*
 * Draws the console's tool page and carries out its buttons. Most buttons format a text command
 * and hand it to the console's model through `Send`; the others call a game module or name an SDK
 * method. Each text field stores its edited text back into the panel during the pass, and the
 * button after it in the row reads that same member. Work that needs a table lookup or several
 * steps sits in the methods after `DrawTool`, which check their input and return without sending
 * when it does not resolve.
 */
#include "battle/replay/fight_replay_control.h"
#include "core/app/app.h"
#include "core/config/builder_config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "data/db/tables/gift.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/shop.h"
#include "data/entity/character.h"
#include "data/entity/hero.h"
#include "data/entity/store/gift.h"
#include "data/entity/store/shop.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/main_ui_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/system_model.h"
#include "resource/managers/sound_manager.h"
#include "startup/sdk/default_sdk.h"
#include "startup/sdk/login_sdk_control.h"
#include "startup/sdk/sdk_control.h"
#include "tools/gm_control.h"
#include "tools/gm_control_panel.h"
#include "tools/gm_gui.h"
#include "ui/common/notice_control.h"
#include "util/convert/convert_utils.h"
#include "util/time/time_utils.h"

namespace dravik::gmt {
namespace {

using GMGui::Width;
using GuiLayout::Button;
using GuiLayout::Label;
using GuiLayout::TextField;

// Kept as text because it is only ever pasted into a command: "./ch_attrib gold 9000000".
constexpr std::string_view kLots = "9000000";
/// Heroes whose ids begin so are the players'; these three are not to be had.
constexpr std::string_view kPlayableHeroPrefix = "11";
constexpr std::array kUnobtainableHeroes{11226, 11227, 11228};
constexpr int32_t kRatingOccasion = 7;
// `PayGift` sends this pair as it stands, 10 and 100, the same ratio that `kMoneyScale` gives for
// typed amounts. `Charge` also passes the count as the last argument of both its SDK calls.
constexpr int kTestVoucherCount = 10;
constexpr int kTestVoucherPrice = 100;
/// A test charge's price, in the hundredths that "money" counts.
constexpr int kMoneyScale = 10;
constexpr int kShort = 100;
constexpr int kLabel = 150;
constexpr int kWide = 200;

// The page's common way out for "./" commands. It needs `PluginMM::gm` and its model to exist.
void Send(std::string_view command) { PluginMM::gm->model->SendGMCommand(command); }

// Draws the button and tells whether it was pressed; a width of 0 leaves the size to the layout.
// Callers must put it first in a condition, as in `Pressed("dopay") && !_gift_id.empty()`: with
// the operands swapped, the short circuit would skip the call and the button would not be drawn
// while the field is empty.
bool Pressed(std::string_view caption, int width = 0) {
  return width > 0 ? Button(caption, Width(width)) : Button(caption);
}

void SdkCall(std::string_view method) { App::sdk->Call(method); }

}  // namespace

// Drawing and handling are one walk down the page: an action runs in the middle of the pass, at
// the point where its button is drawn. An early return here would therefore cut off the rows below
// and leave a row open, so every row is closed with `EndRow` and the methods called do their own
// bailing out.
void GMControlPanel::DrawTool() {
  GMGui::BeginRow();
  if (Pressed("add_gold")) Send(Format("./ch_attrib gold {0}", kLots));
  if (Pressed("add_silver")) Send(Format("./ch_attrib silver {0}", kLots));
  if (Pressed("add_iron")) Send(Format("./ch_attrib iron {0}", kLots));
  if (Pressed("add_heros")) AddHeros();
  GMGui::EndRow();

  GMGui::BeginRow();
  if (Pressed("add_honor")) Send(Format("./ch_attrib honor {0}", kLots));
  if (Pressed("save_db")) Send("./ch_save");
  if (Pressed("clear_db")) Send("./role_reset");
  GMGui::EndRow();

  GMGui::BeginRow();
  if (Pressed("task_finish")) Send("./task_finish_all");
  if (Pressed("apprate")) PluginMM::system->CheckShowRatePanel(kRatingOccasion);
  if (Pressed("role_logout")) Send("./role_logout");
  GMGui::EndRow();

  GMGui::BeginRow();
  // Goes to `RunLocalGM` instead of `Send`, and so is written without the "./" prefix.
  if (Pressed("Tollgate_finish")) PluginMM::gm->RunLocalGM("tollgate_finish");
  Pressed("exchangeshop");
  if (Pressed("admobtest")) SdkCall("LauchAdmobTest");
  GMGui::EndRow();

  GMGui::BeginRow();
  Label("rolecreate_daynum:");
  // The field returns the text as edited in this pass. Assigning it back is what keeps the typing;
  // without it the field would show the old text again.
  _create_role_time = TextField(_create_role_time, Width(kLabel));
  if (Pressed("change")) ChangeCreatedTime();
  GMGui::EndRow();

  GMGui::BeginRow();
  Label("giftid:", Width(kLabel));
  _gift_id = TextField(_gift_id, Width(kLabel));
  if (Pressed("dopay") && !_gift_id.empty()) PayGift();
  Pressed("canbuy");
  GMGui::EndRow();

  GMGui::BeginRow();
  Label("itemid:");
  _item_id = TextField(_item_id, Width(kLabel));
  Label("money:");
  _money = TextField(_money, Width(kLabel));
  if (Pressed("dopay") && !_item_id.empty()) PayVoucher();
  GMGui::EndRow();

  GMGui::BeginRow();
  Label("fundid:");
  _fund_id = TextField(_fund_id, Width(kLabel));
  Label("money:");
  // An edit made in the item row is already stored when this field is drawn, so the two rows agree
  // within the same pass.
  _money = TextField(_money, Width(kLabel));
  if (Pressed("dopay") && !_fund_id.empty()) PayFund();
  GMGui::EndRow();

  GMGui::BeginRow();
  Label("area:", Width(kShort));
  _area_id = TextField(_area_id, Width(kLabel));
  if (Pressed("set")) SetArea();
  GMGui::EndRow();

  GMGui::BeginRow();
  Label("ads:", Width(kShort));
  _ads_config_id = TextField(_ads_config_id, Width(kLabel));
  Pressed("info");
  GMGui::EndRow();

  GMGui::BeginRow();
  Label("playEffect", Width(kWide));
  _effectid = TextField(_effectid, Width(kLabel));
  if (Pressed("one", kLabel) && !_effectid.empty()) PluginMM::mainUI->PlayEffect(ConvertUtils::ToInt(_effectid));
  if (Pressed("loop", kLabel) && !_effectid.empty()) PluginMM::mainUI->PlayEffectLoop(ConvertUtils::ToInt(_effectid));
  GMGui::EndRow();

  GMGui::BeginRow();
  Label("play_music", Width(kWide));
  _audioid = TextField(_audioid, Width(kLabel));
  if (Pressed("one", kLabel) && !_audioid.empty()) BaseMM::sound->PlayUISound(_audioid);
  // Needs no id: it sets the music's volume to 0 and stops the main city's sound, which is a
  // separate call.
  if (Pressed("stop_music", kLabel)) {
    BaseMM::sound->SetMusicSound(0);
    PluginMM::mainCity->StopMainCitySound();
  }
  GMGui::EndRow();

  GMGui::BeginRow();
  _replay_id = TextField(_replay_id, Width(kLabel));
  if (Pressed("replay", kLabel) && !_replay_id.empty()) PluginMM::fight_replay->model->GetReplayData(_replay_id, true);
  GMGui::EndRow();

  GMGui::BeginRow();
  Label("tollgate", Width(kShort));
  _toggleid = TextField(_toggleid, Width(kLabel));
  if (Pressed("pass", kLabel) && !_toggleid.empty()) {
    // The text goes through a number first, so the command carries an integer and not whatever was
    // typed.
    Send(Format("./tollgate_set {0}", ConvertUtils::ToInt(_toggleid)));
  }
  GMGui::EndRow();

  GMGui::BeginRow();
  Label("task", Width(kShort));
  _taskid = TextField(_taskid, Width(kLabel));
  if (Pressed("finish", kLabel) && !_taskid.empty()) Send(Format("./task_finish {0}", ConvertUtils::ToInt(_taskid)));
  GMGui::EndRow();

  GMGui::BeginRow();
  Label("function", Width(kShort));
  _funtionid = TextField(_funtionid, Width(kLabel));
  if (Pressed("info", kLabel) && !_funtionid.empty()) {
    const int32_t id = ConvertUtils::ToInt(_funtionid);
    PluginMM::funopen->model->GetInfo(id);
    PluginMM::funopen->IsFuncOpenAndTip(id);
  }
  if (Pressed("goto", kLabel) && !_funtionid.empty()) PluginMM::funopen->GotoFunction(ConvertUtils::ToInt(_funtionid));
  // Works on the whole function table, so the id field is not consulted.
  if (Pressed("allOpen", kLabel)) OpenAllFunctions();
  GMGui::EndRow();

  // The crash tests are SDK methods called by name, so the row exists only where the default SDK
  // is supported.
  if (DefaultSdk::IsSupported()) {
    GMGui::BeginRow();
    if (Pressed("nativeCrash")) SdkCall("XcrashTestNative");
    if (Pressed("javaCrash")) SdkCall("XcrashTestJavaCrash");
    if (Pressed("qvnativecrash")) SdkCall("QVCrashTestNative");
    GMGui::EndRow();
  }

  GMGui::BeginRow();
  Label("open", Width(kShort));
  _weburl = TextField(_weburl, Width(kLabel));
  if (Pressed("open", kLabel) && !_weburl.empty()) PluginMM::sdk->ShowWeb(_weburl);
  if (Pressed("open22", kLabel) && !_weburl.empty()) App::sdk->Call("StartUrlByActive", {_weburl});
  GMGui::EndRow();

  GMGui::BeginRow();
  Label("charge/100", Width(kLabel));
  _money = TextField(_money, Width(kLabel));
  // An amount is required here because `Charge(false)` reads `_money`. The second form does not
  // use it, so its button works with an empty field.
  if (Pressed("charge", kLabel) && !_money.empty()) Charge(false);
  if (Pressed("charge2", kLabel)) Charge(true);
  GMGui::EndRow();
}

// Sends one command for each hero row that passes the filter. The prefix is compared with the id
// written as text: 11225 passes and sends "./hero_add 11225 1 1", while 21101 does not. 11226 to
// 11228 carry the prefix too, which is why they have to be excluded by name.
void GMControlPanel::AddHeros() {
  for (const Ref<entity::HeroBase>& hero : DB::HeroBaseList) {
    const bool unobtainable = std::ranges::find(kUnobtainableHeroes, hero->id) != kUnobtainableHeroes.end();
    if (ToText(hero->id).starts_with(kPlayableHeroPrefix) && !unobtainable)
      Send(Format("./hero_add {0} 1 1", hero->id));
  }
}

// Counts back from midnight of the server's current day, not from the present moment. With 3 typed
// at 15:30 on the tenth, the command carries the seventh at 00:00:00; 0 gives today's midnight.
void GMControlPanel::ChangeCreatedTime() {
  const int days = ConvertUtils::ToInt(_create_role_time);
  const DateTime created = TimeUtils::GetServerTimeAsDateTime().Date().AddDays(-days);
  Send(Format("./setCreatedTime {0:yyyy-MM-dd HH:mm:ss}", created));
}

// The command takes the sort id from the gift's charge row but the id from the gift itself. A gift
// that is unknown or has no charge row sends nothing, and the null test on the gift has to come
// first.
void GMControlPanel::PayGift() {
  const Ref<entity::GiftBase> gift = DB::GiftBaseMap.Find(ConvertUtils::ToInt(_gift_id));
  if (!gift || !gift->Charge_info()) return;
  Send(Format("./test_voucher {0} {1} {2} {3}", gift->Charge_info()->sort_id, gift->id, kTestVoucherCount,
              kTestVoucherPrice));
}

// The amount is sent twice, as typed and multiplied by `kMoneyScale`: 30 for a known item ends the
// command with "30 300".
void GMControlPanel::PayVoucher() {
  const Ref<entity::VoucherMallBase> item = DB::VoucherMallBaseMap.Find(ConvertUtils::ToInt(_item_id));
  if (!item) return;
  const int money = ConvertUtils::ToInt(_money);
  Send(Format("./test_voucher {0} {1} {2} {3}", item->sort_id, item->id, money, money * kMoneyScale));
}

// The ids sent first are those of the fund's charge row, not the fund's. The fund's own id follows
// as a fifth value, which the gift and item commands do not have.
void GMControlPanel::PayFund() {
  const int32_t id = ConvertUtils::ToInt(_fund_id);
  const auto fund = std::ranges::find_if(DB::FundBaseList, [&](const auto& row) { return row->id == id; });
  if (fund == DB::FundBaseList.end() || !(*fund)->chargebase()) return;
  const Ref<entity::VoucherMallBase> charge = (*fund)->chargebase();
  const int money = ConvertUtils::ToInt(_money);
  Send(Format("./test_voucher {0} {1} {2} {3} {4}", charge->sort_id, charge->id, money, money * kMoneyScale, id));
}

// An empty or unchanged area is ignored silently. Any other must pass `checkArea` before it is
// saved, so an unknown id never reaches the configuration. The tip asks for a restart after
// saving.
void GMControlPanel::SetArea() {
  if (_area_id.empty() || _area_id == BuilderConfig::area_id) return;
  if (!MM::login_sdk->model->checkArea(_area_id)) return BaseMM::notice->ShowTip("area not exit");
  App::SaveAreaConfig(_area_id);
  BaseMM::notice->ShowTip("ok,Restart game");
}

// After the general command, raises the tollgate once, to the highest limit among the functions
// still closed, since that covers the lower ones as well. Closed functions with limits 5 and 40
// lead to "./tollgate_set 40". `kNever` is a marker and must not be taken for a tollgate number.
// If nothing qualifies, `largest` stays 0 and no second command is sent.
void GMControlPanel::OpenAllFunctions() {
  Send("./open_all_task_func");
  int32_t largest = 0;
  for (const Ref<FuncOpenInfo>& info : PluginMM::funopen->model->Infos()) {
    if (!info->is_open && info->guanka_limit != FuncOpenInfo::kNever && info->guanka_limit >= 1) {
      largest = std::max(largest, info->guanka_limit);
    }
  }
  if (largest > 0) Send(Format("./tollgate_set {0}", largest));
}

// Both forms charge for the first row of the voucher table, under a product name made of that
// row's id and the character's key: id 7 and key "abc" give "vmall_7_abc". The two checks must
// precede the name, which reads the first row and the character.
void GMControlPanel::Charge(bool second) {
  // Inside the drawing: an empty table is logged, and the rest of the page is drawn.
  if (DB::VoucherMallBaseList.empty()) return Log::LogError("VoucherMallBase has no rows: no product to charge");
  if (!PluginMM::character->model->Character) return Log::LogError("no character yet: no product to charge");
  const std::string product =
      Format("vmall_{0}_{1}", DB::VoucherMallBaseList[0]->id, PluginMM::character->model->Character->unique_key);
  if (second) return App::sdk->Call("dopay2", {product, kTestVoucherCount});
  App::sdk->Call("doPay", {"test", ConvertUtils::ToInt(_money), product, kTestVoucherCount});
}

}  // namespace dravik::gmt
