-- The fight engine. The client finds the scripts of its folders by looking for compressed files.
for _, path in ipairs(packer.list("lua", ".lua")) do
  packer.file("private", "data/" .. path .. ".gz", packer.gzip(packer.read(path)))
end
