return icon_cell()
