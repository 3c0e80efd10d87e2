-- The shared files that start-up loads before any server is chosen, other than texts, sounds and effects.

-- Without a file of its own, the font is the machine's default face.
packer.bundle("shared", "font/font_en.ab", { { "Font", "font_en", { font_size = 32 } } })

-- These add to the shaders that the client has built in.
packer.bundle("shared", "shader/scene_shader.ab", {
  { "Shader", "Scene/Blended", { blend = "Alpha", in_atmosphere = true } },
})
packer.bundle("shared", "shader/role_shader.ab", { { "Shader", "Role/Glow", { blend = "Additive" } } })
packer.bundle("shared", "shader/partical_shader.ab", {
  { "Shader", "Particles/Ground", { blend = "Alpha", render_queue = 2900 } },
})

packer.bundle("shared", "scenes/scene_common.ab", {
  { "Material", "scene_solid", { shader_name = "Scene/Solid" } },
})
packer.file("shared", "scenes/scenes_deps.txt", "# <scene>.ab=<bundle>,<bundle>: the sample scenes need no others.\n")
