-- The code places the tips, so the list has no layout of its own.
return screen {
  node("text_list", { size = { 880, 100 }, pos = { 0, 280 }, with = { component("List", { item_proto_id = "tip" }) },
    template(column("tip", { at = "bottom", w = 880, pad = { 40, 26 },
      image("back", "plate", { fill = { 0, 4 } }),
      text "Text",
      node("effect", { at = "center", size = 0 }),
    })),
  }),
}
