// The voice messages: the game server gives the voice server's address, and the voice server keeps each upload under
// the id "{gcid}_{seq}_{seconds}" for anybody to download, the newest few hundred of them. Its store is shared by both
// servers' threads.

#include "sandbox/server/voice.h"

#include <deque>

#include "features/chat/voice/voice_chat_messages.h"
#include "net/opcodes/social/chat.h"
#include "sandbox/server/game/game_server.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/server_wide.h"

namespace dravik::sandbox {

using namespace PackVoiceChat;

namespace {

/// The newest uploads kept, as a server keeps its voices for a while: far more than the chat's kept lines name.
constexpr size_t kVoicesKept = 200;

struct VoiceStore {
  std::mutex mutex;
  std::map<std::string, Bytes> voices;
  /// The ids in the order of their uploads, the oldest first.
  std::deque<std::string> uploads;
};

VoiceStore& Voices() { return ServerWide<VoiceStore>(); }

}  // namespace

void ServeVoice(GameServer& game, const GameServer& voice) {
  game.On(C2S::C2B_GET_VOICE_CHAT_SERVER_INFO,
          JsonHandler([port = voice.Port()](Session& session, const Value& /*request*/) {
    session.SendJson(S2C::B2C_GET_VOICE_CHAT_SERVER_INFO,
                     Value::TableOf({{"host", kLoopbackHost}, {"ip", kLoopbackHost}, {"port", port}}));
  }));
}

HANDLE(C2V_VOICE_CHAT_DATA) {
  const std::string voice_id = Format("{0}_{1}_{2}", *request->gcid, *request->seq, *request->seconds);
  {
    VoiceStore& store = Voices();
    const std::scoped_lock lock(store.mutex);
    if (store.voices.insert_or_assign(voice_id, *request->voiceData).second) store.uploads.push_back(voice_id);
    if (store.uploads.size() > kVoicesKept) {
      store.voices.erase(store.uploads.front());
      store.uploads.pop_front();
    }
  }
  session.Send(Make<V2C_VOICE_CHAT_DATA>([&](auto& r) {
    r.gcid = request->gcid;
    r.seq = request->seq;
    r.voice_id = voice_id;
    r.vrt = request->vrt;
  }));
}

HANDLE(C2V_GET_VOICE_CHAT_DATA) {
  Optional<Bytes> data;
  {
    const std::scoped_lock lock(Voices().mutex);
    if (const auto found = Voices().voices.find(*request->voice_id); found != Voices().voices.end()) {
      data = found->second;
    }
  }
  if (!data) return HostLog::Warning(Format("sandbox: no voice {0}", *request->voice_id));
  session.Send(Make<V2C_GET_VOICE_CHAT_DATA>([&](auto& r) {
    r.gcid = request->gcid;
    r.voice_id = request->voice_id;
    r.voiceData = std::move(*data);
    r.vrt = request->vrt;
  }));
}

}  // namespace dravik::sandbox
