-- A sample of the hero templates: three small cards, a breakthrough box, and the large card.
return screen {
  row("cards", { at = "top", pos = { 0, -200 }, gap = 24,
    part("hero_item", { name = "owned" }), part("hero_item", { name = "fragments" }), part("hero_item", { name = "empty" }) }),
  part("tupo_level_box", { name = "tupo", at = "top", pos = { 0, -480 } }),
  part("hero_card_large", { name = "large", at = "bottom", pos = { 0, 200 } }),
}
