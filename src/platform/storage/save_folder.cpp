/*
 * Writes save files on a background thread and moves damaged ones out of the way. Write queues a
 * text for its path in the Writer, replacing one that still waits, and wakes the thread, which
 * passes over the files and retries failed ones after an interval. Read asks the Writer first, so
 * it sees a queued text before the disk has it. One mutex guards the Writer's state and is
 * released around the disk work, so that queueing does not wait for it. Two counters of passes
 * tell Flush when what was pending has been tried.
 */
#include "platform/storage/save_folder.h"

#include <SDL_filesystem.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/storage/files.h"
#include "platform/storage/outside_text.h"

namespace gravelark {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds kRetryInterval{1};

void Report(const std::string& problem) {
    std::fputs(fmt::format("gravelark: {}\n", problem).c_str(), stderr);
}

}  // namespace

class SaveFolder::Writer {
public:
    ~Writer() {
        // Flush needs the thread running, so it comes before m_stopping, after which Run returns
        // without another pass. A text that still fails here is given up.
        Flush();
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable()) m_thread.join();
    }

    void Queue(const std::string& path, std::string text) {
        const std::lock_guard lock(m_mutex);
        File& file = m_files[path];
        // Counted even when the text is refused below; a refused text leaves an earlier pending
        // one in place to be written.
        ++file.given;
        if (text.size() > kLargestFile) {
            if (!std::exchange(file.wasTooLong, true)) {
                Report(fmt::format("cannot save {}: its text is longer than {} bytes", path, kLargestFile));
            }
            return;
        }
        file.pending = std::make_shared<const std::string>(std::move(text));
        RequestPass();
    }

    std::uint64_t Given(const std::string& path) {
        const std::lock_guard lock(m_mutex);
        return m_files[path].given;
    }

    std::shared_ptr<const std::string> Pending(const std::string& path) {
        const std::lock_guard lock(m_mutex);
        return m_files[path].pending;
    }

    void MoveAsideBeforeWriting(const std::string& path) {
        const std::lock_guard lock(m_mutex);
        m_files[path].holdsDamagedText = true;
    }

    bool Flush() {
        std::unique_lock lock(m_mutex);
        if (!AnyPending()) return true;
        // A fresh pass is asked for even while one is running, since that one may already have
        // gone past a file queued later. It also retries a failed write at once.
        RequestPass();
        m_changed.wait(lock, [this] { return m_served == m_requested; });
        return !AnyPending();
    }

