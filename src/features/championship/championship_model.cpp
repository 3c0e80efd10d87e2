#include "features/championship/championship_model.h"

#include "features/championship/championship_messages.h"

namespace dravik {

// TODO(championship): the requests, once the sandbox answers them.
void ChampionshipModel::SendC2M_CHAMPION_SHIP_GET_INFO() {}
void ChampionshipModel::SendC2M_CHAMPION_SHIP_BAOMING() {}
void ChampionshipModel::SendC2M_CHAMPION_SHIP_START_PK() {}
void ChampionshipModel::SendC2M_CHAMPION_SHIP_GET_HISTORY() {}
void ChampionshipModel::SendC2M_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS(int32_t /*times*/) {}
void ChampionshipModel::SendC2M_CHAMPION_SHIP_GET_TOPLIST() {}

}  // namespace dravik
