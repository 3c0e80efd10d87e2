-- The currencies of the money bar, and its fills.
local art = require "art"

local function fill(light, dark)
  return art.svg(48, 24, ('<defs><linearGradient id="f" x2="0" y2="1"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'):format(light, dark)
    .. '<rect width="48" height="24" rx="10" fill="url(#f)"/>', { border = { 12, 11, 12, 11 } })
end

return {
  img_money_progress1 = fill("#b5f27a", "#2f9a3c"),
  img_money_progress2 = fill("#ffb27a", "#c92433"),
  -- Each money as its item shows in the bag and the rewards, and a money that is no item as its mark in a text: a price
  -- reads the same as the bar.
  icon_money_gold = art.emoji("💎", 56),
  icon_money_silver = art.emoji("🪙", 56),
  icon_money_iron = art.emoji("⛓️", 56),
  icon_money_energy = art.emoji("⚡", 56),
  icon_money_honor = art.emoji("🎖️", 56),
  icon_money_guoshi = art.emoji("🍏", 56),
  icon_money_course = art.emoji("📘", 56),
  icon_money_seed = art.emoji("🌱", 56),
}
