#pragma once

#include "net/codec/message_info.h"

namespace dravik {

/// Takes warnings about single fields, for tools that inspect records. The codec's own steps give none.
class IPBDbgOutput {
 public:
  virtual ~IPBDbgOutput() = default;
  virtual void PrintEncodeWarning(const CPBMessageInfo& message, const CPBFieldInfo& field, std::string_view text) = 0;
  virtual void PrintDecodeWarning(const CPBMessageInfo& message, const CPBFieldInfo& field, std::string_view text) = 0;
};

// Each goes to its sink, which is not owned, or without one to standard output.
namespace CPBEncode {
inline IPBDbgOutput* pIPBDbgOutput = nullptr;
void PrintEncodeWarning(const CPBMessageInfo& message, const CPBFieldInfo& field, std::string_view text);
}  // namespace CPBEncode

namespace CPBDecode {
inline IPBDbgOutput* pIPBDbgOutput = nullptr;
void PrintDecodeWarning(const CPBMessageInfo& message, const CPBFieldInfo& field, std::string_view text);
}  // namespace CPBDecode

}  // namespace dravik
