-- Reads the configuration tables: a free line, the column names, then one row a line.
Csv = {}

local function split(line)
  local cells, cell = {}, nil
  for piece in (line .. ","):gmatch("([^,]*),") do
    cell = cell and cell .. "," .. piece or piece
    local is_quoted = cell:sub(1, 1) == '"'
    if not is_quoted or select(2, cell:gsub('"', "")) % 2 == 0 then
      cells[#cells + 1] = is_quoted and cell:sub(2, -2):gsub('""', '"') or cell
      cell = nil
    end
  end
  return cells
end

local function convert(cell)
  if cell:sub(1, 1) == "{" then return assert(load("return " .. cell, "=cell", "t", {}))() end
  return tonumber(cell) or cell
end

function Csv.rows_by_id(text)
  local next_line = text:gmatch("[^\r\n]+")
  next_line()
  local rows, names = {}, split(next_line())
  for line in next_line do
    local row = {}
    for index, cell in ipairs(split(line)) do
      if cell ~= "" then row[names[index]] = convert(cell) end
    end
    rows[row.id] = row
  end
  return rows
end
