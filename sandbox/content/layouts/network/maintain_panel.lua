return part("network_hint", "", { at = "top", pos = { 0, -220 } })
