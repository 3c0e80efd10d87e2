#pragma once

#include "platform/bundle/asset.h"

namespace dravik {

/// How a pixel's colour is computed. `Textured` is texture x vertex colour x "_Color", in grey with the keyword
/// "GRAY" and with the alpha of "_MaskTex" with "MASK". `Scrolling` runs that texture along u. `Spotlight` darkens
/// all but a circle ("_CenterX", "_CenterY", "_Radius", in texture coordinates). `MakeOpaque` sets the target's
/// alpha to 1 and leaves its colours.
NAMED_ENUM(ShaderEffect, Textured, Scrolling, Spotlight, MakeOpaque, Error);
NAMED_ENUM(BlendMode, Opaque, Alpha, Additive);

/// Render queues order what a camera draws: lower ones first.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kLastOpaqueQueue = 2500;
inline constexpr int kTransparentQueue = 3000;

/// A named way to draw: one of the built-in effects with its blending and depth rules.
class Shader final : public Asset {
 public:
  RECORD(Shader, Asset);
  MEMBER(ShaderEffect, effect);
  /// An opaque shader blends by alpha while its material has the keyword "_TRANSPARENT".
  MEMBER(BlendMode, blend, BlendMode::Alpha);
  /// A material's floats "_ZWrite" and "_Culling" override these two.
  MEMBER(bool, writes_depth);
  MEMBER(bool, culls_back_faces);
  /// Tinted by the ambient light, and fogged before a perspective camera.
  MEMBER(bool, in_atmosphere);
  MEMBER(int32_t, render_queue, kTransparentQueue);

  /// A built-in or registered shader; null when there is none of that name.
  static Ref<Shader> Find(std::string_view name);
  /// Lets `Find`, and with it the materials of bundles, use a shader that came with the content.
  static void Register(Ref<Shader> shader);
  static Array<Ref<Shader>> All();
  /// Plain magenta: what a material without a shader is drawn with.
  static Ref<Shader> ErrorShader();
  /// Compiles the programs in common use now, so that no later frame has to.
  static void WarmUpAll();

  bool HasProperty(std::string_view property) const;
};

}  // namespace dravik
