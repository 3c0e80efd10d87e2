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

}  // namespace
}  // namespace dravik
