-- An explanation with its rewards.
return dialog { close = "btn_exit",
  text("title", { color = "gold", font = "heading" }),
  text("content", { wrap = true, w = 760, align = "left" }),
  column("reward_info", { w = 760, gap = 12,
    text("label", "$reward_tips_rewards", { color = "dim", align = "left", w = "wide" }),
    list("item_group", { horizontal = true, scroll = false, part("item_box", { name = "item" }) }),
  }),
}
