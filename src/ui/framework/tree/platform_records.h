#pragma once

#include "ui/widgets/core/fast_comp.h"

/// The records of the platform's own components. `id` is the component's number in `UIRegistry`.
namespace dravik::PlatformRecords {

void Save(int id, Component& component, IResourceSaverEx& saver, BinaryWriter& writer);
/// A component without a record gets its defaults back.
void Load(int id, Component& component, IResourceLoaderEx& loader, BinaryReader& reader);
/// Stops a clip player and takes its clips away; any other component stays as it is.
void Clear(Component& component);

}  // namespace dravik::PlatformRecords