private:
    struct File {
        // Null when nothing waits. Shared, so that a text being written or read outlives its
        // replacement.
        std::shared_ptr<const std::string> pending;
        bool holdsDamagedText = false;
        bool isFailing = false;
        bool wasTooLong = false;  // once said
        std::uint64_t given = 0;  // texts, written or not
    };

    // The caller holds m_mutex, as for RequestPass.
    bool AnyPending() const {
        return std::ranges::any_of(m_files,
                                   [](const auto& entry) { return entry.second.pending != nullptr; });
    }

    void RequestPass() {
        if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
        ++m_requested;
        m_changed.notify_all();
    }

    void Run() {
        const auto isWanted = [this] { return m_stopping || m_served != m_requested; };
        std::unique_lock lock(m_mutex);
        while (true) {
            if (AnyPending()) {
                // With a text still pending after a pass, the thread wakes by itself after the
                // interval; a request or a stop wakes it sooner.
                m_changed.wait_for(lock, kRetryInterval, isWanted);
            } else {
                m_changed.wait(lock, isWanted);
            }
            if (m_stopping) return;
            // Taken before the pass: if request 5 is being served and Queue asks for 6 meanwhile,
            // m_served becomes 5 and a Flush goes on waiting.
            const std::uint64_t request = m_requested;
            // Entries are never erased, so the loop survives the unlocked stretches.
            for (auto& [path, file] : m_files) {
                if (file.pending) Store(path, file, lock);
            }
            m_served = request;
            m_changed.notify_all();
        }
    }

    static void Store(const std::string& path, File& file, std::unique_lock<std::mutex>& lock) {
        // A snapshot, because Queue and MoveAsideBeforeWriting may change the entry while the lock
        // is released.
        const File before = file;
        lock.unlock();
        std::error_code error = before.holdsDamagedText ? KeepDamagedFile(path) : std::error_code();
        const bool isClear = !error;
        // While the damaged file cannot be moved, the new text stays pending rather than replace
        // it.
        if (isClear) {
            CreateFolder(fs::path(path).parent_path().string());
            error = WriteTextFile(path, *before.pending);
        }
        // Said once for each run of failures, since a success sets isFailing back to false.
        if (error && !before.isFailing) Report(fmt::format("cannot save {}: {}", path, error.message()));
        lock.lock();

        if (isClear && before.holdsDamagedText) file.holdsDamagedText = false;
        file.isFailing = static_cast<bool>(error);
        // Cleared only if it is still the text just written; a newer one queued meanwhile waits
        // for the next pass.
        if (!error && file.pending == before.pending) file.pending.reset();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, File> m_files;
    std::uint64_t m_requested = 0;  // passes over the files, asked for and finished
    std::uint64_t m_served = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

SaveFolder::SaveFolder(std::string path) : m_path(std::move(path)), m_writer(std::make_unique<Writer>()) {
    RemoveAbandonedWrites(m_path);
}

SaveFolder::~SaveFolder() = default;

std::string SaveFolder::UserPath() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "gravelark"), SDL_free);
    if (path) return path.get();
    // The folder could not be made just now. Name it all the same: writes report that, and keep trying.
    if (const char* dataHome = SDL_getenv("XDG_DATA_HOME")) return fmt::format("{}/gravelark", dataHome);
    // With HOME at /home/player this gives /home/player/.local/share/gravelark; with neither
    // variable set, the path is relative to the working directory.
    const char* home = SDL_getenv("HOME");
    return fmt::format("{}/.local/share/gravelark", home ? home : ".");
}

std::string SaveFolder::PathOf(std::string_view name) const {
    return (fs::path(m_path) / name).string();
}

std::optional<std::string> SaveFolder::Read(std::string_view name) {
    const std::string path = PathOf(name);
    if (const auto pending = m_writer->Pending(path)) return *pending;
    std::error_code error;
    std::optional<std::string> text = ReadTextFile(path, &error);
    if (!text && error != std::errc::no_such_file_or_directory) MoveAside(name);
    return text;
}

void SaveFolder::Write(std::string_view name, std::string text) {
    m_writer->Queue(PathOf(name), std::move(text));
}

std::uint64_t SaveFolder::WritesOf(std::string_view name) {
    return m_writer->Given(PathOf(name));
}

void SaveFolder::MoveAside(std::string_view name) {
    const std::string path = PathOf(name);
    // An error leaves the move to the writer, which must manage it before its next write to this
    // path.
    if (KeepDamagedFile(path)) m_writer->MoveAsideBeforeWriting(path);
}

bool SaveFolder::Flush() {
    return m_writer->Flush();
}

std::string DamagedName(std::string_view name, int n) {
    return n == 1 ? fmt::format("{}.damaged", name) : fmt::format("{}.damaged-{}", name, n);
}

std::error_code KeepDamagedFile(const std::string& path, std::string* keptAs) {
    if (keptAs) keptAs->clear();
    // Each name is tried by a move that replaces nothing, so that no copy is lost, not even one that another
    // writer kept just now: where one stands, the next name is tried.
    for (int n = 1;; ++n) {
        const std::string kept = DamagedName(path, n);
        const std::error_code error = MoveToFreeName(path, kept);
        if (error == std::errc::file_exists) continue;
        if (error) return error == std::errc::no_such_file_or_directory ? std::error_code() : error;
        Report(fmt::format("cannot read {}; it is kept as {}", path, kept));
        if (keptAs) *keptAs = kept;
        return {};
    }
}

}  // namespace gravelark
