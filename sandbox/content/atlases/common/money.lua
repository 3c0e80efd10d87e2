-- The currencies of the money bar, and its fills.
local art = require "art"

local function coin(light, dark, mark)
  return art.svg(56, 56, ('<circle cx="28" cy="28" r="24" fill="%s" stroke="%s" stroke-width="4"/>'):format(light, dark)
    .. ('<text x="28" y="37" font-size="24" font-weight="bold" text-anchor="middle" fill="%s">%s</text>'):format(dark, mark))
end

local function fill(light, dark)
  return art.svg(48, 24, ('<defs><linearGradient id="f" x2="0" y2="1"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'):format(light, dark)
    .. '<rect width="48" height="24" rx="10" fill="url(#f)"/>', { border = { 12, 11, 12, 11 } })
end

return {
  img_money_progress1 = fill("#b5f27a", "#2f9a3c"),
  img_money_progress2 = fill("#ffb27a", "#c92433"),
  -- Diamonds, as the bag and the rewards show them.
  icon_money_gold = art.emoji("💎", 56),
  icon_money_silver = coin("#e6ecf5", "#5b6b82", "S"),
  icon_money_iron = coin("#b8b2a8", "#4a3f35", "I"),
  icon_money_energy = coin("#9cf06a", "#2f7a2c", "E"),
  icon_money_honor = coin("#ffc2e0", "#a23d73", "H"),
  icon_money_guoshi = coin("#ff9a80", "#a3301e", "F"),
  icon_money_course = coin("#9fd2ff", "#2a5f9e", "C"),
  icon_money_seed = coin("#d8f5a2", "#5c7a1e", "s"),
}
