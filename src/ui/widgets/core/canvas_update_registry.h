#pragma once

/// The rebuild cycle. Widgets only mark what changed; just before a frame is drawn, this does the work.
namespace dravik::CanvasUpdateRegistry {

/// Layout marks are ignored while this is set, but for a root that the layout resized: it waits for the next pass.
inline bool IsRebuildingLayout = false;
inline bool IsRebuildingGraphics = false;

/// Steps the fades, lays out the marked roots, clips, then rebuilds the marked graphics. The host loop calls it.
void PerformUpdate();

}  // namespace dravik::CanvasUpdateRegistry
