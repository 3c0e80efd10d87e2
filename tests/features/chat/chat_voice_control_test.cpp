#include "features/chat/voice/chat_voice_control.h"

#include "tests/support/test.h"

namespace dravik {
namespace {

// A lost connection drops uploads, so the voice button must not offer itself then.
TEST(ChatVoiceControl, CountsAsConnectedOnlyWhileUploadsGoThrough) {
  using State = ChatVoiceControl::State;
  const auto control = New<ChatVoiceControl>();
  for (const auto& [state, connected, entered] :
       {std::tuple{State::None, false, false}, std::tuple{State::Connecting, false, false},
        std::tuple{State::Connected, true, false}, std::tuple{State::Disconnect, false, false},
        std::tuple{State::Entered, true, true}}) {
    control->state = state;
    EXPECT_EQ(control->IsConnected(), connected) << static_cast<int>(state);
    EXPECT_EQ(control->IsEntered(), entered) << static_cast<int>(state);
  }
}

// The chat shows a voice's length from its id; a voice under a second, or an id without its seconds, reads 1.
TEST(ChatVoiceControl, AVoiceIdEndsInItsWholeSeconds) {
  for (const auto& [voice_id, seconds] : {std::pair{"1234_101_7", 7}, std::pair{"1234_102_0", 1},
                                          std::pair{"1234_103_x", 1}, std::pair{"", 1}, std::pair{"12", 12}}) {
    EXPECT_EQ(ChatVoiceControl::GetVoiceSeconds(voice_id), seconds) << voice_id;
  }
}

}  // namespace
}  // namespace dravik
