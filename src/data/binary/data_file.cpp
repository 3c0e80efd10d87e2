/*
 * Splits one loaded buffer into named blobs that share it, and copies a blob out only when it is
 * first wanted alone. The directory stores sizes but no offsets, so loading reads all entries
 * first and then walks the blobs in directory order. An added blob has a buffer to itself, which
 * serves as both its shared and its separate form.
 */
#include "data/binary/data_file.h"

#include "core/log/log.h"
#include "util/bytes/binary_stream.h"

namespace dravik {

bool DataFile::Load(Bytes bytes) {
  const Buffer data = std::make_shared<const Bytes>(std::move(bytes));
  BinaryReader reader(*data);
  if (const auto token = reader.ReadUInt32(); token != TOKEN) {
    Log::LogError("Load, token:{0:x}", token);
    return false;
  }
  if (const auto version = reader.ReadByte(); version != VERSION) {
    Log::LogError("Load, ver:{0}", version);
    return false;
  }

  // Filled apart from the live directory, so that a throw halfway cannot disturb it.
  OrderedMap<std::string, DataInfo> infos;
  while (const auto name_length = reader.ReadByte()) {
    const std::string name = ValidUtf8(AsText(reader.ReadBytes(name_length)));
    infos.Add(name, {.data = data, .size = reader.ReadInt32()});
  }
  for (const auto& [name, info] : infos) {
    // After a blob of 10 bytes at offset 40, the next one starts at 50.
    info.offset = reader.Position();
    reader.ReadBytes(info.size);
  }
  _infos = std::move(infos);
  return true;
}

void DataFile::AddData(std::string_view name, Bytes bytes) {
  const Buffer data = std::make_shared<const Bytes>(std::move(bytes));
  _infos.Add(name, {.data = data, .size = static_cast<int32_t>(data->size()), .data2 = data});
}

DataFile::Buffer DataFile::GetData2(std::string_view name) {
  DataInfo* info = _infos.Find(name);
  if (!info) return nullptr;
  if (!info->data2) {
    const auto first = info->data->begin() + info->offset;
    info->data2 = std::make_shared<const Bytes>(first, first + info->size);
  }
  return info->data2;
}

std::string DataFile::Dump() const {
  std::string text = "DataFile.Dump\n";
  for (const auto& [name, info] : _infos) {
    text += Format("  {0}, offset:{1}, size:{2}, has_data2:{3}\n", name, info.offset, info.size, info.data2 != nullptr);
  }
  return text;
}

}  // namespace dravik
