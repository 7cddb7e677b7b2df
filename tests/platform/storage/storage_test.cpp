/*
 * Drives the preferences, the save folder and the text file functions against files in a headless
 * player's save folder. Tests write a file directly or through the folder, relaunch or flush, then
 * compare what the game returns with the bytes on disk. Preferences reach the disk through the
 * same SaveFolder that Flush empties, and a file or value that cannot be used is kept under a name
 * ending in .damaged, then .damaged-2. WriteTextFile returns an error that is false on success,
 * hence the ASSERT_FALSE around setup writes.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <thread>

#include "platform/storage/files.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/save_folder.h"
#include "support/filled_object.h"
#include "support/headless_player.h"
#include "support/unreadable_file.h"

namespace gravelark {
namespace {

namespace fs = std::filesystem;

class Storage : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return player.SavePath() + "/" + name; }

    HeadlessPlayer player;
};

TEST_F(Storage, PreferencesSurviveARelaunchAndKeepTheirTypes) {
    Preferences().SetString("name", "a \"quoted\"\nline");
    Preferences().SetInt("count", -7);
    Preferences().SetInt("gone", 1);
    Preferences().DeleteKey("gone");
    player.Relaunch();

    EXPECT_EQ(Preferences().GetString("name"), "a \"quoted\"\nline");
    EXPECT_EQ(Preferences().GetInt("count"), -7);
    // The key holds text, so asking for a number yields the caller's fallback of 5.
    EXPECT_EQ(Preferences().GetInt("name", 5), 5);
    EXPECT_FALSE(Preferences().HasKey("gone"));
}

TEST_F(Storage, EveryDamagedFileIsKeptBesideTheNewOne) {
    // The first text is JSON cut short, the second is whole JSON but not an object. The first
    // round ends with count set to 2, so its absence after the second relaunch shows that the
    // second text was what the store met.
    for (const char* damaged : {"{\"count\": 1", "[]"}) {
        player.Quit();
        ASSERT_FALSE(WriteTextFile(PathOf("preferences.json"), damaged));
        player.Relaunch();
        EXPECT_FALSE(Preferences().HasKey("count"));
        Preferences().SetInt("count", 2);
    }
    player.Relaunch();

    EXPECT_EQ(Preferences().GetInt("count"), 2);
    EXPECT_EQ(ReadTextFile(PathOf("preferences.json.damaged")), "{\"count\": 1");
    EXPECT_EQ(ReadTextFile(PathOf("preferences.json.damaged-2")), "[]");
}

// Keys of this test alone: one whose text the game would write no longer than 3 characters, and one whose
// text it could not have written at all unless it is "ok".
const bool kMendedDeclared =
    PreferenceStore::DeclareMended("cut",
                                   [](std::string& text) {
                                       // The minimum keeps resize from padding a text shorter than
                                       // 3 with zero bytes.
                                       text.resize(std::min<std::size_t>(text.size(), 3));
                                       return true;
                                   }) &&
    PreferenceStore::DeclareMended("only ok", [](std::string& text) { return text == "ok"; });

TEST_F(Storage, WhatTheGameMendsAsItReadsItWritesBackAtOnceAndAsideWhatItCouldNotHaveWritten) {
    player.Quit();
    ASSERT_FALSE(
        WriteTextFile(PathOf("preferences.json"), R"({"cut":"abcdef","only ok":"no","other":"abcdef"})"));
    player.Relaunch();
    // No setter is called before the flush, so the mended file can only come from reading:
    // "abcdef" is cut to "abc", "no" is refused and moves to its .damaged key, and the undeclared
    // "other" stays whole.
    Preferences();
    ASSERT_TRUE(Outside<SaveFolder>().Flush());
    EXPECT_EQ(ReadTextFile(PathOf("preferences.json")),
              "{\n  \"cut\": \"abc\",\n  \"only ok.damaged\": \"no\",\n  \"other\": \"abcdef\"\n}\n");

    // As the game writes it, the file is read and left alone.
    player.Quit();
    ASSERT_FALSE(WriteTextFile(PathOf("preferences.json"), R"({"cut":"abc","only ok":"ok"})"));
    player.Relaunch();
    Preferences();
    ASSERT_TRUE(Outside<SaveFolder>().Flush());
    // A rewrite would have come out indented, as above, so the compact text shows that nothing was
    // written.
    EXPECT_EQ(ReadTextFile(PathOf("preferences.json")), R"({"cut":"abc","only ok":"ok"})");
}

// Members spelt nearly as the game spells a copy of a key that it uses fill the file to the bound. They give
// way before a real copy of another such key, which stands after them.
TEST_F(Storage, AtTheBoundOnlyACopySpeltAsTheGameSpellsOneOutranksStrangers) {
    // Copies are numbered from a plain .damaged and then -2, so -1, an underscore and a leading
    // zero are each a near miss. The first member is named "a.damaged-2.damaged-1", for example.
    for (const std::string_view spelt : {".damaged-1", ".damaged_2", ".damaged-02"}) {
        SCOPED_TRACE(spelt);
        player.Quit();
        const auto stranger = [spelt](int n) { return fmt::format(R"("a.damaged-{}{}":0)", n + 2, spelt); };
        ASSERT_FALSE(WriteTextFile(PathOf("preferences.json"), ObjectOfLength(R"("b":1,"b.damaged":"kept")",
                                                                              stranger, "a", kLargestFile)));
        player.Relaunch();
        // Reading "a" makes it a key in use, which is what the lookalike names try to profit from.
        Preferences().GetString("a");
        // Going from 1 to 1000 adds three bytes to a file already at the bound, so some member has
        // to give way.
        Preferences().SetInt("b", 1000);
        player.Relaunch();

        EXPECT_EQ(Preferences().GetInt("b"), 1000);
        EXPECT_EQ(Preferences().GetString("b.damaged"), "kept");
        EXPECT_LE(fs::file_size(PathOf("preferences.json")), kLargestFile);
    }
}

TEST(NamesFromOutside, AreTakenForANumberOnlyInTheGamesSpelling) {
    const std::pair<std::string_view, int> numbers[] = {
        {"0", 0}, {"7", 7}, {"-3", -3}, {"2147483647", std::numeric_limits<int>::max()}};
    for (const auto& [text, number] : numbers) EXPECT_EQ(IntSpeltAs(text), number) << text;
    // Parsers such as std::stoi would take "09", "-0", "+7" and "7 ", but none of them is how an
    // int prints. 2147483648 is one past the largest int.
    for (const std::string_view text : {"09", "-0", "+7", "7 ", "", "2147483648", "0x1"})
        EXPECT_EQ(IntSpeltAs(text), std::nullopt) << '"' << text << '"';
}

// All that this thread has read from files so far, in bytes.
std::size_t BytesReadSoFar() {
    // Linux counts in rchar the bytes handed over by read calls, including those served from the
    // page cache, so a file that was just written still counts.
    std::ifstream counts("/proc/thread-self/io");
    std::string name;
    std::size_t count = 0;
    while (counts >> name >> count)
        if (name == "rchar:") return count;
    ADD_FAILURE() << "No count of the bytes read";
    return 0;
}

TEST_F(Storage, AFilePastTheBoundIsRefusedBeforeAnyOfItIsRead) {
    ASSERT_FALSE(WriteTextFile(PathOf("longest"), std::string(kLargestFile, 'a')));
    const UnreadableFile tooLong(Unreadable::TooLong, PathOf("too long"), "{}");
    ASSERT_FALSE(WriteTextFile(PathOf("sparse"), "{}"));
    // Growing the file this way stores no data: it claims 2^40 bytes but takes up next to nothing
    // on disk.
    fs::resize_file(PathOf("sparse"), std::uintmax_t{1} << 40);

    // Reading the counts counts too, but by far less than a file.
    constexpr std::size_t kCountsRead = 4096;
    std::size_t before = BytesReadSoFar();
    EXPECT_TRUE(ReadTextFile(PathOf("longest")));
    // This lower limit shows that the counter does see ReadTextFile at work. Without it the upper
    // limits below could pass on a counter that stands still.
    EXPECT_GE(BytesReadSoFar() - before, kLargestFile);
    for (const char* name : {"too long", "sparse"}) {
        SCOPED_TRACE(name);
        std::error_code error;
        before = BytesReadSoFar();
        EXPECT_EQ(ReadTextFile(PathOf(name), &error), std::nullopt);
        EXPECT_LT(BytesReadSoFar() - before, kCountsRead);
        EXPECT_EQ(error, std::errc::file_too_large);
    }
}

TEST_F(Storage, OnlyARegularFileWithinTheBoundIsReadAndAnythingElseIsSetAside) {
    const std::string longest(kLargestFile, 'a');
    ASSERT_FALSE(WriteTextFile(PathOf("longest"), longest));
    // A link to a regular file is read as the file it points to and is not set aside.
    fs::create_symlink(PathOf("longest"), PathOf("link"));
    for (const std::string_view name : {"longest", "link"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Outside<SaveFolder>().Read(name), longest);
        EXPECT_FALSE(fs::exists(PathOf(DamagedName(name, 1))));
    }

    for (const Unreadable kind : kEveryUnreadable) {
        SCOPED_TRACE(NameOf(kind));
        const UnreadableFile unreadable(kind, PathOf("save"), "{}");
        std::error_code error;
        EXPECT_EQ(ReadTextFile(PathOf("save"), &error), std::nullopt);
        EXPECT_TRUE(error);
        // A missing file would also give no text, so the error must tell the two apart.
        EXPECT_NE(error, std::errc::no_such_file_or_directory);
        EXPECT_EQ(error == std::errc::file_too_large, kind == Unreadable::TooLong);

        EXPECT_EQ(Outside<SaveFolder>().Read("save"), std::nullopt);
        // symlink_status looks at the entry itself, so a link whose target cannot be reached still
        // counts as present.
        EXPECT_FALSE(fs::exists(fs::symlink_status(PathOf("save"))));
        EXPECT_TRUE(fs::exists(fs::symlink_status(PathOf("save.damaged"))));
        // The next kind must find the plain .damaged name free, or its copy would be numbered -2.
        fs::remove(PathOf("save.damaged"));
    }
}

// Beside another writer, such as a second copy of the editor, that keeps its own copies under the same names
// as it finds them free, and never over one.
TEST_F(Storage, ADamagedFileIsNeverKeptOverAnotherCopyEvenOneMadeMeanwhile) {
    constexpr int kCopies = 200;
    const std::string path = PathOf("level.json");
    std::atomic<int> theirs = 0;
    // O_EXCL makes the open fail when the name exists, so this thread takes a name only while it
    // is free, and a failed open moves it on to the next number.
    std::thread other([&] {
        for (int n = 1; theirs < kCopies; ++n) {
            const int file =
                open(DamagedName(path, n).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (file < 0) continue;
            EXPECT_EQ(write(file, "theirs", 6), 6);
            close(file);
            ++theirs;
            // The loop's own step turns this into 1, so the search starts again at the lowest name
            // and keeps competing for the same ones as KeepDamagedFile.
            n = 0;
        }
    });
    testing::internal::CaptureStderr();
    for (int copy = 0; copy < kCopies; ++copy) {
        ASSERT_FALSE(WriteTextFile(path, std::to_string(copy)));
        ASSERT_FALSE(KeepDamagedFile(path));
    }
    other.join();
    testing::internal::GetCapturedStderr();

    std::multiset<std::string> kept;
    // No copy is removed and both sides take the lowest free name, so 200 copies each must fill 1
    // to 400 without a hole. An overwritten copy would lower its count below.
    for (int n = 1; n <= 2 * kCopies; ++n) kept.insert(ReadTextFile(DamagedName(path, n)).value_or("lost"));
    EXPECT_EQ(kept.count("theirs"), kCopies);
    for (int copy = 0; copy < kCopies; ++copy) EXPECT_EQ(kept.count(std::to_string(copy)), 1) << copy;
}

TEST_F(Storage, AFailedWriteKeepsTheOldFileIsReportedOnceAndIsTriedAgain) {
    SaveFolder& folder = Outside<SaveFolder>();
    folder.Write("save", "old");
    ASSERT_TRUE(folder.Flush());
    // Permissions do not stop root, but a folder in the place of the temporary file does.
    const std::string obstacle = PathOf("save." + std::to_string(getpid()) + ".tmp");
    fs::create_directory(obstacle);

    testing::internal::CaptureStderr();
    folder.Write("save", "new");
    EXPECT_FALSE(folder.Flush());
    // The second failure must stay silent: the pattern has to match the whole captured output,
    // which is one line.
    EXPECT_FALSE(folder.Flush());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("gravelark: cannot save [^\n]*\n"));
    EXPECT_EQ(ReadTextFile(PathOf("save")), "old");
    // The folder answers with the text still waiting to be written, even though the disk holds the
    // old one.
    EXPECT_EQ(folder.Read("save"), "new");

    fs::remove(obstacle);
    EXPECT_TRUE(folder.Flush());
    EXPECT_EQ(ReadTextFile(PathOf("save")), "new");
}

TEST_F(Storage, ATextLongerThanTheGameReadsIsNeverWrittenAndTheOldOneStays) {
    SaveFolder& folder = Outside<SaveFolder>();
    folder.Write("save", std::string(kLargestFile, 'a'));
    ASSERT_TRUE(folder.Flush());

    testing::internal::CaptureStderr();
    for (int twice = 0; twice < 2; ++twice) folder.Write("save", std::string(kLargestFile + 1, 'b'));
    // A text refused for its length is not left waiting, so the flush succeeds, unlike after a
    // failed write. Both refusals together print one line.
    EXPECT_TRUE(folder.Flush());
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::MatchesRegex("gravelark: cannot save [^\n]*: its text is longer than 2097152 bytes\n"));
    EXPECT_EQ(folder.Read("save"), std::string(kLargestFile, 'a'));
    EXPECT_EQ(ReadTextFile(PathOf("save")), std::string(kLargestFile, 'a'));
}

TEST_F(Storage, AKilledWriterLeavesTheOldTextOrTheNewOne) {
    // The lengths differ as well as the letters, so a cut or mixed file equals neither text.
    const std::string texts[] = {std::string(400'000, 'a'), std::string(300'000, 'b')};
    const std::string path = PathOf("save");
    ASSERT_FALSE(WriteTextFile(path, texts[0]));

    // Steps of 700 from 0 to 11900 give 18 moments at which the writer is killed.
    for (int microseconds = 0; microseconds < 12'000; microseconds += 700) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int n = 1;; ++n) {
                // _exit ends the child without running the exit handlers and test code it
                // inherited.
                if (WriteTextFile(path, texts[n % 2])) _exit(1);
            }
        }
        usleep(microseconds);
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);

        // A child that stopped because a write failed would have exited with 1 and not by the
        // signal.
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::optional<std::string> left = ReadTextFile(path);
        ASSERT_TRUE(left == texts[0] || left == texts[1]) << "killed after " << microseconds;
    }

    // This name carries the id of a process that is alive, so creating the folder below must spare
    // it while clearing what the killed writers left.
    const std::string stillWriting = path + "." + std::to_string(getpid()) + ".tmp";
    ASSERT_FALSE(WriteTextFile(stillWriting, ""));
    const SaveFolder nextLaunch(PathOf(""));
    EXPECT_EQ(ListFiles(PathOf(""), ".tmp"), std::vector{stillWriting});
}

}  // namespace
}  // namespace gravelark
