#pragma once

#include "util/collections/string_dict_utils.h"

namespace dravik::sandbox {

/// Serves a folder and a few endpoints over HTTP on the loopback, from threads of its own, for as long as it lives.
/// "x.ab.<version>.VERSION" is answered with the file of that name, or else with "x.ab".
class ContentServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    /// The query and the fields of a form.
    StringDict params;
    std::string host;
  };
  /// Gives the answer's body. Endpoints run on the server's threads, one at a time; an exception answers 500.
  using Endpoint = std::function<std::string(const Request&)>;

  enum class Fault {
    kNone,
    kNotFound,
    kServerError,
    /// No answer comes until the fault is changed.
    kStall,
    /// The connection breaks after half of the announced body.
    kCutBody,
    /// Half of the body is passed off as the whole.
    kShortBody,
    /// The body has its length but not one of its bytes.
    kGarbledBody,
  };

  /// Port 0 takes any free one. Throws `IoError` when the port cannot be had.
  explicit ContentServer(Files::Path folder, int port = 0);
  ~ContentServer();

  int Port() const;
  /// "http://127.0.0.1:<port>/".
  std::string Url() const;
  /// Answers GET and POST at the path, which begins with "/", in place of a file or an earlier endpoint.
  void AddEndpoint(std::string_view path, Endpoint endpoint);

  /// From now on, the requests whose path contains `path_part` fail in this way: every one, or only the next `times`.
  /// A stalled request waits for the next change of the fault.
  void SetFault(Fault fault, std::string path_part = {}, int times = kEveryTime);
  static constexpr int kEveryTime = -1;
  /// The requests since the last call, oldest first. Only the latest ten thousand are kept.
  Array<Request> TakeRequests();
  /// Off, no request is kept, for a long run that never takes them: each bundle's check would be kept otherwise.
  void KeepRequests(bool keep);
  /// Closes the port, so that connections are refused.
  void Stop();

 private:
  class Listener;
  std::unique_ptr<Listener> _listener;
};

}  // namespace dravik::sandbox
