-- The light form of the small hero card. Code sets its portrait, so the cell names no sample picture, which a light
-- graphic would have to find loaded wherever it draws.
local cell = part("hero_item", { name = "hero_item" })
for _, child in ipairs(cell.children) do
  for _, component in ipairs(child.components) do
    if component.component == "RawImage" then component.texture = nil end
  end
end
return cell
