#include "platform/storage/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/storage/outside_text.h"

namespace gravelark {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryExtension = ".tmp";

std::error_code LastError() {
    return {errno, std::generic_category()};
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : m_id(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    bool IsOpen() const { return m_id >= 0; }
    bool Sync() const { return fsync(m_id) == 0; }
    bool Close() { return !IsOpen() || close(std::exchange(m_id, -1)) == 0; }

    // The size of a regular file, or nothing for anything else.
    std::optional<std::size_t> SizeOfRegularFile() const {
        struct stat status{};
        if (fstat(m_id, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        return static_cast<std::size_t>(status.st_size);
    }

    // Up to the end, or until `text` holds more than `most` bytes.
    bool ReadAll(std::string& text, std::size_t most) const {
        char buffer[16384];
        while (text.size() <= most) {
            const ssize_t count = read(m_id, buffer, std::min(sizeof buffer, most + 1 - text.size()));
            if (count == 0) break;
            if (count > 0) text.append(buffer, count);
            if (count < 0 && errno != EINTR) return false;
        }
        return true;
    }

    bool WriteAll(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t count = write(m_id, text.data(), text.size());
            if (count > 0) text.remove_prefix(count);
            if (count < 0 && errno != EINTR) return false;
        }
        return true;
    }

private:
    int m_id;
};

// A rename is durable only once its folder is synced. Some file systems cannot do that and say EINVAL.
std::error_code SyncFolderOf(const std::string& path) {
    const Descriptor folder((fs::path(path).parent_path() / ".").string(), O_RDONLY | O_DIRECTORY);
    return folder.IsOpen() && (folder.Sync() || errno == EINVAL) ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::string& path, std::error_code* error) {
    // Opening a pipe would wait for a writer, and a device may never end. O_NONBLOCK lets the open return,
    // and the reads of a regular file ignore it.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    const std::optional<std::size_t> size = file.IsOpen() ? file.SizeOfRegularFile() : std::nullopt;
    std::string text;
    std::error_code problem;
    if (!file.IsOpen()) {
        problem = LastError();
    } else if (!size) {
        problem = std::make_error_code(std::errc::not_supported);
    } else if (*size > kLargestFile) {
        // Set aside unread. A file that grows while it is read is caught by the bound of the reads.
        problem = std::make_error_code(std::errc::file_too_large);
    } else if (!file.ReadAll(text, kLargestFile)) {
        problem = LastError();
    } else if (text.size() > kLargestFile) {
        problem = std::make_error_code(std::errc::file_too_large);
    } else {
        return text;
    }
    if (error) *error = problem;
    return std::nullopt;
}

std::error_code WriteTextFile(const std::string& path, std::string_view text) {
    // Named after the process, so that two copies of the game cannot write into each other's file.
    const std::string temporary = path + "." + std::to_string(getpid()).append(kTemporaryExtension);
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return LastError();
    if (file.WriteAll(text) && file.Sync() && file.Close() && rename(temporary.c_str(), path.c_str()) == 0) {
        return SyncFolderOf(path);
    }
    const std::error_code error = LastError();
    unlink(temporary.c_str());
    return error;
}

std::error_code MoveToFreeName(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL) return LastError();
    // A file system that cannot rename so, as NFS, can still link: a link is never made over a name.
    if (linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) != 0) return LastError();
    if (unlink(from.c_str()) == 0) return {};
    const std::error_code error = LastError();
    unlink(to.c_str());
    return error;
}

void RemoveAbandonedWrites(const std::string& folder) {
    for (const std::string& path : ListFiles(folder, kTemporaryExtension)) {
        const std::string_view stem(path.data(), path.size() - kTemporaryExtension.size());
        const std::string_view number = stem.substr(stem.rfind('.') + 1);
        pid_t writer = 0;
        const bool isOurs = std::from_chars(number.begin(), number.end(), writer).ptr == number.end();
        if (isOurs && writer > 0 && kill(writer, 0) != 0 && errno == ESRCH) unlink(path.c_str());
    }
}

bool CreateFolder(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    return fs::is_directory(path, ignored);
}

bool StaysInFolder(std::string_view name) {
    const fs::path path(name);
    return path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code error, ignored;
    for (fs::directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error)) {
        std::string path = entry->path().string();
        if (!fs::is_directory(entry->symlink_status(ignored)) && path.ends_with(extension))
            paths.push_back(std::move(path));
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace gravelark
