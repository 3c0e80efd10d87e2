packer.bundle("shared", "partical/partical_common.ab", {})
packer.bundle("shared", "partical/partical_dropitem.ab", {})
packer.bundle("shared", "partical/partical_skill.ab", {})
packer.bundle("shared", "partical/partical.ab", {})
