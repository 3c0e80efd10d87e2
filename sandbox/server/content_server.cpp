#include "sandbox/server/content_server.h"

#include <httplib.h>

#include <fstream>

namespace dravik::sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kMediaType = "application/octet-stream";
constexpr int kNotFound = 404;
constexpr int kServerError = 500;
/// More than the requests that an update keeps open, so that stalled ones hold up no others.
constexpr int kThreads = 40;
/// Well above a first start's requests, which check every bundle of the content, over a thousand now: a test reads
/// those of the start-up, such as its crash report, once the game is online.
constexpr int kKeptRequests = 10'000;

std::string_view WithoutVersion(std::string_view path) {
  constexpr std::string_view kSuffix = ".VERSION";
  if (!path.ends_with(kSuffix)) return path;
  path.remove_suffix(kSuffix.size());
  return path.substr(0, path.rfind('.'));
}

ContentServer::Request RequestOf(const httplib::Request& http) {
  ContentServer::Request request{.method = http.method, .path = http.path, .host = http.get_header_value("Host")};
  for (const auto& [name, value] : http.params) request.params.Set(name, value);
  for (const auto& [name, part] : http.files) request.params.Set(name, part.content);
  return request;
}

/// An answer's body: an endpoint's text, or a file read a slice at a time as it is sent. A thread that held whole
/// files would keep its allocator's pool at the size of the largest it had sent, and each of the pool's threads has
/// a pool of its own.
class Body {
 public:
  explicit Body(std::string text) : _text(std::move(text)), _size(_text.size()) {}
  /// Throws `IoError`.
  explicit Body(const Files::Path& path) : _file(std::make_unique<std::ifstream>(path, std::ios::binary)) {
    std::error_code error;
    _size = std::filesystem::file_size(path, error);
    if (!*_file || error) throw IoError(Format("cannot open {0}", path.native()));
  }

  size_t size() const { return _size; }

  /// Up to `out.size()` bytes from `offset`: how many were read.
  size_t Read(size_t offset, std::span<char> out) {
    const size_t count = std::min(out.size(), _size - std::min(_size, offset));
    if (!_file) {
      std::copy_n(_text.begin() + static_cast<std::ptrdiff_t>(offset), count, out.begin());
      return count;
    }
    _file->seekg(static_cast<std::streamoff>(offset));
    _file->read(out.data(), static_cast<std::streamsize>(count));
    return static_cast<size_t>(_file->gcount());
  }

 private:
  std::string _text;
  std::unique_ptr<std::ifstream> _file;
  size_t _size = 0;
};

/// Sends `sent` bytes of the body under a length of `announced`, and breaks the connection if that is fewer.
/// The slice lives on the sending thread's stack, whose pages stay resident once touched: at 16 KB a send takes a few
/// more calls than at 64 KB, and the pool's 40 stacks keep about 0.6 MB less.
void Send(Body body, size_t announced, size_t sent, bool garbled, httplib::Response& response) {
  constexpr size_t kSlice = 16 << 10;
  if (announced == 0) return response.set_content("", kMediaType);
  response.set_content_provider(
      announced, kMediaType,
      [body = std::make_shared<Body>(std::move(body)), sent, garbled](size_t offset, size_t, httplib::DataSink& sink) {
    std::array<char, kSlice> slice;
    const size_t wanted = std::min(slice.size(), sent - std::min(sent, offset));
    const size_t count = wanted == 0 ? 0 : body->Read(offset, std::span(slice).first(wanted));
    if (garbled) std::for_each_n(slice.begin(), count, [](char& byte) { byte = static_cast<char>(~byte); });
    return count > 0 && sink.write(slice.data(), count);
  });
}

}  // namespace

