#include "net/socket/stream_socket.h"

#include "core/app/app_utils.h"

namespace dravik {

void StreamSocket::Open(PacketStream::Options options) {
  State expected = State::None;
  if (_state.compare_exchange_strong(expected, State::Connecting)) _stream.Start(std::move(options));
}

void StreamSocket::Close(const std::string& msg) {
  const bool was_open = _state.exchange(State::Closed) != State::Closed;
  _stream.Stop();
  if (!was_open) return;
  try {
    OnClose(msg);
  } catch (const std::exception& error) {
    SetError("Close: {0}", error.what());
  }
}

void StreamSocket::Fail(const std::string& text) {
  OnError(text);
  Close(text);
}

void StreamSocket::OnStreamConnected() {
  OnConnect();
  State expected = State::Connecting;
  _state.compare_exchange_strong(expected, State::Connected);
}

void StreamSocket::OnStreamFailed(const PacketStream::Failure& failure) {
  if (!AppUtils::IsAppQuit) Fail(failure.Text());
}

}  // namespace dravik
