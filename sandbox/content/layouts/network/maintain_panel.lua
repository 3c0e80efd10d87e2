return part("network_hint", { text = "", at = "top", pos = { 0, -220 } })
