-- The money bar: part("money_bar") where a panel adds `MoneyBarLogic` on "money_bar". An entry is what a tap
-- reaches, so its plus is an image that passes the tap on.
local o, placement = options_with_placement(..., "name")

-- The energy's countdown keeps the size of a small text on a bar drawn whole, however small a window draws its bar,
-- and stands on a plate of the entries' own, as the game's other countdowns over a picture do: over the campaign map's
-- white cloud a white countdown with a dark rim read as a smudge.
local shrink = placement.scale or 1
local countdown_height = math.ceil(30 / shrink)

local function entry(kind, stored)
  return row(kind .. "_item", { tap = true, bg = "well", pad = { 12, 6 }, gap = 8, size = { 250, 80 } },
    image("icon", "common/icon_money_" .. kind, { size = 44 }),
    column { grow = true, gap = 2, align = "left",
      text("Text", "0", { font = "small", align = "left", wrap = false }),
      bar("progress_bar", { fill_name = "bar", w = 110, h = 20, active = stored == true }) },
    image("btn_add", "common/btn_plus", { size = 40 }),
    node("pos", { size = 4 }),
    -- One line that hangs under the entry and ends where it ends, on a plate as long as the line, shown while energy
    -- comes back: a window that shows the energy leaves that room below the bar.
    row("times", { at = "bottom_right", pos = { -12, -3 - countdown_height }, bg = "well",
        pad = { math.ceil(10 / shrink), 0 }, active = false },
      text("Text", "", { h = countdown_height, font = math.ceil(28 / shrink), color = "white", wrap = false })))
end

return grid(o.name or "money_bar", { columns = 4, gap = 8, cell = { 250, 80 } }, placement,
  entry("gold"), entry("silver", true), entry("iron", true), entry("energy"),
  entry("honor"), entry("guoshi"), entry("course"), entry("seed"))
