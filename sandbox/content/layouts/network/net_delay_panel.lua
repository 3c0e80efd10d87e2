return part("network_hint", "$network_delay", { at = "top", pos = { 0, -340 } })
