// Folders on disk.
#pragma once

#include "platform/storage/files.h"

namespace gravelark::Quarrymint::Utils {

// Creates the folder and its missing parents. True when it exists afterwards.
inline bool CheckPath(const std::string& path) {
    return CreateFolder(path);
}

}  // namespace gravelark::Quarrymint::Utils
