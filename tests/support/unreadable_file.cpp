#include "support/unreadable_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "platform/storage/files.h"
#include "platform/storage/outside_text.h"

namespace gravelark {
namespace {

namespace fs = std::filesystem;

void Wait() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Opening a pipe for writing without waiting works only while someone holds it for reading, be it a reader
// that waits in its own open.
int OpenForTheReader(const std::string& path) {
    return open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
}

int BytesWaitingIn(int pipe) {
    int count = 0;
    return ioctl(pipe, FIONREAD, &count) == 0 ? count : 0;
}

void ServeEachReader(const std::string& path, const std::string& text, const std::atomic<bool>& isDone) {
    // A reader that leaves early is no failure.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    while (!isDone) {
        const int pipe = OpenForTheReader(path);
        if (pipe < 0) {
            Wait();
            continue;
        }
        [[maybe_unused]] const ssize_t written = write(pipe, text.data(), text.size());
        // Once the reader has taken the text, the writer's leaving tells it that there is no more.
        while (!isDone && BytesWaitingIn(pipe) > 0) Wait();
        close(pipe);
        // Until the reader leaves, which would otherwise be given the text again.
        for (int probe; !isDone && (probe = OpenForTheReader(path)) >= 0; Wait()) close(probe);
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
            m_writer = std::thread(ServeEachReader, path, std::string(text), std::cref(m_isDone));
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
}

}  // namespace gravelark
