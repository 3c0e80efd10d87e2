-- The hero cards' frames by colour, the rating letters, the fragment mark.
local art = require "art"
local elements = require "elements"

local pictures = {
  icon_fragment = art.svg(64, 64, '<path d="M32 4L58 24L48 58L16 58L6 24Z" fill="#c07cff" stroke="#140f24" stroke-width="4"/>'
    .. '<path d="M32 12L32 50M14 28L50 28" stroke="#fff" stroke-opacity="0.5" stroke-width="4"/>'),
}
for color = 1, 5 do
  local light, dark = table.unpack(elements.TONES[color])
  pictures["bg_head_box" .. color] = art.svg(128, 128, ('<rect x="4" y="4" width="120" height="120" rx="16" fill="none" stroke="%s" stroke-width="8"/>'
    .. '<rect x="4" y="4" width="120" height="120" rx="16" fill="none" stroke="#140f24" stroke-width="2"/>'):format(light), { border = { 24, 24, 24, 24 } })
end
for rating, letter in ipairs { "C", "B", "A", "S", "SS" } do
  pictures["pic_quality" .. rating] = art.svg(72, 56, ('<rect x="2" y="2" width="68" height="52" rx="12" fill="#2a2d55" stroke="#ffc65a" stroke-width="3"/>'
    .. '<text x="36" y="42" font-family="DejaVu Sans" font-weight="bold" font-size="34" text-anchor="middle" fill="#fff0b0">%s</text>'):format(letter))
end
-- The experience bar's fill while it fills and once it is full.
for name, tone in pairs { img_progress_green_2 = { "#b5f27a", "#2f9a3c" }, img_progress_blue_2 = { "#7fd4ff", "#1c4fb8" } } do
  pictures[name] = art.svg(64, 24, ('<linearGradient id="g" x2="0" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
    .. '<rect x="1" y="1" width="62" height="22" rx="11" fill="url(#g)"/>'):format(tone[1], tone[2]), { border = { 12, 11, 12, 11 } })
end
return pictures
