/*
 * Sends the player's research and crafting requests and keeps the scroll list that the server
 * hands over. The three answers to building work leave that list alone and only raise events; the
 * whole list and the pushes change `main_info`, then raise `OnRecvUpdate`. FindScroll reads the
 * list through an index made on demand, and the push handler looks scrolls up the same way, so a
 * push counts only once a list has arrived.
 */
#include "features/alchemy/alchemy_model.h"

#include "core/log/log.h"
#include "features/alchemy/alchemy_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

using namespace PackLianJinHouse;

void AlchemyModel::OnAppInit() {
  using OpcodeMap::AddCallback;
  AddCallback(this, &AlchemyModel::RecvM2C_LIAN_JIN_HOUSE_YANJIU);
  AddCallback(this, &AlchemyModel::RecvM2C_LIAN_JIN_HOUSE_YANJIU_DONE);
  AddCallback(this, &AlchemyModel::RecvM2C_LIAN_JIN_HOUSE_ZHIZAO);
  AddCallback(this, &AlchemyModel::RecvM2C_LIAN_JIN_HOUSE_MAIN);
  AddCallback(this, &AlchemyModel::RecvM2C_LIAN_JIN_HOUSE_UPDATE);
}

void AlchemyModel::SendC2M_LIAN_JIN_HOUSE_YANJIU(int32_t position_id, int32_t building_base_id, int32_t equip_id) {
  Network::SendProbuf(Make<C2M_LIAN_JIN_HOUSE_YANJIU>([&](auto& r) {
    r.position_id = position_id;
    r.buildings_base_id = building_base_id;
    r.equip_id = equip_id;
  }));
}

void AlchemyModel::SendC2M_LIAN_JIN_HOUSE_YANJIU_DONE(int32_t position_id, int32_t building_base_id, int32_t equip_id) {
  Network::SendProbuf(Make<C2M_LIAN_JIN_HOUSE_YANJIU_DONE>([&](auto& r) {
    r.position_id = position_id;
    r.buildings_base_id = building_base_id;
    r.equip_id = equip_id;
  }));
}

void AlchemyModel::SendC2M_LIAN_JIN_HOUSE_ZHIZAO(int32_t position_id, int32_t building_base_id, int32_t equip_id,
                                                 int32_t num) {
  // A negative change goes out like a positive one: -2 takes two units from a running job.
  if (num == 0) return;
  Network::SendProbuf(Make<C2M_LIAN_JIN_HOUSE_ZHIZAO>([&](auto& r) {
    r.position_id = position_id;
    r.buildings_base_id = building_base_id;
    r.equip_id = equip_id;
    r.num = num;
  }));
}

void AlchemyModel::SendC2M_LIAN_JIN_HOUSE_MAIN() { Network::SendProbuf<C2M_LIAN_JIN_HOUSE_MAIN>(); }

Ref<BuildingsJuanZhou> AlchemyModel::FindScroll(int32_t equip_id) const {
  if (!main_info || !main_info->data_juanzhou) return nullptr;
  const auto& list = main_info->data_juanzhou;
  // The index is made again only for another list object or another size. A status changed in
  // place needs no rebuild, since the map holds the same scroll objects; an entry swapped for
  // another at the same size would go unnoticed.
  if (_indexed != main_info || _indexed_count != list.size()) {
    _scrolls.clear();
    for (const auto& scroll : list) {
      // A scroll without its product names no recipe: the others are still found.
      if (!scroll->equip_id.has_value()) {
        Log::LogError("a scroll without its product is left out");
        continue;
      }
      _scrolls.emplace(*scroll->equip_id, scroll);
    }
    _indexed = main_info;
    _indexed_count = list.size();
  }
  const auto found = _scrolls.find(equip_id);
  return found == _scrolls.end() ? nullptr : found->second;
}

void AlchemyModel::RecvM2C_LIAN_JIN_HOUSE_YANJIU(Ref<M2C_LIAN_JIN_HOUSE_YANJIU> msg) { OnRecvYanjiu.Invoke(); }

void AlchemyModel::RecvM2C_LIAN_JIN_HOUSE_YANJIU_DONE(Ref<M2C_LIAN_JIN_HOUSE_YANJIU_DONE> msg) {
  OnRecvYanjiuDone.Invoke(msg->equip_id, msg->buildings_base_id);
}

void AlchemyModel::RecvM2C_LIAN_JIN_HOUSE_ZHIZAO(Ref<M2C_LIAN_JIN_HOUSE_ZHIZAO> msg) { OnRecvZhizao.Invoke(); }

// The panels draw before the first list arrives, so the list redraws them too.
void AlchemyModel::RecvM2C_LIAN_JIN_HOUSE_MAIN(Ref<M2C_LIAN_JIN_HOUSE_MAIN> msg) {
  // Another list object, so the next FindScroll drops the old index.
  main_info = msg;
  OnRecvUpdate.Invoke();
}

void AlchemyModel::RecvM2C_LIAN_JIN_HOUSE_UPDATE(Ref<M2C_LIAN_JIN_HOUSE_UPDATE> msg) {
  if (!main_info) {
    Log::LogError("scrolls pushed before their list");
    return;
  }
  for (const auto& pushed : msg->data_juanzhou) {
    if (!pushed->equip_id.has_value() || !pushed->status.has_value()) {
      Log::LogError("a pushed scroll without its product or status is left out");
      continue;
    }
    // A known scroll changes in place. A new one makes the list longer, say 3 to 4, so the next
    // lookup rebuilds the index, and a product pushed twice in one message updates the entry just
    // added instead of adding another.
    if (const auto known = FindScroll(pushed->equip_id)) {
      known->status = *pushed->status;
    } else {
      main_info->data_juanzhou.Ensure().push_back(pushed);
    }
  }
  OnRecvUpdate.Invoke();
}

}  // namespace dravik
