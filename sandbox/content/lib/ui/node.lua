-- What all pieces share: their arguments, their placement, and how they become the description of a Template.
local node = {}

local Piece = {}
local Link = {}

local ANCHORS = {
  top_left = { 0, 1 }, top = { 0.5, 1 }, top_right = { 1, 1 },
  left = { 0, 0.5 }, center = { 0.5, 0.5 }, right = { 1, 0.5 },
  bottom_left = { 0, 0 }, bottom = { 0.5, 0 }, bottom_right = { 1, 0 },
}
-- "free" leaves a child's place across its row or column to others, such as the scroll view that moves it.
local SIDES = { left = "LeftOrTop", top = "LeftOrTop", center = "Center", right = "RightOrBottom", bottom = "RightOrBottom",
                free = "FreePos" }
local COMMON_OPTIONS = "size w h at pos pivot fill rect grow side active scale rotation with tap atlases"
local DEFAULT_SIZE = 100
local SCREEN = { 1080, 1920 }
local MAIN_AXIS = { row = 1, column = 2 }
local FLEXIBLE = { "flexibleWidth", "flexibleHeight" }

function node.is_piece(value) return getmetatable(value) == Piece end

function node.component(kind, fields)
  local component = { component = kind }
  for field, value in pairs(fields or {}) do component[field] = value end
  return component
end

-- As a component's field: the nearest node of that name.
function node.ref(name) return setmetatable({ name = name }, Link) end
-- As a component's field: the nearest node above with such a component, if there is one.
function node.enclosing(kind) return setmetatable({ kind = kind }, Link) end

-- One number, {horizontal, vertical}, or {left, top, right, bottom}, as the last.
function node.edges(value)
  if type(value) == "number" then return { value, value, value, value } end
  return #value == 2 and { value[1], value[2], value[1], value[2] } or value
end