class ContentServer::Listener {
 public:
  Listener(Files::Path folder, int wanted_port) : _folder(std::move(folder)) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      Answer(RequestOf(request), response);
    };
    _server.Get(".*", answer).Post(".*", answer);
    _server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // An idle connection would keep its thread, and delay `Stop`.
    _server.set_keep_alive_max_count(1);
    _server.set_keep_alive_timeout(1);
    _server.set_tcp_nodelay(true);
    Bind(wanted_port);
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }

  void Stop() {
    if (!_thread.joinable()) return;
    SetFault(Fault::kServerError, {}, kEveryTime);
    _server.stop();
    _thread.join();
  }

  void AddEndpoint(std::string_view path, Endpoint endpoint) {
    const std::scoped_lock lock(_endpoint_mutex);
    _endpoints.Set(path, std::move(endpoint));
  }

  void SetFault(Fault fault, std::string path_part, int times) {
    const std::scoped_lock lock(_mutex);
    _fault = fault;
    _fault_path_part = std::move(path_part);
    _faults_left = times;
    ++_fault_setting;
    _fault_changed.notify_all();
  }

  Array<Request> TakeRequests() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_requests, {});
  }

  void KeepRequests(bool keep) {
    const std::scoped_lock lock(_mutex);
    _keeps_requests = keep;
    if (!keep) _requests = {};
  }

  int port = 0;

 private:
  void Bind(int wanted_port) {
    int listening_socket = -1;
    _server.set_socket_options([&](int socket) {
      const int on = 1;
      setsockopt(listening_socket = socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });
    port = wanted_port == 0 ? _server.bind_to_any_port(kLoopback) : wanted_port;
    if (wanted_port == 0 ? port < 0 : !_server.bind_to_port(kLoopback, port)) {
      throw IoError(Format("Cannot listen on port {0}", wanted_port));
    }
    _server.set_socket_options(nullptr);
    // The library's own backlog of five makes a burst of connections wait a second for their next attempt.
    listen(listening_socket, SOMAXCONN);
  }

  /// Records the request, and waits while it is to stall.
  Fault Admit(const Request& request) {
    std::unique_lock lock(_mutex);
    if (_keeps_requests) {
      if (_requests.size() == kKeptRequests) _requests.RemoveAt(0);
      _requests.push_back(request);
    }
    while (true) {
      if (_fault == Fault::kNone || _faults_left == 0 || !Contains(request.path, _fault_path_part)) return Fault::kNone;
      if (_faults_left > 0) --_faults_left;
      if (_fault != Fault::kStall) return _fault;
      const int setting = _fault_setting;
      _fault_changed.wait(lock, [&] { return _fault_setting != setting; });
    }
  }

  Optional<Body> BodyFor(const Request& request) {
    {
      const std::scoped_lock lock(_endpoint_mutex);
      if (const Endpoint* endpoint = _endpoints.Find(request.path)) return Body((*endpoint)(request));
    }
    const std::string_view path = TrimStart(request.path, "/");
    for (const std::string_view name : {path, WithoutVersion(path)}) {
      if (Files::StaysInside(name) && Files::Exists(_folder / name)) return Body(_folder / name);
    }
    return std::nullopt;
  }

  void Answer(const Request& request, httplib::Response& response) {
    const Fault fault = Admit(request);
    Optional<Body> body;
    if (fault == Fault::kServerError || !Guarded([&] { body = BodyFor(request); })) {
      response.status = kServerError;
    } else if (fault == Fault::kNotFound || !body) {
      response.status = kNotFound;
    } else {
      const size_t size = body->size();
      const size_t announced = fault == Fault::kShortBody ? size / 2 : size;
      Send(std::move(*body), announced, fault == Fault::kCutBody ? size / 2 : announced, fault == Fault::kGarbledBody,
           response);
    }
  }

  const Files::Path _folder;
  httplib::Server _server;
  std::thread _thread;

  std::mutex _endpoint_mutex;
  OrderedMap<std::string, Endpoint> _endpoints;

  std::mutex _mutex;
  std::condition_variable _fault_changed;
  Fault _fault = Fault::kNone;
  std::string _fault_path_part;
  /// Of the requests that the fault still meets; negative for every one.
  int _faults_left = kEveryTime;
  /// Counts the changes of the fault, which end a stall.
  int _fault_setting = 0;
  bool _keeps_requests = true;
  Array<Request> _requests;
};

ContentServer::ContentServer(Files::Path folder, int port)
    : _listener(std::make_unique<Listener>(std::move(folder), port)) {}

ContentServer::~ContentServer() { Stop(); }

int ContentServer::Port() const { return _listener->port; }

std::string ContentServer::Url() const { return Format("http://{0}:{1}/", kLoopback, Port()); }

void ContentServer::AddEndpoint(std::string_view path, Endpoint endpoint) {
  _listener->AddEndpoint(path, std::move(endpoint));
}

void ContentServer::SetFault(Fault fault, std::string path_part, int times) {
  _listener->SetFault(fault, std::move(path_part), times);
}

Array<ContentServer::Request> ContentServer::TakeRequests() { return _listener->TakeRequests(); }

void ContentServer::KeepRequests(bool keep) { _listener->KeepRequests(keep); }

void ContentServer::Stop() { _listener->Stop(); }

}  // namespace dravik::sandbox
