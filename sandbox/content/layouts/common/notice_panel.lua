-- The code places the tips, so the list has no layout of its own. A tip is narrower than a dialog, so that it leaves
-- clear the close button at the dialog's top right corner, where it rests over a window's top; a long one wraps.
return screen {
  node("text_list", { size = { 720, 100 }, pos = { 0, 280 }, with = { component("List", { item_proto_id = "tip" }) },
    template(column("tip", { at = "bottom", w = 720, pad = { 40, 26 },
      image("back", "plate", { fill = { 0, 4 } }),
      text "Text",
      node("effect", { at = "center", size = 0 }),
    })),
  }),
}
