/*
 * Builds shader programs from one vertex and one fragment source, varied by defines, and sets them
 * up for a material. `Use` reduces the material, its textures and the scene's atmosphere to a kind
 * and a set of option bits, fetches that program from a table that compiles on demand, then fills
 * in its uniforms and texture units. Table entries carry the number of the context they were made
 * in, so a new context makes them compile again at their next use.
 */
#include "platform/render/device/programs.h"

#include <GLES3/gl3.h>

#include "platform/host/clock.h"
#include "platform/render/device/gpu.h"
#include "platform/scene/scene.h"

namespace dravik::Programs {
namespace {

// Vertices arrive projected. Whatever can be done for each vertex is done there, since pixels are what costs on a
// software rasteriser.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec3 a_normal;
uniform vec4 u_color;
uniform vec4 u_main_transform;
uniform vec4 u_mask_transform;
uniform vec4 u_light_transform;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_mask_uv;
out vec2 v_light_uv;
out vec3 v_normal;

void main() {
  gl_Position = a_position;
  v_normal = a_normal;
  v_color = a_color * u_color;
  v_uv = a_uv * u_main_transform.xy + u_main_transform.zw;
  v_mask_uv = a_uv * u_mask_transform.xy + u_mask_transform.zw;
  v_light_uv = a_uv * u_light_transform.xy + u_light_transform.zw;
}
)";

// One kind define picks the base colour, then the options change it in a fixed order: light, fog,
// gray, mask. Fog comes after light, so that light does not tint it, and before gray, so that it
// turns gray as well. `1.0 / gl_FragCoord.w` gives back the clip-space w, which is the depth
// before the camera in a perspective view. A spotlight of radius 0.2 is clear up to 0.18 and
// reaches its full 0.7 darkness at 0.2; the 1e-5 keeps the two edges of `smoothstep` apart at
// radius 0.
constexpr std::string_view kFragmentSource = R"(
precision highp float;
uniform sampler2D u_main;
uniform sampler2D u_mask;
uniform sampler2D u_light;
uniform sampler2D u_light_direction;
uniform vec3 u_circle;
uniform vec3 u_fog_color;
uniform vec4 u_fog;
in vec4 v_color;
in vec2 v_uv;
in vec2 v_mask_uv;
in vec2 v_light_uv;
in vec3 v_normal;
out vec4 result;

void main() {
#if defined(FLAT)
  result = v_color;
#elif defined(SPOTLIGHT)
  float outside = smoothstep(0.9 * u_circle.z, u_circle.z + 1e-5, distance(v_uv, u_circle.xy));
  result = vec4(0.0, 0.0, 0.0, 0.7 * v_color.a * outside);
#elif defined(SCROLLING)
  result = texture(u_main, vec2(fract(v_uv.x), v_uv.y)) * v_color;
#else
  result = texture(u_main, v_uv) * v_color;
#endif
#ifdef LIGHT
  vec3 light = texture(u_light, v_light_uv).rgb;
#ifdef LIGHT_DIRECTION
  // Half the light reaches a surface side-on to its direction; the alpha says how much of it had one.
  vec4 direction = texture(u_light_direction, v_light_uv);
  light *= max(dot(normalize(v_normal), direction.xyz * 2.0 - 1.0) + 0.5, 0.0) / max(direction.w, 1e-4);
#endif
  result.rgb *= light;
#endif
#ifdef FOG
  float depth = 1.0 / gl_FragCoord.w;
  float clarity = (u_fog.x + u_fog.y * depth) * exp(-(u_fog.z + u_fog.w * depth) * depth);
  result.rgb = mix(u_fog_color, result.rgb, clamp(clarity, 0.0, 1.0));
#endif
#ifdef GRAY
  result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#ifdef MASK
  result.a *= texture(u_mask, v_mask_uv).a;
#endif
}
)";

enum Kind { kTextured, kFlat, kScrolling, kSpotlight, kKindCount };
// Indexed by `Kind`, so the order must match. Each name becomes a define in the shader, where
// `TEXTURED` is tested nowhere and falls to the last branch.
constexpr std::array<std::string_view, kKindCount> kKindNames{"TEXTURED", "FLAT", "SCROLLING", "SPOTLIGHT"};

// Bits that combine into an index below 32: gray with light is 1 + 8 = 9. A new option has to
// double `kOptionSetCount`, which sizes the program table.
enum Option { kGray = 1, kMask = 2, kFog = 4, kLight = 8, kLightDirection = 16, kOptionSetCount = 32 };
/// The texture units besides the main one's 0.
constexpr int kMaskUnit = 1;
constexpr int kLightUnit = 2;
constexpr int kLightDirectionUnit = 3;

