-- Each language file is the files of its folder under texts/, joined. A key may be given only once.
local function language_file(name)
  local parts, given_in = { "# " .. name }, {}
  for _, path in ipairs(packer.list("texts/" .. name, ".txt")) do
    local text, line_number = packer.read(path), 0
    for line in text:gmatch("([^\n]*)\n?") do
      line_number = line_number + 1
      local key, place = line:match("^([^#=][^=]*)="), packer.path(path) .. ":" .. line_number
      if key and given_in[key] then error(("%s: %s is already given in %s"):format(place, key, given_in[key]), 0) end
      if key then given_in[key] = place end
    end
    parts[#parts + 1] = text
  end
  return table.concat(parts, "\n")
end

packer.file("shared", "lang/base_lang.txt", language_file "base_lang")
packer.file("private", "data/lang/lang.txt", language_file "lang")
packer.file("private", "data/lang/game_ui.txt", language_file "game_ui")
packer.file("private", "data/lang/error.txt", packer.read "texts/error.json")

-- What start-up needs before anything is downloaded.
packer.file("package", "device.ini", packer.read "package/device.ini")
packer.bundle("package", "builtin", require("layouts").with_templates("builtin", {
  { "BytesAsset", "data/world_config", { bytes = packer.read "package/world_config.json" } },
  { "BytesAsset", "lang/local_lang--len", { bytes = language_file "local_lang" } },
}))
