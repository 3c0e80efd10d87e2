#pragma once

#include "base/base.h"

namespace dravik {

class CdnInfo;
class WWWLoader;

/// Asks every content server for the shared file list at once, and reorders the servers by who delivers first.
/// While it runs, the list of servers holds only those that have delivered.
class CdnTest : public Object {
 public:
  CdnTest(Ref<CdnInfo> cdn, std::string version) : _cdn(std::move(cdn)), _version(std::move(version)) {}

  Routine Run();

  /// The first list that could be read. It is there before the test ends.
  Optional<Bytes> filelist_data;

 private:
  struct Probe {
    std::string cdn_url;
    /// Null once it has finished.
    Ref<WWWLoader> www;
  };

  /// Whether a probe is still running.
  bool CollectAnswers();
  void Finish();

  Ref<CdnInfo> _cdn;
  std::string _version;
  Array<Probe> _probes;
};

}  // namespace dravik
