-- A period activity's stages under `title`: the sigils that their first clears give and the achievement stars
-- above, the list of the played stages and the next, each with its points, and the awards' and ranking's buttons.
local o = options(..., "title")

local stage_item = node("item_stage", { size = { 900, 170 }, tap = true,
  image("bg", "card", { fill = true }),
  text("Text1", "", { at = "left", pos = { 30, 30 }, size = { 420, 50 }, align = "left", font = "heading", shrink = true }),
  text("Text2", "", { at = "left", pos = { 30, -30 }, size = { 420, 44 }, align = "left", rich = true, color = "gold" }),
  text("Text3", "", { at = "right", pos = { -40, 40 }, size = { 160, 40 }, align = "right", rich = true, font = "small" }),
  image("icon_chengjiu", "tollgate/pic_chengjiu_get", { at = "right", pos = { -200, 0 }, size = 80 }),
  image("icon_get", "glow", { at = "right", pos = { -40, -30 }, size = { 150, 60 }, color = "#7ddc6ac0", active = false,
    text("Text", "$period_act_tollgate_cleared", { fill = true, font = "small", outline = true, shrink = true }) }),
  node("lock", { fill = true, active = false,
    image("shade", "white", { fill = true, color = "#000000a0" }),
    image("pic", "main_city/icon_lock", { at = "center", pos = { 0, 20 }, size = 70 }),
    text("Text", "", { at = "center", pos = { 0, -40 }, size = { 400, 40 }, font = "small", color = "gold" }),
  }),
})

-- It opens over the activity's entrance, whose buttons and title would show through a shade.
return screen {
  -- Solid, so that no press reaches the entrance or home beneath it.
  image("bg", "white", { fill = true, color = "#05030ff4", solid = true }),
  column { at = "top", pos = { 0, -120 }, gap = 24,
    text("title", o.title, { font = 64, color = "gold", outline = true }),
    column("stage_info", { gap = 12,
      row("normal_progress", { gap = 14,
        text("label", "$period_act_tollgate_sigils", { color = "dim" }),
        node("bar", { size = { 480, 34 },
          image("track", "bar_track", { fill = true }),
          image("pic", "bar_gold", { fill = 3, with = { component("ClipSlider", { left = 0, right = 0 }) } }),
        }),
        text("Text", "", { w = 120, color = "gold" }),
      }),
      row("starbox", { gap = 10,
        image("star1", "tollgate/icon_chengjiu_star_gray", { size = 56 }),
        image("star2", "tollgate/icon_chengjiu_star_gray", { size = 56 }),
        image("star3", "tollgate/icon_chengjiu_star_gray", { size = 56 }),
        image("star4", "tollgate/icon_chengjiu_star_gray", { size = 56 }),
        image("star5", "tollgate/icon_chengjiu_star_gray", { size = 56 }),
      }),
    }),
    list("content", { view = "scroll_rect_info", gap = 14, w = 940, h = 1000, stage_item }),
    row { gap = 30,
      button("btn_reward", "$period_act_enter_reward", { style = "blue", w = 380 }),
      button("btn_toplist", "$period_act_tollgate_ranking", { style = "blue", w = 380,
        image("icon_quality", "common/icon_quaility2_1", { at = "top_left", size = { 48, 32 } }) }),
    },
  },
  button("btn_exit", "", { sprite = "btn_close", at = "top_right", pos = { -30, -30 }, size = 90 }),
}
