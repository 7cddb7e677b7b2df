// Whole text files on disk. These wait for the disk; what the game saves while playing goes through
// SaveFolder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace gravelark {

// A regular file, or a link to one, of at most kLargestFile bytes (platform/storage/outside_text.h). Anything
// else is refused without waiting for it: a pipe, a device or a folder, and a longer file before any of it is
// read. On failure `error`, when given, tells why; it is ENOENT only when there is no such file.
std::optional<std::string> ReadTextFile(const std::string& path, std::error_code* error = nullptr);

// Writes a temporary file, syncs it and renames it, so that a crash at any moment leaves the old text or the
// new one. Returns what went wrong, if anything did.
[[nodiscard]] std::error_code WriteTextFile(const std::string& path, std::string_view text);

// Renames whatever is at `from`, a file, a pipe or a link, to `to`, unless something stands there already:
// then EEXIST. Nothing is replaced.
[[nodiscard]] std::error_code MoveToFreeName(const std::string& from, const std::string& to);

// Deletes the temporary files of writers that were killed; those of running processes stay.
void RemoveAbandonedWrites(const std::string& folder);

// With its missing parents. True when the folder exists afterwards.
bool CreateFolder(const std::string& path);

// Whether a name stays within the folder that it is looked up in: it is relative, and no step of it is "..".
bool StaysInFolder(std::string_view name);

// The sorted paths of what lies directly in `folder`, ends in `extension` (".json") and is no folder. That
// may be a pipe, a device or a link to a folder or to nothing: whoever reads them finds that out, and can
// say so.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

}  // namespace gravelark
