#include "net/codec/field_warnings.h"

#include <cstdio>

namespace dravik {

void CPBEncode::PrintEncodeWarning(const CPBMessageInfo& message, const CPBFieldInfo& field, std::string_view text) {
  if (pIPBDbgOutput) return pIPBDbgOutput->PrintEncodeWarning(message, field, text);
  std::puts(Format("[EncodeWarning] {0}.field:{1}.{2}.", text, message.strMsgName, field.strFldName).c_str());
}

void CPBDecode::PrintDecodeWarning(const CPBMessageInfo& message, const CPBFieldInfo& field, std::string_view text) {
  if (pIPBDbgOutput) return pIPBDbgOutput->PrintDecodeWarning(message, field, text);
  std::puts(Format("[DecodeWarning] {0}.field:{1}.{2}.", text, message.strMsgName, field.strFldName).c_str());
}

}  // namespace dravik
