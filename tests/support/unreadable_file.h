// What someone who wants the game to hang, or to run out of memory, puts where it reads a file. Each holds a
// text that the game would take, so that a reader which reads it all the same shows it in what it does next.
#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <thread>

namespace gravelark {

enum class Unreadable {
    // Hands its text to each reader that opens it, and then ends. A reader that waits in open() for a writer
    // fails the test, and is then let go, so that none hangs.
    Pipe,
    TooLong,      // a regular file, the text padded with spaces to one byte past kLargestFile
    LinkToZeros,  // a link to the endless /dev/zero
};
// The link last: a reader that reads it to its end runs out of memory, which ends the test.
inline constexpr Unreadable kEveryUnreadable[] = {Unreadable::Pipe, Unreadable::TooLong,
                                                  Unreadable::LinkToZeros};

const char* NameOf(Unreadable kind);

class UnreadableFile {
public:
    // In the place of whatever is at `path`. Throws if it cannot be made.
    UnreadableFile(Unreadable kind, const std::string& path, std::string_view text);
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
    ~UnreadableFile();

private:
    std::string m_path;
    std::atomic<bool> m_isDone = false;
    std::atomic<bool> m_hasHeldAReader = false;  // in its open
    std::thread m_writer;                        // of the pipe
};

}  // namespace gravelark