local function flatten(items, into)
  local last = 0
  for key in next, items do last = math.type(key) and math.max(last, key) or last end
  for index = 1, last do
    local item = items[index]
    if node.is_piece(item) then
      into[#into + 1] = item
    elseif type(item) == "table" then
      flatten(item, into)
    elseif item then
      error(("a child must be a piece, not %q"):format(tostring(item)), 0)
    end
  end
  return into
end

-- Defines a piece. It is called with a name, a value and a table of options and children, each optional.
-- `build(piece, options, value)` finds the name and the children in the piece, and adds the rest.
function node.define(kind, own_options, build)
  local known = {}
  for option in (COMMON_OPTIONS .. " " .. own_options):gmatch("%S+") do known[option] = true end
  return function(...)
    local texts, options, children = {}, {}, {}
    for _, argument in ipairs { ... } do
      if type(argument) ~= "table" then
        texts[#texts + 1] = tostring(argument)
      elseif node.is_piece(argument) then
        children[#children + 1] = argument
      else
        flatten(argument, children)
        for key, value in pairs(argument) do
          if type(key) == "string" and not known[key] then error(("%s has no option %q"):format(kind, key), 2) end
          if type(key) == "string" then options[key] = value end
        end
      end
    end
    options.w = options.w or options.size and (tonumber(options.size) or options.size[1])
    options.h = options.h or options.size and (tonumber(options.size) or options.size[2])
    local piece = setmetatable({ kind = kind, name = texts[1], options = options, children = children, components = {} }, Piece)
    build(piece, options, texts[2])
    return piece
  end
end

function node.add(piece, kind, fields) table.insert(piece.components, node.component(kind, fields)) end

-- The sizes of a piece that is given none: a number, "fit" for its content's, or "wide" for all that it can get.
function node.default_size(piece, w, h) piece.w, piece.h = w, h end

local function is_placed(options) return options.at or options.fill or options.rect or options.pos end

local function point(value)
  return type(value) == "table" and value or ANCHORS[value] or error(("there is no anchor %q"):format(value), 0)
end

-- `extent` holds a number, "fit" or "wide" for each axis.
local function rect_of(options, extent)
  if options.rect then return options.rect end
  if options.fill then
    local left, top, right, bottom = table.unpack(node.edges(options.fill == true and 0 or options.fill))
    return { anchor_min = { 0, 0 }, anchor_max = { 1, 1 }, pivot = options.pivot and point(options.pivot),
             offset_min = { left, bottom }, offset_max = { -right, -top } }
  end
  local anchor = point(options.at or "center")
  local rect = { anchor_min = {}, anchor_max = {}, size_delta = {}, pivot = point(options.pivot or anchor),
                 anchored_position = options.pos or { 0, 0 } }
  for axis = 1, 2 do
    local is_wide = extent[axis] == "wide"
    rect.anchor_min[axis], rect.anchor_max[axis] = is_wide and 0 or anchor[axis], is_wide and 1 or anchor[axis]
    rect.size_delta[axis] = tonumber(extent[axis]) or 0
  end
  return rect
end

-- What a piece asks for on each axis: a number, "fit" or "wide".
local function extent_of(piece)
  local options = piece.options
  if options.fill or options.rect then return { 0, 0 } end
  return { options.w or piece.w or DEFAULT_SIZE, options.h or piece.h or DEFAULT_SIZE }
end

-- Its share of the spare room along a row or column, if it takes any.
local function share_of(piece, axis)
  return tonumber(piece.options.grow) or (piece.options.grow or extent_of(piece)[axis] == "wide") and 1 or nil
end

-- The room within a row's or column's padding, and what one share of its spare room comes to. Lists are filled before
-- the first layout has run, so what stretches is saved at about the size that it will get.
local function estimate_room(piece, size)
  local main = MAIN_AXIS[piece.flow]
  if not main then return { size = size } end
  local inner = { size[1] - piece.pad[1] - piece.pad[3], size[2] - piece.pad[2] - piece.pad[4] }
  local spare, shares = inner[main] + piece.gap, 0
  for _, child in ipairs(piece.children) do
    if not is_placed(child.options) then
      local share = share_of(child, main)
      spare, shares = spare - piece.gap - (not share and tonumber(extent_of(child)[main]) or 0), shares + (share or 0)
    end
  end
  return { size = size, across = math.max(inner[3 - main], 0), share = math.max(spare, 0) / shares }
end

-- The rectangle of a piece, and the components that tell the layout about it.
local function place(piece, flow, room)
  local options, extent, state, element = piece.options, extent_of(piece), {}, {}
  local main = not is_placed(options) and MAIN_AXIS[flow]
  state.ignoreLayout = flow and is_placed(options) and true or nil
  if main then
    local across, share = 3 - main, share_of(piece, main)
    state.keepSide = options.side and assert(SIDES[options.side], "there is no such side")
    if piece.stretches and across == 1 and not options.w and not options.side then extent[1] = "wide" end
    if extent[across] == "wide" then extent[across], state.keepSide = room.across, "FullSize" end
    if share then extent[main], element[FLEXIBLE[main]] = share * room.share, share end
    -- A column would otherwise widen with a row in it whose children grow, and a row likewise. A grid reports a share
    -- of -1, which would cancel that of a neighbour.
    local fixed_axis = piece.flow == "grid" and main or MAIN_AXIS[piece.flow] and 3 - MAIN_AXIS[piece.flow]
    if fixed_axis then element[FLEXIBLE[fixed_axis]] = element[FLEXIBLE[fixed_axis]] or 0 end
  end
  local fits = (extent[1] == "fit" and 1 or 0) + (extent[2] == "fit" and 2 or 0)
  state.useContentSize = ({ "Width", "Height", "Both" })[fits]

  local components = { node.component("UIState", state) }
  if next(element) then components[2] = node.component("LayoutElement", element) end
  return rect_of(options, extent), components
end

local function size_of(rect, parent_size)
  local function at(key, axis, default) return rect[key] and rect[key][axis] or default end
  local size = {}
  for axis = 1, 2 do
    size[axis] = parent_size[axis] * (at("anchor_max", axis, 0.5) - at("anchor_min", axis, 0.5))
      + at("size_delta", axis, at("offset_max", axis, 0) - at("offset_min", axis, 0))
  end
  return size
end

local function has_component(description, kind)
  for _, component in ipairs(description.components) do
    if component.component == kind then return true end
  end
end

-- A node has one layout element: the fields of one in `with`, such as a least size, join those of its placement.
local function add_component(components, component)
  for _, present in ipairs(components) do
    if component.component == "LayoutElement" and present.component == "LayoutElement" then
      for field, value in pairs(component) do present[field] = value end
      return
    end
  end
  components[#components + 1] = node.component(component.component, component)
end

local function describe(piece, default_name, flow, room)
  local options = piece.options
  local rect, components = place(piece, flow, room)
  for _, list in ipairs { piece.components, options.with or {} } do
    for _, component in ipairs(list) do add_component(components, component) end
  end
  local description = {
    name = piece.name ~= "" and piece.name or default_name, rect = rect, components = components, children = {},
    active = options.active, tag = piece.sub_tree and "sub:" .. piece.sub_tree,
    scale = tonumber(options.scale) and { options.scale, options.scale, 1 } or options.scale,
    rotation = options.rotation and { 0, 0, options.rotation },
  }
  if options.tap then
    if not piece.is_graphic then components[#components + 1] = node.component("EmptyImage") end
    components[#components + 1] = node.component("Button", { transition = "None" })
  end
  local own_room = estimate_room(piece, size_of(rect, room.size))
  for index, child in ipairs(piece.children) do
    description.children[index] = describe(child, child.kind .. index, piece.flow, own_room)
  end
  return description
end

local function child_path(path, child) return path == "" and child.name or path .. "/" .. child.name end

local function find_below(description, path, name)
  for _, child in ipairs(description.children) do
    local found = child.name == name and child_path(path, child) or find_below(child, child_path(path, child), name)
    if found then return found end
  end
end

-- `trail` holds the node and those above it, with their paths.
local function follow(link, trail)
  for index = #trail, 1, -1 do
    local description, path = table.unpack(trail[index])
    if link.kind and has_component(description, link.kind) then return path end
    local found = link.name and find_below(description, path, link.name)
    if found then return found end
  end
  if link.name then error(("there is no node %q to refer to"):format(link.name), 0) end
end

local function resolve_links(description, path, trail)
  trail[#trail + 1] = { description, path }
  for _, component in ipairs(description.components) do
    for field, value in pairs(component) do
      if getmetatable(value) == Link then component[field] = follow(value, trail) end
    end
  end
  for _, child in ipairs(description.children) do resolve_links(child, child_path(path, child), trail) end
  trail[#trail] = nil
end

function node.describe(piece, name)
  local description = describe(piece, name, nil, { size = SCREEN })
  resolve_links(description, "", {})
  return description
end

-- Visits a piece or a description, and all below it.
function node.walk(tree, visit)
  visit(tree)
  for _, child in ipairs(tree.children) do node.walk(child, visit) end
end

return node
