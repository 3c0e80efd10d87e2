-- Three pages on the camera, one shown at a time.
local function page(name, key, sprite)
  return column(name, { at = "center", gap = 30, active = false,
    with = { component("ClipPlayer", { default_clip = clip(name .. "_in", { length = 0.3, tracks = {
      { path = "", property = "scale", keys = { { 0, { 0.9, 0.9, 1 } }, { 0.3, { 1, 1, 1 } } } } } }), play_automatically = false }) },
    image("icon", sprite, { size = 120 }),
    text("text", key, { w = 820, wrap = true, font = "heading" }),
    text("next", "$camera_guide_next", { font = "small", color = "dim" }),
  })
end

return screen {
  image("shade", "white", { fill = true, color = "shade", tap = true }),
  page("tec1", "$camera_guide_1", "arrow_up"),
  page("tec2", "$camera_guide_2", "btn_plus"),
  page("tec3", "$camera_guide_3", "check"),
}
