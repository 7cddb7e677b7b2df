// Records that each have a file of their own in the save folder. A record type has `ToJson()` and a static
// `FromJson(text)` that returns an optional.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/engine.h"
#include "platform/storage/save_folder.h"

namespace gravelark::SaveGameStore {

// Gives `fallback` when there is no such file, or when it is damaged; a damaged file is moved aside.
template <class Record>
Record Load(std::string_view identifier, Record fallback = {}) {
    SaveFolder& folder = Outside<SaveFolder>();
    const std::optional<std::string> text = folder.Read(identifier);
    if (!text) return fallback;
    if (std::optional<Record> record = Record::FromJson(*text)) return std::move(*record);
    folder.MoveAside(identifier);
    return fallback;
}

template <class Record>
void Save(std::string_view identifier, const Record& record) {
    Outside<SaveFolder>().Write(identifier, record.ToJson());
}

}  // namespace gravelark::SaveGameStore
