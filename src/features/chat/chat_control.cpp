/*
 * Sends items and heroes into the chat channels as links and turns a tapped link back into a
 * window or an action. The link builders write a prefix with key and value pairs, SendShare packs
 * links and titles as language parameters and hands the message to the model, and OnClickChatLink
 * chooses its action by prefix and reads the pairs back by key. The names written on one side are
 * those read on the other, so both sides change together. The share methods first ask whether chat
 * is open and stop quietly if it is not.
 */
#include "features/chat/chat_control.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/heroes/hero.h"
#include "data/defs/open_func_defs.h"
#include "data/defs/social_defs.h"
#include "data/entity/character.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "data/text/text_parser.h"
#include "features/bag/package_control.h"
#include "features/chat/chat_panel.h"
#include "features/gang/gang_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/role/character_control.h"
#include "features/role/other/other_player_control.h"
#include "platform/json/json.h"
#include "resource/lang/lang.h"
#include "resource/managers/performance_manager.h"
#include "ui/common/menu/common_menus.h"
#include "util/convert/convert_utils.h"

namespace dravik {

using ChatDefs::CHAT_TYPE_GANG;
using ChatDefs::CHAT_TYPE_WORLD;

namespace {

constexpr size_t kTenShare = 10;
constexpr std::string_view kShareColor = "blue1";

// For equipid 1001, ch_equipid 55 and an own key K this gives
// item_share_normal&item_id=1001&unique_key=K&ch_equipid=55. The key names the sharing role, so a
// reader's client can tell whose item it is.
std::string ItemLink(int32_t equipid, int32_t ch_equipid) {
  return Format("item_share_normal&item_id={0}&unique_key={1}&ch_equipid={2}", equipid,
                PluginMM::character->model->OwnKey(), ch_equipid);
}

// Holds the id and no name: 1001 gives {equip_title:1001}.
std::string ItemTitle(int32_t equipid) { return "{equip_title:" + std::to_string(equipid) + "}"; }

// Takes the instance first and the kind second, the reverse of ItemLink. Both are int32_t, so
// swapped arguments would compile without a word.
std::string HeroLink(int32_t ch_heroid, int32_t heroid) {
  return Format("hero_share_normal&ch_heroid={0}&unique_key={1}&heroid={2}", ch_heroid,
                PluginMM::character->model->OwnKey(), heroid);
}

std::string HeroTitle(int32_t heroid) { return "{hero_title:" + std::to_string(heroid) + "}"; }

// A missing key reads as 0, so a caller cannot tell it from a written 0.
int32_t IntOf(const TextParser::Dict& keys, std::string_view key) {
  const std::string* found = keys.Find(key);
  return found ? ConvertUtils::ToInt(*found, 0) : 0;
}

std::string TextOf(const TextParser::Dict& keys, std::string_view key) {
  const std::string* found = keys.Find(key);
  return found ? *found : "";
}

bool ChatIsOpen() { return PluginMM::funopen->IsFuncOpenAndTip(OpenFuncDefs::ID_CHAT); }

}  // namespace

void ChatControl::OnAppInit() {
  // The reply to this request loads the history files, whose folder carries the role's gcid. Asked
  // for before a role is known, they would be looked for under chat-0.
  PluginMM::scene->FirstEnterScene.AddLisenter(this, [this] { model->GetLastMsg(); });
  PerformanceManager::AddFullScreenPanel({this, &ChatControl::IsChatPanelVisable});
}

void ChatControl::ShowChatPanel(std::string_view chattype) {
  // Set before the window is shown, and on the class rather than on a window, so it holds whether
  // or not one exists yet.
  if (!chattype.empty()) ChatPanel::SelectId = std::string(chattype);
  ShowOne<ChatPanel>();
}

void ChatControl::HideChatPanel() { HideOne<ChatPanel>(); }

bool ChatControl::IsChatPanelVisable() const {
  const Ref<ChatPanel> panel = FindOne<ChatPanel>();
  // A window that exists but is hidden counts as not visible, hence both tests.
  return panel && panel->IsShow();
}

// The world is offered to everybody who gets this far, the guild only to a member, so the callback
// receives one of these two channels.
void ChatControl::ShowSharePanel(const Weak<SceneObject>& click_go, Action<int32_t> callback) {
  if (!ChatIsOpen()) return;
  SimpleMenuItems items{New<SimpleMenuItem>(Lang::GetString("chat_world"), Value(CHAT_TYPE_WORLD))};
  if (PluginMM::gang->HasGang())
    items.push_back(New<SimpleMenuItem>(Lang::GetString("chat_gang"), Value(CHAT_TYPE_GANG)));
  // The callback is copied into the lambda, since the pick can come after this call has returned
  // and its parameter is gone.
  CommonMenuPanel::Show(std::move(items), [callback](const Ref<SimpleMenuItem>& item) {
    if (callback) callback(item->data.To<int32_t>());
  }, click_go);
}

// The parameters are positional: the colour, then link and title in turn. A single share makes 3
// of them, a share of ten makes 1 + 10 * 2 = 21, and the language text named by langid has to be
// written for that order.
void ChatControl::SendShare(int32_t chattype, std::string langid, const Array<std::string>& links_and_titles) {
  const Ref<ChatMessageItem> item = ChatMessageItem::GetMyMessageInfo(chattype);
  // Marks the message as a share. When it comes back from the server, ChatModel::RecvMsg shows its
  // author a tip because of this flag.
  item->bItemProhibit = true;
  item->langid = std::move(langid);
  const auto params = ValueList::Make();
  params->push_back(Value(std::string(kShareColor)));
  for (const std::string& piece : links_and_titles) params->push_back(Value(piece));
  // A JSON array is the one shape that the chat model's reader takes apart; anything else would
  // leave the text without parameters.
  item->langparams = Json::Write(Value(params));
  model->SendMsg(item);
}

void ChatControl::SendItemShare(int32_t chattype, int32_t equipid, int32_t ch_equipid) {
  if (!ChatIsOpen()) return;
  SendShare(chattype, "chat_item_prohibitnew", {ItemLink(equipid, ch_equipid), ItemTitle(equipid)});
}

void ChatControl::SendItemShareTen(int32_t chattype, const SharedArray<Ref<entity::EquipItem>>& items) {
  if (!ChatIsOpen()) return;
  // The null test stands first, so size() is not asked of a missing list; the log then reports 0.
  if (!items || items->size() != kTenShare) {
    Log::LogError("item num error: {0}", items ? items->size() : 0);
    return;
  }
  Array<std::string> pieces;
  for (const auto& piece : *items) {
    pieces.push_back(ItemLink(piece->equip_id, piece->ch_equip_id));
    pieces.push_back(ItemTitle(piece->equip_id));
  }
  SendShare(chattype, "chat_item_prohibitnew10", pieces);
}

void ChatControl::SendHeroShare(int32_t chattype, int32_t ch_heroid, int32_t heroid) {
  if (!ChatIsOpen()) return;
  SendShare(chattype, "chat_hero_prohibitnew", {HeroLink(ch_heroid, heroid), HeroTitle(heroid)});
}

void ChatControl::SendHeroShareTen(int32_t chattype, const Array<int32_t>& heroids, const Array<int32_t>& herochids) {
  if (!ChatIsOpen()) return;
  // Each hero is paired with the instance at its place, so both lists must hold ten.
  if (heroids.size() != kTenShare || herochids.size() != kTenShare) {
    Log::LogError("hero num error");
    return;
  }
  // Keeps both ids beside the quality, so that sorting moves them as one. Sorting the two lists
  // apart would part a hero from its instance.
  struct Shared {
    int32_t heroid;
    int32_t ch_heroid;
    int32_t quality;
  };
  Array<Shared> heroes;
  for (size_t i = 0; i < kTenShare; ++i) {
    // The ids come from the server: a kind the table lacks (its look-up logs it) is still shared, placed last.
    const Ref<entity::HeroBase> base = DB::HeroBaseMap[heroids[i]];
    heroes.push_back({heroids[i], herochids[i], base ? base->quality : 0});
  }
  heroes.Sort([](const Shared& a, const Shared& b) { return a.quality > b.quality; });
  Array<std::string> pieces;
  for (const Shared& hero : heroes) {
    pieces.push_back(HeroLink(hero.ch_heroid, hero.heroid));
    pieces.push_back(HeroTitle(hero.heroid));
  }
  SendShare(chattype, "chat_hero_prohibitnew10", pieces);
}

// An id with none of the four prefixes does nothing. For
// hero_share_normal&ch_heroid=0&unique_key=K&heroid=7 the instance is 0, so the hero is built from
// the base of kind 7 instead of being looked up by its owner's key.
void ChatControl::OnClickChatLink(std::string_view id) {
  if (id.empty()) return;
  const TextParser::Dict keys = TextParser::ParseUrl(id);
  if (id.starts_with("item_share_normal")) {
    PluginMM::package->ShowShareItemTip(IntOf(keys, "ch_equipid"), IntOf(keys, "item_id"), TextOf(keys, "unique_key"));
  } else if (id.starts_with("gang_apply_cmd")) {
    PluginMM::gang->SendJoinGang(IntOf(keys, "gang_id"));
  } else if (id.starts_with("hero_share_normal")) {
    const int32_t heroid = IntOf(keys, "heroid");
    // Covers a missing heroid as well as a written 0, ahead of both look-ups.
    if (heroid == 0) {
      Log::LogError("heroid not find");
      return;
    }
    const int32_t ch_heroid = IntOf(keys, "ch_heroid");
    const Ref<HeroInfo> info = ch_heroid != 0
                                   ? PluginMM::other->model->GetHeroinfo(ch_heroid, heroid, TextOf(keys, "unique_key"))
                                   : PluginMM::hero->model->CreateHeroInfoByHeroBase(heroid);
    // A hero that the table lacks (its look-up logged it) opens nothing.
    if (info) PluginMM::hero->ShowInfoPanel(info);
  } else if (id.starts_with("function_open")) {
    PluginMM::funopen->GotoFunction(IntOf(keys, "functionid"), IntOf(keys, "function_param"));
  }
}

}  // namespace dravik
