// What one change costs the main thread when a file of the save folder was filled by someone else to just
// within what the game reads, beside what writing the text of that file costs:
//
//     save/filled      one preference change in a preferences.json of some 100,000 integer members unknown
//                      to the game, each change a save; the writing itself is done by the save folder's own
//                      thread
//     save/dump        the compact dump of the text that those saves write
//     save/pause       the reminders' part of one pause, in a reminders.json of some 24,000 reminders unknown
//                      to the game beside its own seven, 1.75 MB: it cancels its seven and schedules them
//                      anew
//     save/pause_dump  the compact dump of the text that such a pause writes
//
// Counters: KiB, the size of the text written; members, how many it holds.
#include <benchmark/benchmark.h>

#include <fmt/core.h>
#include <unistd.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/clients/notification_scheduler.h"
#include "platform/storage/files.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/save_folder.h"
#include "services/push_notification_manager.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

namespace fs = std::filesystem;

constexpr double kLeastSeconds = 0.5;

// A folder of its own, holding a preferences.json as compact as it can be and filled with unknown members
// to within one of the bound.
class FilledFolder {
public:
    FilledFolder() : m_path(fs::temp_directory_path() / fmt::format("gravelark-bench-{}", ::getpid())) {
        fs::create_directories(m_path);
        std::string text = "{";
        for (int n = 0;; ++n) {
            const std::string next = fmt::format(R"({}"stranger{:06}":{})", n ? "," : "", n, n);
            if (text.size() + next.size() + 1 > kLargestFile) break;
            text += next;
        }
        if (WriteTextFile((m_path / PreferenceStore::kFileName).string(), text + "}")) {
            throw std::runtime_error("cannot fill the bench folder");
        }
    }
    ~FilledFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }

    std::string Path() const { return m_path.string(); }
    std::string Text() const { return ReadTextFile((m_path / PreferenceStore::kFileName).string()).value(); }

private:
    fs::path m_path;
};

void Report(benchmark::State& state, const std::string& text) {
    nlohmann::json tree;
    ParseJson(text, tree);
    state.counters["KiB"] = double(text.size()) / 1024;
    state.counters["members"] = double(tree.size());
}

void SaveFilled(benchmark::State& state) {
    const FilledFolder filled;
    std::string written;
    {
        SaveFolder folder(filled.Path());
        PreferenceStore store(folder);
        int change = 0;
        store.SetInt("music", change);  // the first change fits the file once
        for (auto _ : state) store.SetInt("music", ++change % 2);
    }
    Report(state, filled.Text());
}

void DumpWritten(benchmark::State& state) {
    const FilledFolder filled;
    {
        SaveFolder folder(filled.Path());
        PreferenceStore(folder).SetInt("music", 1);
    }
    const std::string text = filled.Text();
    nlohmann::json tree;
    ParseJson(text, tree);
    for (auto _ : state) benchmark::DoNotOptimize(tree.dump());
    Report(state, text);
}

// A launch whose reminders.json holds the game's seven reminders, and after them strangers of the same shape
// to 1.75 MB, too much to be written indented. The game has paused once, which fitted the file once.
class FilledReminders {
public:
    FilledReminders() {
        std::string text = "{";
        for (int n = 1; text.size() < 1'750'000; ++n) {
            text += fmt::format(R"({}"{}":{{"due":"2030-01-01T00:00:00Z","title":"Gravelark","text":"{}"}})",
                                n > 1 ? "," : "", n, n);
        }
        if (WriteTextFile(m_player.SavePath() + "/" + std::string(kPendingRemindersFile), text + "}")) {
            throw std::runtime_error("cannot fill the bench folder");
        }
        Reminders().initNotification();
        Reminders().OnApplicationPause(true);
    }

    static PushNotificationManager& Reminders() { return *PushNotificationManager::Instance(); }
    std::string Text() const {
        Outside<SaveFolder>().Flush();
        return ReadTextFile(m_player.SavePath() + "/" + std::string(kPendingRemindersFile)).value();
    }

private:
    HeadlessPlayer m_player;
};

void PauseFilled(benchmark::State& state) {
    const FilledReminders filled;
    for (auto _ : state) FilledReminders::Reminders().OnApplicationPause(true);
    Report(state, filled.Text());
}

void DumpPaused(benchmark::State& state) {
    const FilledReminders filled;
    const std::string text = filled.Text();
    nlohmann::json tree;
    ParseJson(text, tree);
    for (auto _ : state) benchmark::DoNotOptimize(tree.dump());
    Report(state, text);
}

BENCHMARK(SaveFilled)->Name("save/filled")->Unit(benchmark::kMillisecond)->MinTime(kLeastSeconds);
BENCHMARK(DumpWritten)->Name("save/dump")->Unit(benchmark::kMillisecond)->MinTime(kLeastSeconds);
BENCHMARK(PauseFilled)->Name("save/pause")->Unit(benchmark::kMillisecond)->MinTime(kLeastSeconds);
BENCHMARK(DumpPaused)->Name("save/pause_dump")->Unit(benchmark::kMillisecond)->MinTime(kLeastSeconds);

}  // namespace
}  // namespace gravelark
