// The folder that holds the player's files, reached as Outside<SaveFolder>(). Files are written on a thread
// of its own, so that no frame waits for the disk. A write that fails is reported once on stderr and stays
// pending: it is tried again until it succeeds or a newer text replaces it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace gravelark {

class SaveFolder {
public:
    // The folder is created when it is first written to.
    explicit SaveFolder(std::string path);
    ~SaveFolder();  // flushes

    // The folder that the system gives this user for the game.
    static std::string UserPath();

    std::string PathOf(std::string_view name) const;

    // The newest text of a file, pending or on disk. A file that exists but cannot be read is moved aside.
    std::optional<std::string> Read(std::string_view name);
    // A text longer than the game reads, kLargestFile, is not written: the file keeps what it had, and that
    // is said once on stderr.
    void Write(std::string_view name, std::string text);
    // How many texts Write has been given for a file since the folder was made. Each is a whole file that
    // its keeper fitted and dumped, so this shows a keeper that saves one change more than once.
    std::uint64_t WritesOf(std::string_view name);

    // Keeps a damaged file as "<name>.damaged", "<name>.damaged-2" and so on. Until that has worked, nothing
    // is written over it.
    void MoveAside(std::string_view name);

    // Waits until every pending write has been tried. True when all are on disk.
    bool Flush();

private:
    class Writer;

    std::string m_path;
    std::unique_ptr<Writer> m_writer;
};

// The name under which the n-th damaged copy of a file or a preference is kept, counting from 1.
std::string DamagedName(std::string_view name, int n);

// Renames whatever is at `path`, a file, a pipe or a link, to its first DamagedName that is free, without
// opening it, and says so on stderr. It never replaces another copy, even one kept by another writer just
// before. `keptAs`, when given, gets that path, or is emptied when nothing was
// there, which is no failure. On failure the file stays where it was.
[[nodiscard]] std::error_code KeepDamagedFile(const std::string& path, std::string* keptAs = nullptr);

}  // namespace gravelark
