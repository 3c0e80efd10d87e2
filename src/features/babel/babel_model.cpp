#include "features/babel/babel_model.h"

#include "features/babel/babel_messages.h"
#include "features/hero/hero_info.h"

namespace dravik {

// TODO(babel): the requests and the replies.
void BabelModel::OnAppInit() {}

void BabelModel::OnRestart() { babel_data = nullptr; }

int64_t BabelModel::GetHeroHp(const Ref<HeroInfo>& info) const {
  if (!babel_data) return 0;
  const int32_t max_hp = info->ch_info->attrs->max_hp;
  const int32_t* share = babel_data->heros_hp ? babel_data->heros_hp->Find(info->ch_heroid()) : nullptr;
  if (!share) return max_hp;
  if (*share == 0) return 0;
  return RoundToInt(static_cast<float>(*share) / kFullHp * static_cast<float>(max_hp));
}

}  // namespace dravik
