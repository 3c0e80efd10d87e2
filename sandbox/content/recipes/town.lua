-- The least of a town: the first entry loads it whatever the scene, and a battle hides it.
-- TODO(main_city): its ground and buildings.
packer.bundle("shared", "scenes/550004.ab", { { "SceneAsset", "550004", { roots = { {
  name = "town",
  components = { { component = "SceneInfo" } },
  children = {
    { name = "main_camera", tag = "MainCamera", components = { { component = "Camera", background_color = "#1c1850" } } },
    { name = "empty_root" },
  },
} } } } })
packer.bundle("shared", "building/building3.ab", {})
packer.bundle("shared", "building/building2.ab", {})
