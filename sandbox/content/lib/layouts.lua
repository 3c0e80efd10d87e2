-- Reads the files under layouts/, and makes UI-tree files and templates of them.
local art = require "art"
local atlases = require "atlases"
local node = require "ui.node"

local layouts = {}

local UI_LAYER = 5
local SPRITE_FIELDS = { "sprite", "pressedSprite", "disabledSprite" }
-- The fields from which a light graphic's seed loads those sprites.
local SPRITE_ID_FIELDS = { "sprite_id", "pressedSpriteId", "disabledSpriteId" }
local NO_TREES = { parts = true, cells = true, builtin = true, loadingasset = true }

local scope = setmetatable({}, { __index = _G })
for name, piece in pairs(require "ui.pieces") do scope[name] = piece end

local function run(path, ...) return assert(loadfile(packer.path(path), "t", scope))(...) end
local function name_of(path) return path:match("([^/]+)%.lua$") end

function scope.part(name, options) return run("layouts/parts/" .. name .. ".lua", options) end

-- Those of a part's options that `names` lists, and the others.
local function split(given, names)
  local listed, own, others = {}, {}, {}
  for option in names:gmatch("%S+") do listed[option] = true end
  for key, value in pairs(given or {}) do
    if listed[key] then own[key] = value else others[key] = value end
  end
  return own, others
end

-- A part's options: `local o = options(..., "width title")`. Any other stops the build.
function scope.options(given, names)
  local own, others = split(given, names)
  local unknown = next(others)
  if unknown ~= nil then error(("the part has no option %q"):format(tostring(unknown)), 2) end
  return own
end

-- The options of a part that places a piece: those that `names` lists, and the others for that piece, which refuses
-- what it does not know.
function scope.options_with_placement(given, names) return split(given, names) end

local packed_clips = {}

-- Packs an animation clip, the first time that its name is given, and returns the name.
function scope.clip(name, description)
  if not packed_clips[name] then packer.bundle("shared", "ui/clips/" .. name .. ".ani", { { "AnimationClip", name, description } }) end
  packed_clips[name] = true
  return name
end

-- A player of these clips that waits to be told.
function scope.plays(...) return node.component("ClipPlayer", { clips = { ... }, play_automatically = false }) end

function scope.parts(folder)
  local pieces = {}
  for index, path in ipairs(packer.list("layouts/parts/" .. folder, ".lua")) do pieces[index] = run(path) end
  return pieces
end

-- Calls `use(name, piece)` for the files of a folder, and puts the file's name before any error.
local function each_layout(folder, use, skipped)
  for _, path in ipairs(packer.list(folder, ".lua")) do
    if not (skipped or {})[path:match("^layouts/([^/]+)")] then
      local ok, problem = pcall(function()
        local piece = run(path)
        use(name_of(path), assert(node.is_piece(piece) and piece, "a layout returns one piece"))
      end)
      if not ok then error(packer.path(path) .. ": " .. problem, 0) end
    end
  end
end

local function each_component(description, visit)
  node.walk(description, function(part)
    for _, component in ipairs(part.components) do visit(component) end
  end)
end

-- Adds the pictures of the sprites that a description names to a table, by id.
local function collect_sprites(description, pictures)
  each_component(description, function(component)
    for _, field in ipairs(SPRITE_FIELDS) do
      if component[field] then pictures[component[field]] = atlases.picture(component[field]) end
    end
  end)
  return pictures
end

local function ui_text_keys()
  local keys = {}
  for _, path in ipairs(packer.list("texts/game_ui", ".txt")) do
    for key in ("\n" .. packer.read(path)):gmatch("\n([^#=\n]+)=") do keys[key] = true end
  end
  return keys
end

-- The atlases that a layout lists, and those of the cells of its light lists.
local function listed_atlases(piece, sprites_of_cells)
  local names = {}
  node.walk(piece, function(part)
    for _, name in ipairs(part.options.atlases or {}) do
      names[#names + 1] = atlases.all()[name] and name or error(("there is no atlas %q"):format(name), 0)
    end
    if not part.cell then return end
    for id in pairs(sprites_of_cells[part.cell] or error(("there is no cell %q"):format(part.cell), 0)) do
      names[#names + 1] = id:match("^[^/]+")
    end
  end)
  return names
end

local function template(name, description)
  description.layer = UI_LAYER
  return { "Template", name, description }
end

-- Returns the sprites of each cell.
local function pack_cells()
  local assets, sprites_of_cells = {}, {}
  each_layout("layouts/cells", function(name, piece)
    local description = node.describe(piece, name)
    sprites_of_cells[name] = collect_sprites(description, {})
    each_component(description, function(component)
      for index, field in ipairs(SPRITE_FIELDS) do component[SPRITE_ID_FIELDS[index]], component[field] = component[field], nil end
    end)
    assets[#assets + 1] = template(name, description)
  end)
  packer.bundle("private", "data/ui/game_ui_preload.ab", assets)
  return sprites_of_cells
end

function layouts.pack()
  local sprites_of_cells, keys = pack_cells(), ui_text_keys()
  each_layout("layouts", function(name, piece)
    local description = node.describe(piece, name)
    collect_sprites(description, {})
    each_component(description, function(component)
      local key = component.text and component.text:match("^%$(.*)")
      if key and not keys[key] then error(("texts/game_ui has no key %q"):format(key), 0) end
    end)
    packer.file("shared", "ui/ui_" .. name .. ".da0", packer.ui_tree(name, description, listed_atlases(piece, sprites_of_cells)))
  end, NO_TREES)
end

-- Adds to a bundle's assets the layouts of one folder as templates, with copies of the sprites that they need.
function layouts.with_templates(folder, assets)
  local pictures = {}
  each_layout("layouts/" .. folder, function(name, piece)
    local description = node.describe(piece, name)
    collect_sprites(description, pictures)
    assets[#assets + 1] = template(piece.name or name, description)
  end)
  for _, asset in ipairs(next(pictures) and art.atlas(folder .. "_sprites", pictures) or {}) do assets[#assets + 1] = asset end
  return assets
end

return layouts
