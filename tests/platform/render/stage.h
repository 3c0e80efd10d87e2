/*
 * Puts cameras, squares, canvases and canvas elements into the scene for tests to draw. The
 * helpers create the scene objects themselves and return weak references, so the objects live as
 * long as the scene keeps them. Images and texts are first turned into a GeometryBuffer and then
 * go through AddGeometry, which makes the renderer under the given parent.
 */
#pragma once

// Props for the tests and benchmarks of drawing.

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_renderer.h"
#include "platform/font/glyph_generator.h"
#include "platform/render/camera.h"
#include "platform/render/renderers/mesh_renderer.h"

namespace dravik::stage {

/// On a screen of 540 x 960, one of its units is a pixel and the origin is the screen's centre.
inline Weak<Camera> AddCamera(float depth = 0, CameraClear clear = CameraClear::SolidColor) {
  const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
  camera->transform()->SetPosition({0, 0, -500});
  camera->orthographic = true;
  // The size is half the height of the view: 480 above and below the centre make the 960 pixels of
  // the screen.
  camera->orthographic_size = 480;
  camera->depth = depth;
  camera->clear_mode = clear;
  return camera;
}

inline Weak<MeshRenderer> AddSquare(Vector3 centre, float side, Color color, std::string_view shader = "Scene/Solid") {
  const auto square = SceneObject::Create("square")->AddComponent<MeshRenderer>();
  square->mesh = Mesh::Quad();
  // The square gets a new material, so the colour set on it next does not reach other squares.
  square->set_material(New<Material>(Shader::Find(shader)));
  square->shared_material()->color = color;
  square->transform()->SetPosition(centre);
  square->transform()->SetLocalScale(Vector3(side));
  return square;
}

inline Weak<Canvas> AddCanvas(const Weak<Camera>& camera = nullptr, float distance = 100) {
  const auto canvas = SceneObject::CreateRect("canvas")->AddComponent<Canvas>();
  canvas->set_world_camera(camera);
  canvas->set_mode(CanvasMode::Camera);
  canvas->set_plane_distance(distance);
  return canvas;
}

inline Weak<CanvasRenderer> AddGeometry(const Weak<Component>& parent, const GeometryBuffer& geometry,
                                        Ref<Texture> texture) {
  // Made at the first call and shared by all elements from then on: a change to it would show on
  // each of them.
  static const auto material = New<Material>(Shader::Find("UI/Default"));
  std::vector<Vector3> positions;
  std::vector<Color32> colors;
  std::vector<Vector2> uvs;
  // The three lists keep the order of the vertices, so that the indices of the geometry stay valid
  // for them.
  for (const Vertex& vertex : geometry.vertices) {
    positions.push_back(vertex.position);
    colors.push_back(vertex.color);
    uvs.push_back(vertex.uv);
  }
  const auto renderer = SceneObject::CreateRect("element", parent->sceneObject())->AddComponent<CanvasRenderer>();
  renderer->SetVertices(positions, colors, uvs);
  renderer->AddSubMesh(geometry.indices);
  // The one sub-mesh takes its material from slot 0, which has to exist before it is filled.
  renderer->set_material_count(1);
  renderer->SetMaterial(material, 0);
  renderer->texture = std::move(texture);
  return renderer;
}

inline Weak<CanvasRenderer> AddImage(const Weak<Component>& parent, const Rect& rect, Color color,
                                     Ref<Texture> texture = nullptr) {
  GeometryBuffer quad;
  // The unit rectangle lays the whole texture over the image.
  quad.AddQuad(rect, kUnitRect, color);
  return AddGeometry(parent, quad, std::move(texture));
}

/// Rich text in the default font, by its upper left corner.
inline Weak<CanvasRenderer> AddText(const Weak<Component>& parent, Vector2 corner, std::u16string_view text, int size) {
  GlyphGenerator generator;
  generator.Populate(text, {.font = Font::Default(), .font_size = size, .rich_text = true});
  GeometryBuffer quads;
  // The loop works on copies, moved so that the text's origin lies on the corner. The generator
  // gives four vertices for each character, so a quad is closed after every fourth.
  for (Vertex vertex : generator.vertices()) {
    vertex.position += Vector3(corner, 0);
    quads.vertices.push_back(vertex);
    if (quads.vertices.size() % 4 == 0) quads.CloseQuad();
  }
  // The texture is asked for after Populate, which may have rebuilt it to make room for the text's
  // glyphs.
  return AddGeometry(parent, quads, Font::Default()->texture());
}

/// 250 cells, each an image of one atlas with a text on it.
inline void AddLabelledGrid(const Weak<Canvas>& canvas) {
  const auto atlas = New<ImageTexture>(4, 4, Color::Blue());
  for (int i = 0; i < 250; ++i) {
    // Ten columns of 54 fill the width of 540, and 25 rows of 38 take 950 of the 960. Cell 37 is
    // in column 7 and row 3, so its corner is at 7 * 54 - 270 = 108 and 3 * 38 - 480 = -366. The
    // divisions are of integers, and the row relies on that.
    const Vector2 corner(i % 10 * 54 - 270, i / 10 * 38 - 480);
    AddImage(canvas, {corner.x, corner.y, 52, 36}, Color::White(), atlas);
    // The cell's corner is its lower left one, while a text hangs from its upper left, hence the
    // 30 upwards.
    AddText(canvas, corner + Vector2(4, 30), ToUtf16(ToText(i)), 20);
  }
}

}  // namespace dravik::stage
