-- A breakthrough gift offer, its items drawn with their borders.
return dialog { title = "$tupo_gift_title", close = "btn_exit",
  part("gift_offer", { limit = true, title = false }),
}
