-- While the voice button is held: the microphone with its volume bars and the seconds left, or the cancel look.
local bars = {}
for i = 1, 7 do
  bars[i] = image("gray" .. i, "white", { size = { 18, 16 + 10 * i }, at = "bottom_left", pos = { (i - 1) * 26, 0 },
    color = "green", active = false })
end

return screen {
  node("box", { at = "center", size = { 440, 440 },
    image("bg", "card", { fill = true }),
    column("voicebox", { fill = 24, gap = 12,
      row { gap = 20, align = "bottom",
        image("mic", "voice/mic", { size = 160 }),
        node("signal_info", { size = { 180, 90 }, table.unpack(bars) }),
      },
      text("countdown", "10", { font = "title", color = "gold" }),
      text("tip", "$voice_tip_send", { font = "small", wrap = true, w = 380 }),
    }),
    column("voice_cancel", { fill = 24, gap = 12, active = false,
      image("cancel", "voice/cancel", { size = 160 }),
      text("tip", "$voice_tip_cancel", { font = "small", color = "red", wrap = true, w = 380 }),
    }),
  }),
}
