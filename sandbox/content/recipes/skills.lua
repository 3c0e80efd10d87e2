-- TODO(battle/skill): add the templates and clips of the sample skills.
packer.bundle("private", "data/skill_config.ab", {})
