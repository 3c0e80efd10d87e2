#pragma once

#include <atomic>
#include <string_view>

namespace dravik {

/// Takes the trace and failure lines of the binary reader and writer.
class IPBLogger {
 public:
  virtual ~IPBLogger() = default;
  virtual void WriteLog(std::string_view level, std::string_view tag, std::string_view text) = 0;
};

/// Discards every line.
class PBLogger : public IPBLogger {
 public:
  void WriteLog(std::string_view level, std::string_view tag, std::string_view text) override {}
};

/// Writes "[level] tag text" to standard output.
class PBLoggerConsole : public IPBLogger {
 public:
  void WriteLog(std::string_view level, std::string_view tag, std::string_view text) override;

  static PBLoggerConsole g_PBLoggerConsole;
  /// Makes the encoder and the decoder build the readable text of each record.
  static inline std::atomic<bool> g_bDumpTableTxt = false;
};

namespace CPBBase {
/// Not owned: an installed logger lives as long as the process.
inline std::atomic<IPBLogger*> g_pIPBLogger = nullptr;
}  // namespace CPBBase

}  // namespace dravik
