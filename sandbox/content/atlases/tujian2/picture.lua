-- The art of the collection book's picture 1.
local art = require "art"

local HUES = { "#3a6a9a", "#4a8a4a", "#8a4a7a" }
return {
  pic_1 = art.svg(320, 160, ('<rect width="320" height="160" rx="20" fill="%s"/>'):format(HUES[1])
    .. '<path d="M0 130Q80 80 160 120T320 100L320 160L0 160Z" fill="#140f24" fill-opacity="0.5"/>'
    .. '<circle cx="250" cy="44" r="22" fill="#fff0b0" fill-opacity="0.8"/>', { border = { 40, 40, 40, 40 } }),
}
