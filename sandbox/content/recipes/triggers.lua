-- The scenes' stories, one trigger file a scene, found by its name in the file list.
for _, path in ipairs(packer.list("triggers", ".csv")) do
  packer.file("private", "data/" .. path, packer.read(path))
end
