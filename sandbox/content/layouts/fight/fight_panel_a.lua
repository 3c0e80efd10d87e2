-- The battle screen, back to front. The battlefield ends just under the board's top edge, which on any screen lies a
-- little above the middle; so the board hangs on the middle too, and the cards take what is left below it.
local ROWS, COLUMNS, CELL_WIDTH, CELL_HEIGHT = 5, 8, 132, 134
local GRID_SIZE = { COLUMNS * CELL_WIDTH, ROWS * CELL_HEIGHT }
local BOARD_TOP, BOARD_HEIGHT = 980, 700

local function cell(index)
  local row, column = index // COLUMNS, index % COLUMNS
  return node("cell_" .. index, {
    pos = { (column - (COLUMNS - 1) / 2) * CELL_WIDTH, ((ROWS - 1) / 2 - row) * CELL_HEIGHT }, size = { CELL_WIDTH, CELL_HEIGHT },
    tap = true, with = { component "DragEventHandler" },
    image("Image", "a_fight/normal" .. (row * 2 + column) % 5 + 1),
    image("stone", "a_fight/stone", { active = false }),
  })
end

local cells = {}
for index = 0, ROWS * COLUMNS - 1 do cells[index + 1] = cell(index) end

-- The board's squares are opaque, and the table under them would be drawn for nothing. It shows through three windows
-- instead, below the squares and beside them, each with the whole table in it so that its shading stays the same.
-- The windows reach a little under the squares, whose bottom lies SQUARES_DOWN below the table's top and whose sides
-- lie SQUARES_OUT from its middle.
local SQUARES_DOWN, SQUARES_OUT, UNDER = 635, 528, 2
local function table_window(name, rect, table_rect)
  return node(name, { rect = rect, with = { component "RectMask2D" },
    image("table", "a_fight/board_table", { rect = table_rect, solid = true }) })
end
local across = 2 * (SQUARES_OUT - UNDER)
local function spans(anchor_min, anchor_max, offset_min, offset_max)
  return { anchor_min = anchor_min, anchor_max = anchor_max, offset_min = offset_min, offset_max = offset_max }
end
local table_top = node("table", {
  rect = { anchor_min = { 0, 0 }, anchor_max = { 1, 0.5 }, offset_min = { -40, -40 }, offset_max = { 40, -30 } },
  table_window("below", spans({ 0, 0 }, { 1, 1 }, { 0, 0 }, { 0, UNDER - SQUARES_DOWN }),
    spans({ 0, 0 }, { 1, 1 }, { 0, 0 }, { 0, SQUARES_DOWN - UNDER })),
  table_window("left", spans({ 0, 0 }, { 0.5, 1 }, { 0, 0 }, { UNDER - SQUARES_OUT, 0 }),
    spans({ 0, 0 }, { 2, 1 }, { 0, 0 }, { across, 0 })),
  table_window("right", spans({ 0.5, 0 }, { 1, 1 }, { SQUARES_OUT - UNDER, 0 }, { 0, 0 }),
    spans({ -1, 0 }, { 1, 1 }, { -across, 0 }, { 0, 0 })),
  image("ledge", "a_fight/board_ledge", { at = "top", pos = { 0, 10 }, w = "wide" }),
})

-- New pieces wait below the window.
local board = node("board", { at = "bottom", pivot = "top", pos = { 0, BOARD_TOP }, size = { 1080, BOARD_HEIGHT },
  image("squares", "a_fight/board_squares", { size = GRID_SIZE, solid = true }),
  node("window", { size = GRID_SIZE, with = { component "RectMask2D" }, node("grid", { size = GRID_SIZE, cells }) }),
  part "fight/board_covers",
  image("frame", "a_fight/board_frame", { size = { 1084, 700 }, fields = { fillCenter = false } }),
  image("crest", "a_fight/board_crest", { at = "top", pivot = "center", pos = { 0, -4 } }),
})

local function figures(name, format, options)
  return node(name, options, { with = { component("SpriteList", { gap = -6 }), component("ArtText", { format = format }) } })
end

local function scale(value) return { value, value, 1 } end

local combo_pop = clip("combo_pop", { tracks = {
  { path = "combo_val", property = "scale", ease = "smooth", keys = { { 0, scale(2.4) }, { 0.14, scale(1.1) }, { 0.3, scale(1.3) } } },
  { path = "bg", property = "scale", ease = "smooth", keys = { { 0, scale(0.5) }, { 0.16, scale(1.25) }, { 0.36, scale(1) } } },
  { path = "", component = "CanvasGroup", property = "alpha", keys = { { 0, 1 }, { 1.7, 1 }, { 2, 0 } } },
} })

local combo = node("combo_node", { pos = { 0, 180 }, size = { 420, 280 }, active = false,
  with = { component "CanvasGroup", component("ClipPlayer", { default_clip = combo_pop, play_automatically = false }) },
  image("bg", "a_fight/glow_1", { size = { 560, 380 } }),
  figures("combo_val", "combo_count_{0}", { pos = { 0, 62 } }),
  text("combo_word", "$fight_combo", { pos = { 0, -28 }, font = "title", color = "gold", outline = true }),
  text("attack_word", "$fight_combo_attack", { pos = { 14, -86 }, pivot = "right", color = "white", outline = true }),
  figures("attck_val", "combo_rate_{0}", { pos = { 18, -84 }, pivot = "left" }),
})

-- What flies is placed from the screen's lower left corner.
local function flier(size) return { at = "bottom_left", pivot = "center", size = size } end

local shades, notices = part "fight/overlays"
local cards, items = part("fight/hero_bar", { board_top = BOARD_TOP, board_height = BOARD_HEIGHT })

return screen { atlases = { "a_fight", "common" },
  table_top,
  node("middle", { size = { 1080, 1920 }, board }),
  items,
  cards,
  part "fight/top_bar",
  shades,
  node("fight_buffer_effect", flier(0)),
  node("add_mp_node", { fill = true, node("node", flier(0), { active = false }), picture("buffer_node", flier(64), { active = false }) }),
  -- In front of the board's effects.
  node("canvas2", { fill = true, with = { component "Canvas", component "GraphicRaycaster" },
    combo,
    node("drop_node", { fill = true, picture("node", flier(120), { active = false }) }),
    notices,
  }),
}
