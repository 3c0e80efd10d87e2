-- The heroes' colour tabs, for a `tabs`: "tap_0" for every colour, on at first, then "tap_1" to "tap_5", each with its
-- colour's icon. part("colour_tabs", { width = 130 }).
local o = options(..., "width")
local colour_tabs = {}
for colour = 0, 5 do
  local icon = colour == 0 and "hero_card/pic_zhenrong_all" or ("common/icon_element" .. colour)
  colour_tabs[#colour_tabs + 1] = tab("tap_" .. colour, "", { w = o.width, on = colour == 0, image("icon", icon, { at = "center", size = 64 }) })
end
return colour_tabs
