-- The item views' cell templates, filled by the stage and shop helpers, to look at and to test. No screen of the game
-- uses it.
local rewards, slots = {}, {}
for n = 1, 6 do rewards[n] = part("reward_cell", { name = "reward" .. n }) end
for n = 1, 3 do slots[n] = part("tollgate_hero", { name = "hero" .. n }) end
local shop = {}
for n = 1, 4 do shop[n] = part("shop_item", { name = "shop" .. n }) end

return page { title = "Item views",
  text("", "Rewards, a plain cell and capped stores", { color = "dim" }),
  grid { columns = 3, cell = { 200, 190 }, table.unpack(rewards) },
  text("", "Line-up slots", { color = "dim" }),
  row { gap = 30, table.unpack(slots) },
  text("", "Shop entries", { color = "dim" }),
  row { gap = 16, table.unpack(shop) },
}
