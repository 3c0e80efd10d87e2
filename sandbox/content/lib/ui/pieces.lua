-- The pieces that layouts are made of. README.md lists them with their options.
local node = require "ui.node"
local theme = require "ui.theme"
local atlases = require "atlases"

local add, define, default_size = node.add, node.define, node.default_size
local ui = { theme = theme, component = node.component, ref = node.ref }

local ALIGNMENTS = {
  top_left = "UpperLeft", top = "UpperCenter", top_right = "UpperRight",
  left = "MiddleLeft", center = "MiddleCenter", right = "MiddleRight",
  bottom_left = "LowerLeft", bottom = "LowerCenter", bottom_right = "LowerRight",
}
local GROUP_OPTIONS = "gap pad align bg color"

local function color(value) return theme.colors[value] or value end
local function alignment(name) return ALIGNMENTS[name] or error(("there is no alignment %q"):format(name), 0) end
local function sprite_id(name) return name:find("/") and name or "common/" .. name end
local function prepend(piece, child) table.insert(piece.children, 1, child) end

-- Only a solid image takes presses.
local function add_image(piece, sprite, is_solid, fields)
  local id = sprite and sprite ~= "" and sprite_id(sprite) or nil
  local image = node.component("Image", fields)
  image.sprite, image.color = id, color(piece.options.color)
  image.raycastType = (is_solid or piece.options.tap) and "Default" or "Never"
  if image.fillCenter == nil then image.fillCenter = true end
  image.type = image.type or (piece.options.sliced or id and atlases.picture(id).border) and "Sliced" or "Simple"
  table.insert(piece.components, image)
  piece.is_graphic = true
  return id and atlases.picture(id)
end

local function add_background(piece, default)
  local options = piece.options
  local sprite = options.bg == nil and default or options.bg
  if sprite or options.color then add_image(piece, sprite or nil, true) end
end

local function add_group(piece, flow, defaults)
  local options = piece.options
  piece.flow, piece.gap = flow, options.gap or defaults.gap or theme.gap
  piece.pad = node.edges(options.pad or defaults.pad or options.bg and theme.gap or 0)
  add(piece, flow == "row" and "HorizontalLayoutGroup" or "VerticalLayoutGroup", {
    spacing = piece.gap, padding = piece.pad, childAlignment = alignment(options.align or defaults.align),
  })
end

local function add_grid(piece, cell)
  local options = piece.options
  piece.flow = "grid"
  add(piece, "GridLayoutGroup", {
    cellSize = cell, spacing = { options.gap or theme.gap, options.gap or theme.gap },
    padding = node.edges(options.pad or 0), childAlignment = alignment(options.align or "top"),
    constraint = options.columns and "FixedColumnCount", constraintCount = options.columns,
  })
end

-- Plain things

ui.node = define("node", "", function() end)

ui.space = define("space", "", function(piece, options)
  default_size(piece, 0, 0)
  options.grow = options.grow or not (options.w or options.h) or nil
end)

ui.image = define("image", "color solid sliced fields", function(piece, options, sprite)
  local picture = add_image(piece, sprite, options.solid, options.fields)
  if picture then default_size(piece, picture.width, picture.height) end
end)

ui.picture = define("picture", "color solid", function(piece, options, texture)
  piece.is_graphic = true
  add(piece, "RawImage", {
    texture = texture, color = color(options.color), raycastType = (options.solid or options.tap) and "Default" or "Never",
  })
end)

