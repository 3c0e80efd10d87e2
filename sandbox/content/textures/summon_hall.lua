-- The summon hall's pictures: each pool's banner, the border of a featured pool, the offers' banners, the month
-- heroes' backdrops, and the backs of the pool screens' large cards by colour.
local art = require "art"
local elements = require "elements"

-- A banner in two tones, with rays from a glow and a scatter of stars.
local function banner(width, height, from, to, glow)
  local rays = {}
  for i = 0, 11 do
    local a = math.rad(i * 30)
    rays[#rays + 1] = ('<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s" fill-opacity="0.16"/>'):format(width * 0.72, height / 2,
      width * 0.72 + math.cos(a) * width, height / 2 + math.sin(a) * width, width * 0.72 + math.cos(a + 0.18) * width,
      height / 2 + math.sin(a + 0.18) * width, glow)
  end
  local stars = {}
  for i = 1, 14 do
    local x, y = (i * 137) % width, (i * 71) % height
    stars[#stars + 1] = ('<circle cx="%d" cy="%d" r="%d" fill="#ffffff" fill-opacity="0.7"/>'):format(x, y, 2 + i % 3)
  end
  return art.svg(width, height, ('<linearGradient id="b" x2="1" y2="0.4"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
    .. '<radialGradient id="g"><stop stop-color="%s" stop-opacity="0.9"/><stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
    .. '<rect width="%d" height="%d" rx="24" fill="url(#b)"/>%s<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#g)"/>%s'
    .. '<rect x="4" y="4" width="%d" height="%d" rx="22" fill="none" stroke="%s" stroke-width="6"/>'):format(from, to, glow, glow,
    width, height, table.concat(rays), width * 0.72, height / 2, height * 0.7, table.concat(stars), width - 8, height - 8, glow))
end

local pictures = {
  -- Blue for the standing pool, purple and gold as the pools grow rarer.
  img_summon_pool1 = banner(900, 260, "#1b3a8c", "#3d7fe0", "#9fd0ff"),
  img_summon_pool2 = banner(900, 260, "#3a1670", "#8a3fd8", "#e3b8ff"),
  img_summon_pool3 = banner(900, 260, "#6e2a10", "#e08a2a", "#ffe08a"),
  img_summon_pool6 = banner(900, 260, "#5a3a08", "#d8a628", "#fff2b0"),
  img_summon_pool7 = banner(900, 260, "#15502a", "#4fb860", "#d0ffb0"),
  img_hero_banner4 = banner(880, 240, "#4a1660", "#c04fa0", "#ffd0f0"),
  img_rechagre_reward4 = banner(880, 240, "#6a3a08", "#e0a030", "#fff0a0"),
  img_summon_border1 = art.svg(900, 260, '<rect x="5" y="5" width="890" height="250" rx="24" fill="none" stroke="#ffd76e" stroke-width="10"/>'
    .. '<rect x="16" y="16" width="868" height="228" rx="18" fill="none" stroke="#fff6d0" stroke-width="3"/>'),
}
for color = 1, 5 do
  local light, dark = table.unpack(elements.TONES[color])
  pictures["img_month_hero" .. color] = banner(880, 240, dark, light, "#fff4c0")
  pictures["bg_summon_hero" .. color] = art.svg(560, 760, ('<radialGradient id="c" cy="0.35" r="0.8"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
    .. '<rect width="560" height="760" rx="36" fill="url(#c)"/><rect x="10" y="10" width="540" height="740" rx="30" fill="none" stroke="%s" stroke-width="8"/>'):format(light, dark, light))
end
return pictures
