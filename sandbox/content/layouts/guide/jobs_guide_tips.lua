-- The careers' tip, which any press closes.
return dialog { title = "$jobs_guide_title", close = false,
  text("content", "$jobs_guide_tip", { wrap = true, w = 800 }),
}