ui.text = define("text", "font color align wrap shrink outline outline_width rich", function(piece, options, value)
  local font = options.font or "body"
  local size = theme.font[font] or font
  local is_bound = options.w or options.grow or options.fill or options.rect or options.wrap
  -- `wrap = false` keeps a text on one line, even one that shrinks, which shrinks only to fit its height.
  local wraps = options.wrap ~= false
    and (options.wrap or options.shrink or options.wrap == nil and is_bound and not options.h and not options.fill)
  piece.is_graphic = true
  default_size(piece, options.wrap and "wide" or "fit", options.shrink and size * 1.4 or "fit")
  add(piece, "Text", {
    text = value, font = "Default Font", fontSize = size, color = color(options.color or "text"),
    alignment = alignment(options.align or "center"), supportRichText = options.rich ~= false,
    horizontalOverflow = wraps and "Wrap" or "Overflow", verticalOverflow = options.shrink and "Truncate" or "Overflow",
    resizeTextForBestFit = options.shrink, resizeTextMinSize = size // 2, resizeTextMaxSize = size,
  })
  if options.outline then
    local width = options.outline_width or size >= theme.font.body and 3 or 2
    add(piece, "Outline", {
      effectColor = color(options.outline == true and "ink" or options.outline), effectDistance = { width, -width },
    })
  end
  -- In a column, a text wraps at the column's width.
  piece.in_column = function()
    if options.wrap ~= false and not options.side then piece.stretches, piece.components[1].horizontalOverflow = true, "Wrap" end
  end
end)

function ui.divider() return ui.image("", "divider", { w = "wide" }) end

-- Groups

local function add_column(piece, defaults)
  add_group(piece, "column", defaults)
  for _, child in ipairs(piece.children) do
    if child.in_column and not child.options.at and not child.options.fill then child.in_column() end
  end
end

ui.row = define("row", GROUP_OPTIONS, function(piece)
  add_background(piece)
  add_group(piece, "row", { align = "center" })
  default_size(piece, "fit", "fit")
  piece.stretches = true
end)

ui.column = define("column", GROUP_OPTIONS, function(piece)
  add_background(piece)
  add_column(piece, { align = "top" })
  default_size(piece, "wide", "fit")
end)

ui.grid = define("grid", GROUP_OPTIONS .. " cell columns", function(piece, options)
  add_background(piece)
  add_grid(piece, options.cell or { 150, 150 })
  default_size(piece, options.columns and "fit" or "wide", "fit")
end)

-- Controls

local function label(value, options)
  return ui.text("Text", value or "", { fill = options.fill, font = options.font, outline = options.outline or true, color = "white", shrink = true, wrap = options.wrap })
end

ui.button = define("button", "style sprite font color", function(piece, options, value)
  local style = options.style or "gold"
  local picture = add_image(piece, options.sprite or "btn_" .. style, true)
  if options.sprite then
    default_size(piece, picture and picture.width, picture and picture.height)
    add(piece, "Button", { targetGraphic = "." })
    if value then prepend(piece, label(value, { fill = 0, font = options.font })) end
  else
    default_size(piece, 320, 116)
    add(piece, "Button", {
      targetGraphic = ".", transition = "SpriteSwap",
      pressedSprite = sprite_id("btn_" .. style .. "_pressed"), disabledSprite = sprite_id "btn_grey",
    })
    prepend(piece, label(value, { fill = { 22, 14, 22, 24 }, font = options.font or "button", outline = theme.tones[style][3] }))
  end
  add(piece, "ButtonScale", { useRealtime = true })
end)

local function add_toggle(piece, mark)
  add(piece, "Toggle", { graphic = mark, isOn = piece.options.on, transition = "None", group = node.enclosing "ToggleGroup" })
end

ui.toggle = define("toggle", "on", function(piece, _, value)
  prepend(piece, value and ui.text("Text", value, { color = "dim" }) or ui.space { w = 0 })
  prepend(piece, ui.image("box", "check_box", { ui.image("mark", "check") }))
  add(piece, "EmptyImage")
  add_group(piece, "row", { align = "center", gap = value and theme.gap or 0 })
  add_toggle(piece, "./box/mark")
  default_size(piece, "fit", "fit")
end)

ui.tab = define("tab", "on font label_fill", function(piece, options, value)
  add_image(piece, "tab", true)
  -- A tab's name stays on one line: a name too long for its tab would otherwise break inside a word. A tab that draws
  -- more of its own moves its label aside by `label_fill`, its margins.
  prepend(piece, label(value, { fill = options.label_fill or { 14, 8, 14, 4 }, font = options.font, wrap = false }))
  prepend(piece, ui.image("mark", "tab_on", { fill = true }))
  add_toggle(piece, "./mark")
  default_size(piece, "wide", 100)
end)

