#pragma once

// TODO(ui/widgets/light): build a light graphic's batches from its seed.
namespace dravik::LightBuilder {

/// Layout marks are ignored while this is set.
inline bool IsBuilding = false;

}  // namespace dravik::LightBuilder
