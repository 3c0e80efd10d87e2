/*
 * Keeps the one-way state of a single-use socket over its `PacketStream`. Stream failures and
 * exceptions from `OnClose` share one path, `OnError` and then `Close`.
 */
#include "net/socket/stream_socket.h"

#include "core/app/app_utils.h"

namespace dravik {

void StreamSocket::Open(PacketStream::Options options) {
  State expected = State::None;
  if (_state.compare_exchange_strong(expected, State::Connecting)) _stream.Start(std::move(options));
}

void StreamSocket::Close(const std::string& msg) {
  State state = _state;
  do {
    if (state == State::None) throw UsageError("不需要 Close");
  } while (state != State::Closed && !_state.compare_exchange_weak(state, State::Closed));
  const bool was_open = state != State::Closed;
  _stream.Stop();
  if (!was_open) return;
  try {
    OnClose(msg);
  } catch (const std::exception& error) {
    // This calls `Close` again, which finds `Closed` and returns before the hook.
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
  // If `OnConnect` closed the socket, the exchange fails and it stays `Closed`.
  _state.compare_exchange_strong(expected, State::Connected);
}

void StreamSocket::OnStreamFailed(const PacketStream::Failure& failure) {
  if (!AppUtils::IsAppQuit) Fail(failure.Text());
}

}  // namespace dravik
