#pragma once

#include "data/defs/common_defs.h"
#include "features/alchemy/alchemy_model.h"

namespace dravik {

namespace entity {
struct BuildingsLianJinHouse;
}
namespace PackBuildings {
struct BuildingsPositionDetail;
}
namespace PackGetHero {
struct GetOneHero;
}

/// The state of a recipe in one building, as its row shows it.
enum class AlchemyScrollStatus : int32_t {
  ALCHEMY_STATUS_LOCK = 0,  ///< Level too low, no scroll, or inconsistent data.
  ALCHEMY_STATUS_UNLOCK = 1,
  ALCHEMY_STATUS_RESEARCHING = 2,
  ALCHEMY_STATUS_RESEARCH_DONE = 3,
  ALCHEMY_STATUS_BEFORE_CREATE = 4,
  ALCHEMY_STATUS_CREATING = 5,
  ALCHEMY_STATUS_CREATE_DONE = 6,
  ALCHEMY_STATUS_OTHER_RESEARCH_OR_CREATE = 7,  ///< The building works on another recipe.
};

/// Gold for a shortfall of silver, iron or both, each part rounded up.
struct AlchemyGoldOffer {
  static constexpr int64_t kSilverPerGold = Statics::GOLD_TO_SILVER;
  static constexpr int64_t kIronPerGold = Statics::GOLD_TO_IRON;

  /// For the amounts missing; one at or below 0 is not short.
  static AlchemyGoldOffer For(int64_t silver_short, int64_t iron_short);
  /// "alchemy_cost_short{kind}" with the price.
  std::string Text() const;

  int32_t kind = 0;  ///< 0 nothing short, 1 silver, 2 iron, 3 both.
  int32_t price = 0;
};

/// The alchemy house's and the daxue's rules over the model: a recipe's state, what the player can pay for, the
/// remedy of a shortfall, and the results the town hands over.
class AlchemyControl : public Control {
 public:
  void OnAppInit() override;

  /// Nothing calls it: the town opens the panel itself.
  void ShowAlchemyMain(const Ref<PackBuildings::BuildingsPositionDetail>& data);
  void HandleResearchDone(int32_t equip_id, int32_t building_base_id);
  /// The items an alchemy house gave.
  void FetchAlchemyAward(int32_t equip_id, int32_t num);
  /// The heroes a daxue gave, shown as a summon result.
  void FetchDaxueAward(const SharedArray<Ref<PackGetHero::GetOneHero>>& data);
  /// Claims a finished research of that building.
  void SendResearch(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info, int32_t equip_id);

  AlchemyScrollStatus CheckStatus(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                  const Ref<entity::BuildingsLianJinHouse>& data) const;
  /// Units of the recipe that the player's silver, iron and materials pay for now.
  static int32_t CalculateMaxCreateNumber(const Ref<entity::BuildingsLianJinHouse>& data);
  /// The same with the row's materials already read, for a count that is asked every frame.
  static int32_t CalculateMaxCreateNumber(const entity::BuildingsLianJinHouse& data,
                                          const Array<std::pair<int32_t, int32_t>>& materials);
  /// `num` units cannot be paid: names the first missing resource and offers its remedy. `daxue_info` is the
  /// building to come back to after an item-source trip.
  static void CheckOverMaxCreateNumber(const Ref<entity::BuildingsLianJinHouse>& data, int32_t num,
                                       const Ref<PackBuildings::BuildingsPositionDetail>& daxue_info);
  /// Asks whether to pay the offer; yes sends when the gold covers it, else opens the mall prompt.
  static void AskGold(const AlchemyGoldOffer& offer, std::string dialog_id, Action<> send);

  /// The materials of one unit: item and count.
  static Array<std::pair<int32_t, int32_t>> Materials(const entity::BuildingsLianJinHouse& data);

  const Ref<AlchemyModel> model = NewModel<AlchemyModel>(this);
};

}  // namespace dravik