ui.tabs = define("tabs", GROUP_OPTIONS .. " remember", function(piece, options)
  add_group(piece, "row", { align = "center", gap = 8 })
  add(piece, "ToggleGroup", { saveMode = options.remember and "ByName" })
  default_size(piece, "wide", "fit")
end)

ui.input = define("input", "limit content lines", function(piece, options, hint)
  local function line(name, value, tint)
    return ui.text(name, value, { fill = { 28, 12 }, align = options.lines and "top_left" or "left", color = tint, rich = false, wrap = options.lines ~= nil })
  end
  add_image(piece, "input", true)
  prepend(piece, line("Text", "", "text"))
  prepend(piece, line("Placeholder", hint or "", "dim"))
  add(piece, "InputField", {
    textComponent = "./Text", placeholder = "./Placeholder", transition = "None", characterLimit = options.limit,
    contentType = options.content, lineType = options.lines and "MultiLineSubmit",
  })
  default_size(piece, "wide", 50 + 46 * (options.lines or 1))
end)

ui.bar = define("bar", "style value fill_name", function(piece, options, value)
  add_image(piece, "bar_track")
  if value then prepend(piece, ui.text("Text", value, { fill = true, font = "small", color = "white", outline = true })) end
  prepend(piece, ui.image(options.fill_name or "img", "bar_" .. (options.style or "green"), {
    fill = 6, with = { node.component("ClipSlider", { left = 0, right = options.value or 1 }) },
  }))
  default_size(piece, "wide", 44)
end)

ui.slider = define("slider", "style", function(piece, options)
  add(piece, "EmptyImage")
  prepend(piece, ui.node("Handle Slide Area", { fill = { 32, 0 }, ui.image("Handle", "knob", { h = "wide" }) }))
  prepend(piece, ui.image("track", "bar_track", { w = "wide", h = 36,
    ui.node("fill_area", { fill = 6, ui.image("fill", "bar_" .. (options.style or "gold"), { fill = true }) }) }))
  add(piece, "Slider", { fillRect = "./track/fill_area/fill", handleRect = "./Handle Slide Area/Handle", transition = "None" })
  default_size(piece, "wide", 64)
end)

ui.icon_cell = define("icon_cell", "bg icon count", function(piece, options, texture)
  add_image(piece, options.bg or "cell")
  prepend(piece, ui.text(options.count or "num", { at = "bottom_right", pos = { -14, 8 }, font = "small", color = "white", outline = true, align = "right" }))
  prepend(piece, ui.picture(options.icon or "icon", texture, { fill = 14 }))
  default_size(piece, 150, 150)
end)

-- Lists

local LIST_OPTIONS = GROUP_OPTIONS .. " horizontal columns cell select scroll view"

-- Lays the piece's children out, and unless `scroll = false` moves it into a scroll view that takes its place. The
-- scroll view's inner node, which holds the `ScrollRect`, is "view", or the name that `view` gives.
local function arrange(piece, options, cell)
  if options.columns then
    add_grid(piece, cell)
  elseif options.horizontal then
    add_group(piece, "row", { align = options.scroll == false and "center" or "left", gap = 14, pad = 0 })
  else
    add_column(piece, { align = "top", gap = 14, pad = 0 })
  end
  if options.scroll == false then return default_size(piece, "wide", "fit") end

  local content = ui.node(piece.name or "content", options.horizontal and { at = "left", w = "fit", h = "wide" } or { at = "top", w = "wide", h = "fit" })
  for _, field in ipairs { "flow", "gap", "pad", "components", "children" } do content[field] = piece[field] end
  local view = ui.node(options.view or "view", { fill = options.bg == false and 0 or 14, content })
  add(view, "EmptyImage")
  add(view, "RectMask2D")
  add(view, "ScrollRect", { content = "./" .. content.name, horizontal = options.horizontal == true, vertical = not options.horizontal })
  piece.name, piece.flow, piece.components, piece.children = content.name .. "_scroll", nil, {}, { view }
  add_background(piece, "well")
  default_size(piece, "wide", options.horizontal and 200 or 600)
end

