-- The summon's cards: hero and equipment backs and the equipment fronts, rising from blue to purple to gold.
local art = require "art"

-- Light, dark and trim of each tier.
local BLUE, PURPLE, GOLD = { "#4f9dff", "#142a66", "#bfe0ff" }, { "#b06bff", "#2e0f5c", "#ecd6ff" },
  { "#ffd866", "#6b3a05", "#fff4c2" }

local function back(tier, star)
  local light, dark, trim = table.unpack(tier)
  return art.svg(300, 420, ('<defs><radialGradient id="g" cx="50%%" cy="45%%" r="70%%"><stop offset="0" stop-color="%s"/>'
    .. '<stop offset="1" stop-color="%s"/></radialGradient></defs>'
    .. '<rect x="6" y="6" width="288" height="408" rx="26" fill="url(#g)" stroke="%s" stroke-width="10"/>'
    .. '<rect x="30" y="30" width="240" height="360" rx="16" fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.7"/>'
    .. '<circle cx="150" cy="210" r="78" fill="none" stroke="%s" stroke-width="6"/>'
    .. '<path d="M150 %d L172 192 L226 210 L172 228 L150 %d L128 228 L74 210 L128 192 Z" fill="%s"/>')
    :format(light, dark, trim, trim, trim, 210 - star, 210 + star, trim))
end

local function front(tier)
  local light, dark, trim = table.unpack(tier)
  return art.svg(300, 420, ('<defs><linearGradient id="f" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
    .. '<stop offset="1" stop-color="%s"/></linearGradient></defs>'
    .. '<rect x="6" y="6" width="288" height="408" rx="26" fill="url(#f)" stroke="%s" stroke-width="8"/>')
    :format(dark, light, trim))
end

-- A hall's banner of an equipment pool: a sword, its hilt low, over a glow.
local function banner(from, to, glow)
  return art.svg(900, 260, ('<linearGradient id="b" x2="1" y2="0.4"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
    .. '<rect width="900" height="260" rx="24" fill="url(#b)"/><circle cx="680" cy="130" r="150" fill="%s" fill-opacity="0.25"/>'
    .. '<g fill="%s" fill-opacity="0.8"><path d="M653 176 L738 74 L760 62 L752 86 L667 188 Z M632 157 L691 205 L682 215'
    .. ' L623 167 Z M653 183 L661 189 L639 215 L631 209 Z"/><circle cx="630" cy="218" r="9"/></g>'
    .. '<rect x="4" y="4" width="892" height="252" rx="22" fill="none" stroke="%s" stroke-width="6"/>'):format(from, to, glow, glow, glow))
end

return {
  img_summon_equip1 = banner("#3a2208", "#c07a20", "#ffe08a"),
  img_summon_equip2 = banner("#2a1050", "#7a3fc8", "#e3b8ff"),
  img_hero_card_back2 = back(BLUE, 40), img_hero_card_back3 = back(BLUE, 56),
  img_hero_card_back4 = back(PURPLE, 64), img_hero_card_back5 = back(GOLD, 72),
  back_equip_card2 = back(BLUE, 48), back_equip_card1 = back(GOLD, 70),
  img_equip_card2 = front(BLUE), img_equip_card1 = front(PURPLE), img_equip_card3 = front(GOLD),
}
