return part("network_hint", { text = "$network_delay", at = "top", pos = { 0, -340 } })
