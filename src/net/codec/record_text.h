#pragma once

#include "net/codec/message_info.h"

namespace dravik {

/// The present fields as the logs show them: "{id=3,nick='ab',list={1,2},hash={[7]=100}}". Every blob reads as
/// `blob_text`.
std::string RecordText(const CPBMessageInfo& description, const Record& record, std::string_view blob_text);

}  // namespace dravik
