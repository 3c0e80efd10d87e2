-- The large hero card's frame and the picture behind its hero ("hero_bg_{0}" of `bg_pic_id`), by colour, and the plain
-- ground of a card whose hero has no picture behind it.
local art = require "art"
local elements = require "elements"

local pictures = {}
for color = 1, 5 do
  local light, dark = table.unpack(elements.TONES[color])
  pictures["hero_card" .. color] = art.svg(480, 660, ('<rect x="8" y="8" width="464" height="644" rx="36" fill="none" stroke="%s" stroke-width="16"/>'
    .. '<rect x="24" y="24" width="432" height="612" rx="26" fill="none" stroke="%s" stroke-width="5"/>'):format(light, dark))
end
-- A glow of the colour behind the figure, fading into the night at the card's foot, where the name lies; rays and a
-- ring around the head.
for color = 1, 5 do
  local light, dark = table.unpack(elements.TONES[color])
  local rays = {}
  for ray = 0, 11 do
    rays[#rays + 1] = ('<path d="M240 250 L%d %d L%d %d Z" fill="%s" fill-opacity="0.10"/>'):format(
      240 + math.floor(700 * math.cos(ray * math.pi / 6)), 250 + math.floor(700 * math.sin(ray * math.pi / 6)),
      240 + math.floor(700 * math.cos(ray * math.pi / 6 + 0.18)), 250 + math.floor(700 * math.sin(ray * math.pi / 6 + 0.18)), light)
  end
  pictures["hero_bg_" .. color] = art.svg(480, 660, ('<defs><radialGradient id="g" cx="50%%" cy="38%%" r="75%%">'
    .. '<stop offset="0" stop-color="%s"/><stop offset="0.45" stop-color="%s"/><stop offset="1" stop-color="#12142b"/>'
    .. '</radialGradient><linearGradient id="f" x1="0" y1="0" x2="0" y2="1"><stop offset="0.6" stop-color="#12142b" stop-opacity="0"/>'
    .. '<stop offset="1" stop-color="#12142b" stop-opacity="0.9"/></linearGradient>'
    .. '<clipPath id="c"><rect x="8" y="8" width="464" height="644" rx="36"/></clipPath></defs>'
    .. '<rect x="8" y="8" width="464" height="644" rx="36" fill="url(#g)"/><g clip-path="url(#c)">%s</g>'
    .. '<circle cx="240" cy="250" r="150" fill="none" stroke="%s" stroke-width="4" stroke-opacity="0.35"/>'
    .. '<circle cx="240" cy="250" r="210" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.2"/>'
    .. '<rect x="8" y="8" width="464" height="644" rx="36" fill="url(#f)"/>'):format(light, dark, table.concat(rays), light, light))
end
pictures.hero_card_ground = art.svg(480, 660, '<rect x="8" y="8" width="464" height="644" rx="36" fill="#2a2d55"/>')
return pictures
