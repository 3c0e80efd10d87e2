-- The guild war's point chest on the guild window's war tab: closed while it fills or waits to be claimed, open and
-- empty once claimed.
local art = require "art"

local function chest(body, lid, inside)
  return art.svg(128, 128, ('<rect x="10" y="52" width="108" height="66" rx="10" fill="%s" stroke="#3a2410" stroke-width="4"/>'
    .. '%s<rect x="54" y="62" width="20" height="24" rx="4" fill="#f2c14e"/>'):format(body, inside)
    .. ('<path d="M10 52Q64 %d 118 52Z" fill="%s" stroke="#3a2410" stroke-width="4"/>'):format(lid == "open" and 70 or 6,
      lid == "open" and "#6a5a4a" or "#c08a3e"))
end

return {
  icon_chest1 = chest("#8a5a2a", "shut", ""),
  icon_chest2 = chest("#6a6a6a", "open", '<rect x="18" y="56" width="92" height="20" fill="#2a2218"/>'),
}
