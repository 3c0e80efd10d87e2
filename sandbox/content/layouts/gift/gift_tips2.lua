-- A gift offer that plays its pack's effect on the window.
return dialog { close = "btn_exit",
  part("gift_offer", { limit = true }),
}
