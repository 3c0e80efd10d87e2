// The store's answer to a question for prices comes from the SDK as any text: each product it names keeps a
// non-empty id and its first price, and no field takes a separator in.

#include "features/shop/charge/charge_control.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dravik;
  HostLog::SetConsoleLevel(LogLevel::kException);
  // A model lives as long as the program, so one serves every input.
  static const Ref<ChargeModel> model = New<ChargeModel>();
  model->googleBillDic.clear();
  model->ONGetBillRes(std::string(AsText({data, size})));
  for (const auto& [sku, bill] : model->googleBillDic) {
    if (sku.empty() || sku != bill->sku) std::abort();
    for (const std::string* field : {&bill->sku, &bill->price, &bill->currencycode}) {
      if (field->find_first_of("]&") != std::string::npos) std::abort();
    }
  }
  return 0;
}
