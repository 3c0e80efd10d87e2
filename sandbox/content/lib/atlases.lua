-- The UI's atlases. Each file "atlases/NAME.lua" or "atlases/NAME/any.lua" returns pictures by name.
local atlases = {}

local by_name

function atlases.all()
  if by_name then return by_name end
  by_name = {}
  for _, path in ipairs(packer.list("atlases", ".lua")) do
    local name = path:match("^atlases/([^/.]+)")
    by_name[name] = by_name[name] or {}
    for sprite, picture in pairs(dofile(packer.path(path))) do
      if by_name[name][tostring(sprite)] then error(("%s: %s/%s is already drawn"):format(path, name, sprite), 0) end
      by_name[name][tostring(sprite)] = picture
    end
  end
  return by_name
end

-- By "atlas/sprite".
function atlases.picture(id)
  local atlas, sprite = id:match("^(.-)/(.*)$")
  return (atlases.all()[atlas] or {})[sprite] or error(("there is no sprite %q"):format(id), 0)
end

return atlases
