-- The new guild boss's pictures: the backdrop of a boss without its own, the masks of the period's end over the
-- boss's picture, won and escaped, and the opened chest.
local art = require "art"

local function chest(body, lid)
  return art.svg(128, 128, ('<rect x="10" y="48" width="108" height="70" rx="10" fill="%s" stroke="#3a2410" stroke-width="4"/>'
    .. '<path d="M10 48Q64 0 118 48Z" fill="%s" stroke="#3a2410" stroke-width="4"/><rect x="54" y="60" width="20" height="26" rx="4"'
    .. ' fill="#f2c14e"/>'):format(body, lid))
end

return {
  -- The guild boss's chest and its challenge ticket, by their pictures.
  ["21010485"] = chest("#6a3f8a", "#9a6fc0"),
  ["21010022"] = art.svg(128, 128, '<rect x="8" y="30" width="112" height="68" rx="12" fill="#c0392b" stroke="#4a1510"'
    .. ' stroke-width="4"/>' .. art.glyph("⚔️", 64, 64, 52)),
  bg_21000 = art.svg(500, 430, '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a3a6a"/>'
    .. '<stop offset="1" stop-color="#15101f"/></linearGradient></defs><rect width="500" height="430" fill="url(#g)"/>'
    .. '<circle cx="250" cy="200" r="170" fill="#ffffff" fill-opacity="0.06"/>'),
  mask_gang_boss_result1 = art.svg(128, 128, '<circle cx="64" cy="64" r="62" fill="#fff"/>'),
  mask_gang_boss_result2 = art.svg(128, 128, '<path d="M64 2L126 64L64 126L2 64Z" fill="#fff"/>'),
  ["21010458"] = art.svg(128, 128, '<rect x="10" y="40" width="108" height="78" rx="10" fill="#8a5a2a" stroke="#3a2410" stroke-width="4"/>'
    .. '<path d="M10 40L30 10H98L118 40Z" fill="#c08a3e" stroke="#3a2410" stroke-width="4"/><circle cx="64" cy="78" r="12" fill="#f2c14e"/>'),
}
