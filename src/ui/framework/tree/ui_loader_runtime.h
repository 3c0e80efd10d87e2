/*
 * Hands the loader's lookups of sprites, textures, fonts and translations to the shared
 * `UIResPool`, and takes clips from the tree itself. `UIResPool::instance` must be set before a
 * build reads such a reference.
 */
#pragma once

#include "ui/framework/tree/ui_loader.h"
#include "ui/framework/ui_res_pool.h"

namespace dravik {

/// Resolves the names in a UI tree through the `UIResPool`.
class UILoader_Runtime final : public UILoader {
 private:
  Ref<Sprite> OnReadSprite(const std::string& atlas_name, const std::string& sprite_name) override {
    return UIResPool::instance->GetSprite(atlas_name, sprite_name);
  }
  Ref<Texture> OnReadTexture(const std::string& tex_name) override { return UIResPool::instance->GetTexture(tex_name); }
  std::string OnTranslateLang(std::string_view lang_id) override { return UIResPool::instance->GetLang(lang_id); }
  Ref<Font> OnReadFont(const std::string& name) override { return UIResPool::instance->GetFont(name); }
  Ref<AnimationClip> OnReadClip(const std::string& name) override {
    // A name that is not in the table, or a `clips` array that is too short, fails `HasIndex` and
    // gives null, which `ReadClip` reports.
    const int index = tree()->clip_names.IndexOf(name);
    return tree()->clips.HasIndex(index) ? tree()->clips[index] : nullptr;
  }
};

}  // namespace dravik
