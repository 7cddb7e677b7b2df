#include "support/unreadable_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "platform/storage/files.h"
#include "platform/storage/outside_text.h"

namespace gravelark {
namespace {

namespace fs = std::filesystem;

void Wait() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool IsThe(const struct stat& pipe, const std::string& path) {
    struct stat named{};
    return stat(path.c_str(), &named) == 0 && named.st_dev == pipe.st_dev && named.st_ino == pipe.st_ino;
}

// The name that a thread of this process passes to the open() that it sleeps in, if it sleeps in one.
std::optional<std::string> NameBeingOpenedBy(const fs::path& task) {
    std::ifstream file(task / "syscall");
    std::string line;
    long number = -1;
    unsigned long arguments[2] = {};
    if (!std::getline(file, line) ||
        std::sscanf(line.c_str(), "%ld %lx %lx", &number, &arguments[0], &arguments[1]) != 3) {
        return std::nullopt;
    }
    unsigned long name = number == SYS_openat ? arguments[1] : 0;
#ifdef SYS_open
    if (number == SYS_open) name = arguments[0];
#endif
    if (name == 0) return std::nullopt;
    // Copied rather than read in place: the thread may have left the call, and its buffer with it.
    char text[PATH_MAX] = {};
    iovec local{text, sizeof text - 1}, remote{reinterpret_cast<void*>(name), sizeof text - 1};
    if (process_vm_readv(getpid(), &local, 1, &remote, 1, 0) <= 0) return std::nullopt;
    return text;
}

enum class Reader { None, Opening, Holding };

// Whether a thread of this process is opening the pipe, or holds it open.
Reader FindReader(const struct stat& pipe) {
    std::error_code error;
    for (fs::directory_iterator task("/proc/self/task", error); !error && task != end(task);
         task.increment(error)) {
        const std::optional<std::string> name = NameBeingOpenedBy(task->path());
        if (name && IsThe(pipe, *name)) return Reader::Opening;
    }
    for (fs::directory_iterator file("/proc/self/fd", error); !error && file != end(file);
         file.increment(error))
        if (IsThe(pipe, file->path().string())) return Reader::Holding;
    return Reader::None;
}

// Opening a pipe for writing frees every reader that waits in its own open, without a trace. So the pipe is
// opened only for a reader that has been seen: one that holds it, or one that still waits in its open after a
// while, and so would have waited forever for a writer.
void ServeEachReader(const std::string& path, const std::string& text, const std::atomic<bool>& isDone,
                     std::atomic<bool>& hasHeldAReader) {
    // A reader that leaves early is no failure.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    struct stat pipe{};
    if (stat(path.c_str(), &pipe) != 0) return;
    int sightings = 0;  // in a row, of a thread in its open
    while (!isDone) {
        const Reader reader = FindReader(pipe);
        sightings = reader == Reader::Opening ? sightings + 1 : 0;
        // An open that does not wait may still sleep for an instant, on the disk. One that waits stays.
        if (reader == Reader::None || sightings == 1) {
            Wait();
            continue;
        }
        if (sightings > 1) hasHeldAReader = true;
        sightings = 0;
        if (const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
            // The reader keeps the text after the writer leaves, and then finds that there is no more.
            [[maybe_unused]] const ssize_t written = write(writer, text.data(), text.size());
            close(writer);
        }
        // Until the reader leaves, which would otherwise be given the text again.
        while (!isDone && FindReader(pipe) == Reader::Holding) Wait();
    }
}

}  // namespace

const char* NameOf(Unreadable kind) {
    switch (kind) {
        case Unreadable::Pipe: return "a pipe";
        case Unreadable::LinkToZeros: return "a link to /dev/zero";
        case Unreadable::TooLong: return "a file that is too long";
    }
    return "";
}

UnreadableFile::UnreadableFile(Unreadable kind, const std::string& path, std::string_view text) {
    std::error_code ignored;
    fs::remove(path, ignored);
    switch (kind) {
        case Unreadable::Pipe:
            if (mkfifo(path.c_str(), 0644) != 0) break;
            m_path = path;
            m_writer = std::thread(ServeEachReader, path, std::string(text), std::cref(m_isDone),
                                   std::ref(m_hasHeldAReader));
            return;
        case Unreadable::LinkToZeros:
            if (symlink("/dev/zero", path.c_str()) == 0) return;
            break;
        case Unreadable::TooLong: {
            std::string padded(text);
            padded.resize(kLargestFile + 1, ' ');
            if (!WriteTextFile(path, padded)) return;
            break;
        }
    }
    throw std::runtime_error(std::string("Cannot make ") + NameOf(kind) + " at " + path);
}

UnreadableFile::~UnreadableFile() {
    m_isDone = true;
    if (m_writer.joinable()) m_writer.join();
    // Had no one written to the pipe, that reader would have waited forever.
    if (m_hasHeldAReader) ADD_FAILURE() << "A reader waited in open() for a writer of the pipe at " << m_path;
}

}  // namespace gravelark
