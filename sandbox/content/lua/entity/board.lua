-- The engine's copy of the board. A request names cleared pieces by position only, so their colours come from here.
-- Pieces are { color, ice_layer, bubble_life }, kept by position: 11 to 58.
Board = { ROWS = 5, COLUMNS = 8, COLORS = 5, BUBBLE = 10, BONUS4 = 400 }
Board.__index = Board

local function position_of(row, column) return row * 10 + column end

-- Row by row, as the records list a whole board.
Board.POSITIONS = {}
for row = 1, Board.ROWS do
  for column = 1, Board.COLUMNS do table.insert(Board.POSITIONS, position_of(row, column)) end
end

function Board.column_of(position) return position % 10 end

function Board.color_of(piece) return piece.color % 10 end

function Board.is_bubble(piece) return piece.color - Board.color_of(piece) == Board.BUBBLE end

function Board.new(items)
  local board = setmetatable({ pieces = {} }, Board)
  for index, position in ipairs(Board.POSITIONS) do board:put(position, items[index]) end
  return board
end

function Board:put(position, item)
  self.pieces[position] = { color = item.color, ice_layer = item.ice_layer or 0, bubble_life = item.bubble_life or 0 }
end

function Board:swap(first, second) self.pieces[first], self.pieces[second] = self.pieces[second], self.pieces[first] end

function Board:refill(supplys)
  for _, supply in ipairs(supplys or {}) do
    local filled_rows = Board.ROWS - #supply.supply_colors
    for index, item in ipairs(supply.supply_colors) do self:put(position_of(filled_rows + index, supply.line), item) end
  end
end

function Board:collapse()
  for column = 1, Board.COLUMNS do
    local free_row = 1
    for row = 1, Board.ROWS do
      if self.pieces[position_of(row, column)] then
        self:swap(position_of(row, column), position_of(free_row, column))
        free_row = free_row + 1
      end
    end
  end
end

local function matched_positions(step)
  local positions, seen = {}, {}
  for _, combo in ipairs(step.clean_combos or {}) do
    for _, match in ipairs(combo.match_infos) do
      for _, item in ipairs(match.item_info) do
        if not seen[item.position] then table.insert(positions, item.position) end
        seen[item.position] = true
      end
    end
  end
  return positions
end

-- Follows one clearing of the client's. Returns the pieces that left the board, each with its `position`.
function Board:clear(step)
  local cleared = {}
  for _, position in ipairs(matched_positions(step)) do
    local piece = self.pieces[position]
    if piece.ice_layer > 0 then
      piece.ice_layer = piece.ice_layer - 1
    else
      piece.position, self.pieces[position] = position, nil
      table.insert(cleared, piece)
    end
  end
  for _, position in ipairs(step.ice_bombs or {}) do
    self.pieces[position].ice_layer = self.pieces[position].ice_layer - 1
  end
  for _, bonus in ipairs(step.bonus or {}) do self:put(bonus.zhu_position, bonus) end
  self:collapse()
  return cleared
end

-- A bubble bursts with the move after its life has reached 1. Returns the changed ones as records.
function Board:age_bubbles()
  local updates = {}
  for _, position in ipairs(Board.POSITIONS) do
    local piece = self.pieces[position]
    if piece and Board.is_bubble(piece) and piece.bubble_life > 1 then
      piece.bubble_life = piece.bubble_life - 1
      table.insert(updates, { zhu_position = position, color = piece.color, bubble_life = piece.bubble_life })
    end
  end
  return updates
end

local NEIGHBOUR_STEPS = { 1, 10 }

function Board:is_in_run(position)
  local color = self.pieces[position].color
  local function alike(offset) return (self.pieces[position + offset] or {}).color == color end
  for _, step in ipairs(NEIGHBOUR_STEPS) do
    if alike(-step) and (alike(-2 * step) or alike(step)) or alike(step) and alike(2 * step) then return true end
  end
  return false
end

function Board:has_move()
  for _, position in ipairs(Board.POSITIONS) do
    for _, step in ipairs(NEIGHBOUR_STEPS) do
      if self.pieces[position + step] then
        self:swap(position, position + step)
        local matches = self:is_in_run(position) or self:is_in_run(position + step)
        self:swap(position, position + step)
        if matches then return true end
      end
    end
  end
  return false
end

-- Deals plain pieces with no run and at least one move. Returns them as records.
function Board:reshuffle(random)
  local items = {}
  repeat
    self.pieces = {}
    for index, position in ipairs(Board.POSITIONS) do
      repeat
        items[index] = { zhu_position = position, color = random:range(1, Board.COLORS) }
        self:put(position, items[index])
      until not self:is_in_run(position)
    end
  until self:has_move()
  return items
end
