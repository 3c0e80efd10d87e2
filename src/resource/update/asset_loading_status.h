#pragma once

#include "base/base.h"

namespace dravik {

/// `Network` is a file list that did not load, `Network_Update` a download run with failed files.
NAMED_ENUM(AssetErrorType, None = 0, Network = 1, Network_Update = 2, Exception = 3, Restart = 4);

/// What a start-up updater tells the base loader: a line for the loading screen, or an error.
struct AssetLoadingStatus {
  bool HasError() const { return error_type != AssetErrorType::None; }
  void Clear() { *this = {}; }

  std::string status;
  std::string error;
  AssetErrorType error_type = AssetErrorType::None;
};

}  // namespace dravik
