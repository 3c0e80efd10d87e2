-- The frames around a player's head, by gender, and around a head portrait in an item box.
local art = require "art"

local function ring(light, dark)
  return art.svg(160, 160, ('<circle cx="80" cy="80" r="72" fill="none" stroke="%s" stroke-width="12"/>'
    .. '<circle cx="80" cy="80" r="64" fill="none" stroke="%s" stroke-width="4"/>'):format(dark, light))
end

-- The frames a player can own, and the pins worn on the portrait.
local function frame(outer, inner, gem)
  return art.svg(160, 160, ('<circle cx="80" cy="80" r="72" fill="none" stroke="%s" stroke-width="14"/>'
    .. '<circle cx="80" cy="80" r="62" fill="none" stroke="%s" stroke-width="4"/>'
    .. '<circle cx="80" cy="10" r="12" fill="%s" stroke="#1c1836" stroke-width="3"/>'):format(outer, inner, gem))
end

local function pin(emoji)
  return art.svg(64, 64, '<circle cx="32" cy="32" r="30" fill="#1c1836" stroke="#f3c768" stroke-width="4"/>'
    .. art.glyph(emoji, 32, 34, 40))
end

return {
  role_head1 = frame("#e0b040", "#7a5410", "#ff5a5a"),
  role_head2 = frame("#70d0a0", "#1e6a48", "#7ad7ff"),
  role_head3 = frame("#b07ae0", "#4a2470", "#ffd75a"),
  role_head4 = frame("#e06a4a", "#702414", "#f3f3f3"),
  icon_pin2 = pin("🔥"),
  icon_pin3 = pin("⭐"),
  bg_head_man = ring("#9fd2ff", "#2a5f9e"),
  bg_head_female = ring("#ffc2e0", "#a23d73"),
  hero_head0 = art.svg(160, 160, '<circle cx="80" cy="80" r="76" fill="#1c1836"/>'
    .. '<circle cx="80" cy="80" r="70" fill="none" stroke="#f3c768" stroke-width="10"/>'
    .. '<circle cx="80" cy="80" r="63" fill="none" stroke="#8a5a1c" stroke-width="3"/>'),
}
