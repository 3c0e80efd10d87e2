-- The item boxes' backgrounds by colour grade (0 an empty box), borderless ("c"), in the bag ("b"), the legendary
-- badge and the mark of a head portrait.
local art = require "art"

local GRADES = {
  [0] = { "#2a2d55", "#1a1b3c" }, { "#8a8fa6", "#4d5166" }, { "#5fcf6a", "#25743a" }, { "#55a8ff", "#2446a8" },
  { "#c07cff", "#5e2aa8" }, { "#ffc65a", "#b4601a" },
}

local function face(light, dark, border)
  return ('<linearGradient id="f" x2="0" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'):format(light, dark)
    .. ('<rect x="2" y="2" width="124" height="124" rx="20" fill="url(#f)"%s/>'):format(border and ' stroke="#140f24" stroke-width="4"' or "")
    .. '<rect x="10" y="10" width="108" height="54" rx="14" fill="#ffffff" fill-opacity="0.12"/>'
end

local pictures = {
  icon_quaility2_5l = art.svg(120, 80, '<rect x="4" y="8" width="112" height="64" rx="14" fill="#ff7a2a" stroke="#140f24" stroke-width="5"/>'
    .. '<text x="60" y="56" font-family="DejaVu Sans" font-weight="bold" font-size="40" text-anchor="middle" fill="#fff6d0">L</text>'),
  icon_head = art.svg(64, 64, '<circle cx="32" cy="32" r="28" fill="#3f7be0" stroke="#140f24" stroke-width="4"/>'
    .. '<circle cx="32" cy="25" r="9" fill="#fff6d0"/><path d="M15 48C17 37 47 37 49 48Z" fill="#fff6d0"/>'),
}
for grade, tones in pairs(GRADES) do
  pictures["bg_item_bag" .. grade] = art.svg(128, 128, face(tones[1], tones[2], true))
  pictures["bg_item_bag" .. grade .. "c"] = art.svg(128, 128, face(tones[1], tones[2], false))
  -- The bag's cells: the face under a darker rim.
  pictures["bg_item_bag" .. grade .. "b"] = art.svg(128, 128, face(tones[1], tones[2], true)
    .. ('<rect x="6" y="6" width="116" height="116" rx="17" fill="none" stroke="%s" stroke-width="5"/>'):format(tones[2]))
end
return pictures