/// Scrolling speeds are in texture widths per this many seconds.
constexpr double kScrollPeriod = 20;
constexpr Color kErrorColor{1, 0, 1};

// A context of 0 marks an entry not compiled yet. A uniform that the compiler dropped has location
// -1, and GL ignores values set there, so `Use` can hand over the main transform even to a flat
// program, which has no use for it.
struct Program {
  int context = 0;
  GLuint handle = 0;
  GLint color = -1;
  GLint main_transform = -1;
  GLint mask_transform = -1;
  GLint light_transform = -1;
  GLint circle = -1;
  GLint fog = -1;
  GLint fog_color = -1;
};

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: GL keeps it for as long as it is attached to the program.
  glDeleteShader(shader);
}

// Counts attempts, so a program that fails to link is included.
int g_compiled = 0;

Program Compile(Kind kind, int options) {
  ++g_compiled;
  // GLSL wants the version directive before anything else, so the defines follow it and the shared
  // source comes last.
  std::string head = Format("#version 300 es\n#define {0}\n", kKindNames[kind]);
  if (options & kGray) head += "#define GRAY\n";
  if (options & kMask) head += "#define MASK\n";
  if (options & kFog) head += "#define FOG\n";
  if (options & kLight) head += "#define LIGHT\n";
  if (options & kLightDirection) head += "#define LIGHT_DIRECTION\n";
  const GLuint handle = glCreateProgram();
  Attach(handle, GL_VERTEX_SHADER, head + std::string(kVertexSource));
  Attach(handle, GL_FRAGMENT_SHADER, head + std::string(kFragmentSource));
  glLinkProgram(handle);

  GLint linked = GL_FALSE;
  glGetProgramiv(handle, GL_LINK_STATUS, &linked);
  // A failure is logged and the entry still gets the current context's number, so the message
  // comes once in a context and not at every draw.
  if (!linked) {
    std::array<char, 1024> reason{};
    glGetProgramInfoLog(handle, reason.size(), nullptr, reason.data());
    HostLog::Error(Format("The program {0} does not compile: {1}", kKindNames[kind], reason.data()));
  }
  glUseProgram(handle);
  // Sampler units belong to the program and keep their values, so setting them once here is
  // enough. `u_main` stays at its initial 0. The program must be current for these calls.
  glUniform1i(glGetUniformLocation(handle, "u_mask"), kMaskUnit);
  glUniform1i(glGetUniformLocation(handle, "u_light"), kLightUnit);
  glUniform1i(glGetUniformLocation(handle, "u_light_direction"), kLightDirectionUnit);
  return {Gpu::ContextId(),
          handle,
          glGetUniformLocation(handle, "u_color"),
          glGetUniformLocation(handle, "u_main_transform"),
          glGetUniformLocation(handle, "u_mask_transform"),
          glGetUniformLocation(handle, "u_light_transform"),
          glGetUniformLocation(handle, "u_circle"),
          glGetUniformLocation(handle, "u_fog"),
          glGetUniformLocation(handle, "u_fog_color")};
}

// The reference points into a static table and stays valid, but a compile for a later context
// overwrites the entry in place. Old handles need no deletion, as they went with their context.
const Program& ProgramFor(Kind kind, int options) {
  static Program programs[kKindCount][kOptionSetCount];
  Program& program = programs[kind][options];
  if (program.context != Gpu::ContextId()) program = Compile(kind, options);
  return program;
}

// Without a texture to sample, textured and scrolling effects become flat. `Use` passes false for
// the shared white texture too, since white times the colour is just the colour. The remaining
// effects, `Error` and `MakeOpaque` among them, are flat as well.
Kind KindOf(ShaderEffect effect, bool has_texture) {
  if (effect == ShaderEffect::Spotlight) return kSpotlight;
  if (effect == ShaderEffect::Scrolling && has_texture) return kScrolling;
  return effect == ShaderEffect::Textured && has_texture ? kTextured : kFlat;
}

Vector4 MainTransform(const Material& material, Kind kind) {
  if (kind != kScrolling) return material.GetTextureTransform(kMainTextureProperty);
  const double travelled = material.GetFloat("_UI_UVAnim_SpeedX") * HostClock::PreciseTime() / kScrollPeriod;
  // Only the fraction of the distance is passed on, worked out in double, so the offset keeps its
  // precision however long the clock has run. At speed 3 after 50 seconds, 3 * 50 / 20 = 7.5 gives
  // 0.5. A negative speed works too: -0.25 gives 0.75.
  return {material.GetFloat("_UI_UVAnim_TilingX"), 1, travelled - std::floor(travelled), 0};
}

