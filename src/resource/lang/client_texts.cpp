#include "resource/lang/client_texts.h"

namespace dravik::ClientTexts {
namespace {

struct ClientText {
  std::string_view id;
  std::string_view text;
};

/// One row a key, grouped by the feature that asks it.
constexpr ClientText kTexts[] = {
    // The town
    {"mcity_price_unknown", "The price is not known yet; try again in a moment."},
    // The battle's lessons
    {"fight_auto_in_lesson", "AUTO stays off during a lesson."},
};

}  // namespace

std::string_view Find(std::string_view id) {
  for (const ClientText& row : kTexts) {
    if (row.id == id) return row.text;
  }
  return {};
}

}  // namespace dravik::ClientTexts