ui.scroll = define("scroll", LIST_OPTIONS, function(piece, options) arrange(piece, options, options.cell) end)

ui.item = define("item", GROUP_OPTIONS, function(piece)
  add_background(piece, "card")
  add_group(piece, "row", { align = "left", pad = { 28, 18 } })
  default_size(piece, "wide", 160)
end)

ui.list = define("list", LIST_OPTIONS .. " dynamic", function(piece, options)
  local item = assert(#piece.children == 1 and piece.children[1], "a list holds one piece, its item")
  item.name = item.name ~= "" and item.name or piece.name .. "_item"
  item.sub_tree = item.name
  if options.select then
    add(piece, "ToggleGroup")
    table.insert(item.children, ui.image("selected", "selected", { fill = true }))
    if not item.is_graphic then add(item, "EmptyImage") end
    for _, component in ipairs(item.components) do component.raycastType = component.raycastType and "Default" end
    add(item, "Toggle", { graphic = "./selected", transition = "None", group = node.enclosing "ToggleGroup" })
  end
  add(piece, "List", { item_proto_id = item.name, isDynamic = options.dynamic })
  arrange(piece, options, options.cell or { item.options.w or item.w, item.options.h or item.h })
end)

ui.light_list = define("light_list", LIST_OPTIONS, function(piece, options, cell)
  local stand_in = ui.node(assert(cell, "a light list names its cell"))
  stand_in.sub_tree, stand_in.cell = "cell of " .. piece.name, cell
  prepend(piece, stand_in)
  add(piece, "LightList", { item_prefab = "./" .. cell })
  arrange(piece, options, options.cell or { 150, 150 })
end)

-- One graphic that draws a cell of layouts/cells/ as a single mesh, refilled by code through `LightGraphic::UpdateUI`.
-- It takes the size that it is given; `tap = true` lets it take presses.
ui.light = define("light", "", function(piece, options, cell)
  local stand_in = ui.node(assert(cell, "a light element names its cell"))
  stand_in.sub_tree, stand_in.cell = "cell of " .. piece.name, cell
  prepend(piece, stand_in)
  piece.is_graphic = true
  add(piece, "LightGraphic", { prefab = "./" .. cell, raycastType = options.tap and "Default" or "Never" })
end)

-- Makes a named piece a sub-tree of the file, from which a sub-view or a widget builds it.
function ui.template(piece)
  piece.sub_tree = piece.name
  return piece
end

-- Windows

ui.screen = define("screen", "", function(_, options) options.fill = options.fill or true end)

-- `title_tap = true` lets the title take presses and holds, unchanged to the eye.
ui.dialog = define("dialog", GROUP_OPTIONS .. " title close title_tap", function(piece, options)
  add_background(piece, "frame")
  add_column(piece, { align = "top", gap = 36, pad = { 64, options.title and 116 or 76, 64, 64 } })
  if options.title then
    table.insert(piece.children, ui.image("title", "ribbon", { at = "top", pos = { 0, 48 }, w = 680,
      tap = options.title_tap,
      label(options.title, { fill = { 110, 8, 110, 36 }, font = "title", outline = theme.tones.red[3] }) }))
  end
  if options.close ~= false then
    table.insert(piece.children, ui.button(options.close or "btn_close", { sprite = "btn_close", at = "top_right", pos = { 22, 26 } }))
  end
  default_size(piece, 920, "fit")
end)

-- `close_in_title` puts the close button inside the title's header, "title/btn_exit", in the same place.
ui.page = define("page", GROUP_OPTIONS .. " title close close_in_title", function(piece, options)
  options.fill = true
  add_background(piece, "page")
  add_column(piece, { align = "top", pad = { 36, 190, 36, 36 } })
  local title = ui.image("title", "header", { at = "top", w = "wide",
    label(options.title, { fill = { 170, 10, 170, 36 }, font = "title" }) })
  table.insert(piece.children, title)
  if options.close ~= false then
    local close = ui.button(options.close or "btn_close", { sprite = "btn_back", at = "top_left", pos = { 24, -16 } })
    table.insert(options.close_in_title and title.children or piece.children, close)
  end
end)

return ui
