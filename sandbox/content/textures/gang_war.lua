-- The guild war's pictures: the war map's four quarters under each buff, and the buffs' items.
local art = require "art"

local function quarter(top, bottom, mark)
  return art.svg(1024, 1024, ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
    .. '<stop offset="1" stop-color="%s"/></linearGradient></defs><rect width="1024" height="1024" fill="url(#g)"/>'
    .. '<path d="M0 700Q256 620 512 700T1024 700" stroke="#ffffff" stroke-opacity="0.12" stroke-width="24" fill="none"/>'
    .. '<circle cx="%d" cy="300" r="120" fill="#ffffff" fill-opacity="0.05"/>'):format(top, bottom, mark))
end

local pictures = {
  ["21010490"] = art.svg(128, 128, '<rect x="30" y="10" width="8" height="110" fill="#6a4a2a"/><path d="M38 14H112L96 42L112 70H38Z"'
    .. ' fill="#c0392b" stroke="#4a1510" stroke-width="4"/>'),
  ["21010491"] = art.svg(128, 128, '<rect x="10" y="40" width="108" height="78" fill="#7a7a7a" stroke="#2a2a2a" stroke-width="4"/>'
    .. '<path d="M10 40V20H34V40M46 40V20H70V40M82 40V20H106V40" fill="#9a9a9a" stroke="#2a2a2a" stroke-width="4"/>'),
}
for quarter_at = 1, 4 do
  pictures["gang_pvp_map1_" .. quarter_at] = quarter("#4a5a3a", "#2a3420", 200 * quarter_at)
  pictures["gang_pvp_map2_" .. quarter_at] = quarter("#3a4a5a", "#1a2430", 200 * quarter_at)
end
return pictures
