-- A sample of the hero templates: three small cards, a breakthrough box, the cards in a light list, and the large card.
return screen {
  row("cards", { at = "top", pos = { 0, -200 }, gap = 24,
    part("hero_item", { name = "owned" }), part("hero_item", { name = "fragments" }), part("hero_item", { name = "empty" }) }),
  part("tupo_level_box", { name = "tupo", at = "top", pos = { 0, -480 } }),
  -- The same cards and box in a light list.
  node("light", { at = "top", pos = { 0, -560 }, size = { 600, 240 },
    light_list("cards", "hero_item", { horizontal = true, cell = { 190, 230 }, fill = true, scroll = false }) }),
  part("hero_card_large", { name = "large", at = "bottom", pos = { 0, 200 } }),
}
