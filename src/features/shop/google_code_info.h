#pragma once

#include "base/base.h"

namespace dravik {

/// A store purchase receipt, as the store reports it.
struct GoogleCodeInfo : Object {
  std::string googleitemcode;  ///< The store's product code.
  std::string OriginalJson;    ///< The receipt as the store signed it.
  std::string itemtype;        ///< The store's kind of product.
  std::string Signature;       ///< The store's signature of `OriginalJson`.
  std::string token;           ///< The purchase token.
};

}  // namespace dravik
