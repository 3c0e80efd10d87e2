-- A championship fight's result: won or lost, the score of the win and of the opponent's grade, then a win's items
-- revealed one by one, or the day's defeats allowed with those used marked; the button leaves the battle.
local entry = node("entry", { size = { 180, 200 }, part("item_box", { name = "itembox3x", at = "top" }) })
local defeat = node("defeat", { size = 64, image("bg", "cell", { fill = true }), image("pic", "championships/icon_lose", { fill = 6 }) })

local function score_line(name, key)
  return row(name, { gap = 16, text("Text1", key, { font = "body" }), text("Text2", "", { font = "heading", color = "gold" }) })
end

return screen { atlases = { "tollgate" },
  image("bg", "white", { fill = true, color = "shade" }),
  column { at = "center", gap = 26,
    node("title_win", { size = { 860, 180 }, image("ribbon", "ribbon", { fill = true }),
      text("Text", "$championship_result_win", { fill = { 0, 0, 0, 30 }, font = 72, color = "gold", outline = true }) }),
    node("title_lose", { size = { 860, 180 }, active = false,
      text("Text", "$championship_result_lose", { fill = true, font = 72, color = "dim", outline = true }) }),
    node("item_result", { size = { 860, 220 },
      column("result_info", { at = "center", gap = 10,
        score_line("info1", "$championship_result_win_score"),
        score_line("info2", "$championship_result_hard_score"),
        row("score", { gap = 16, text("Text1", "$championship_result_score", { font = "heading" }), text("score", "", { font = "title", color = "gold" }) }),
      }),
    }),
    column("content", { w = 860, gap = 12, node("rewards", { size = { 860, 420 }, list("list", { columns = 4, cell = { 180, 200 }, h = 420, pad = { 0, 40 }, entry }) }) }),
    column("defeated_info", { w = 860, gap = 12, active = false,
      text("Text", "$championship_result_defeats", { font = "body" }),
      list("list", { horizontal = true, scroll = false, gap = 12, w = "fit", h = 64, defeat }),
    }),
    button("btn_ok", "$btn_ok", { w = 320 }),
  },
}