/// At depth d, the part (x + y d) exp(-(z + w d) d) of a colour gets through, which covers all three modes.
Vector4 FogTerms(const Atmosphere& atmosphere) {
  const float density = atmosphere.fog_density;
  if (atmosphere.fog_mode == FogMode::Exponential) return {1, 0, density, 0};
  if (atmosphere.fog_mode == FogMode::ExponentialSquared) return {1, 0, 0, density * density};
  // Linear fog from 10 to 30 has length 20 and terms 1.5 and -0.05, so at depth 20 half the colour
  // gets through: 1.5 - 0.05 * 20 = 0.5. The lower bound prevents a division by zero when start
  // and end coincide.
  const float length = std::max(atmosphere.fog_end - atmosphere.fog_start, 0.001F);
  return {atmosphere.fog_end / length, -1 / length, 0, 0};
}

void SetFog(const Program& program, const Atmosphere& atmosphere) {
  const Vector4 terms = FogTerms(atmosphere);
  glUniform4fv(program.fog, 1, &terms.x);
  glUniform3f(program.fog_color, atmosphere.fog_color.r, atmosphere.fog_color.g, atmosphere.fog_color.b);
}

}  // namespace

/// Binds to that unit, and leaves unit 0 active.
void BindAt(int unit, Texture& texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  const ScopeExit back([] { glActiveTexture(GL_TEXTURE0); });
  texture.Bind();
}

void Use(const Material& material, Texture* texture, Texture* light_map, Vector4 light_transform,
         Texture* light_direction) {
  const ShaderEffect effect = material.shader()->effect;
  const Kind kind = KindOf(effect, texture && texture != ImageTexture::White().get());
  // With the keyword on but no texture set, this is null and the program without a mask is used.
  const Ref<Texture> mask = material.IsKeywordEnabled("MASK") ? material.GetTexture("_MaskTex") : nullptr;
  const Atmosphere* atmosphere = material.shader()->in_atmosphere ? &Scene::atmosphere() : nullptr;
  const bool has_fog = atmosphere && atmosphere->fog;
  const bool has_light = light_map && (kind == kTextured || kind == kFlat);
  const bool has_direction = has_light && light_direction;
  const Program& program =
      ProgramFor(kind, (material.IsKeywordEnabled("GRAY") ? kGray : 0) | (mask ? kMask : 0) | (has_fog ? kFog : 0) |
                           (has_light ? kLight : 0) | (has_direction ? kLightDirection : 0));
  glUseProgram(program.handle);

  Color color = effect == ShaderEffect::Error ? kErrorColor : material.color;
  // The ambient light gets alpha 1 so that it tints the colour and leaves its transparency alone.
  if (atmosphere) color = color * atmosphere->ambient_light.WithAlpha(1);
  if (has_fog) SetFog(program, *atmosphere);
  glUniform4f(program.color, color.r, color.g, color.b, color.a);
  const Vector4 main_transform = MainTransform(material, kind);
  glUniform4fv(program.main_transform, 1, &main_transform.x);
  if (kind == kSpotlight) {
    glUniform3f(program.circle, material.GetFloat("_CenterX"), material.GetFloat("_CenterY"),
                material.GetFloat("_Radius"));
  }
  if (mask) {
    const Vector4 mask_transform = material.GetTextureTransform("_MaskTex");
    glUniform4fv(program.mask_transform, 1, &mask_transform.x);
    BindAt(kMaskUnit, *mask);
  }
  if (has_light) {
    glUniform4fv(program.light_transform, 1, &light_transform.x);
    BindAt(kLightUnit, *light_map);
    if (has_direction) BindAt(kLightDirectionUnit, *light_direction);
  }
  // These two kinds are chosen only when there is a texture, so the pointer is not null here.
  // `BindAt` has left unit 0 active, where `u_main` reads.
  if (kind == kTextured || kind == kScrolling) texture->Bind();
}

// Makes 2 * 9 + 2 = 20 programs ahead of their first draw. Other combinations, such as gray with
// fog, compile when `Use` first asks for them. Calling it again in the same context compiles
// nothing, as the table already holds them.
void CompileAll() {
  for (const Kind kind : {kTextured, kFlat}) {
    for (const int options : std::array<int, 9>{0, kGray, kMask, kGray | kMask, kFog, kLight, kFog | kLight,
                                                kLight | kLightDirection, kFog | kLight | kLightDirection}) {
      ProgramFor(kind, options);
    }
  }
  for (const Kind kind : {kScrolling, kSpotlight}) ProgramFor(kind, 0);
  // The compiler's own state, its built-in functions among it, is some 6 MB of this process on a software rasteriser
  // and serves no program made: it goes once the programs in common use are, and a later compile builds it again.
  glReleaseShaderCompiler();
}

int CompiledCount() { return g_compiled; }

}  // namespace dravik::Programs
