/*
 * Runs sox and abc2midi as child processes and passes data to them through files in the scratch
 * folder. Run starts a program, waits for it and gives back its output; RunSox writes a wave as
 * raw floats before it calls Run. The file names are fixed, so calls that share a folder must
 * follow one another.
 */
#include "programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace gravelark::sound_baker {
namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace

// The arguments point into the strings of `command`, a copy of the caller's, because the spawn
// call wants writable characters.
std::string Programs::Run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = m_scratch + "/log.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // This must follow the opening of the log, so that errors land in the same file as normal
    // output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot run " + command[0] + ": " + std::strerror(error));

    int status = 0;
    // Zero means a normal exit with code 0, so a program ended by a signal fails here too.
    if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error(ReadFile(log));
    return ReadFile(log);
}

std::string Programs::CompileScore(const std::string& abcPath) const {
    const std::string midiPath = m_scratch + "/score.mid";
    const std::string printed = Run({"abc2midi", abcPath, "-o", midiPath});
    const auto says = [&](const char* word) { return printed.find(word) != std::string::npos; };
    if (says("Error") || says("Warning") || !says("writing MIDI file")) {
        throw std::runtime_error(abcPath + ": " + printed);
    }
    return midiPath;
}

void Programs::RunSox(const Wave& input, const std::vector<std::string>& arguments) const {
    const std::string path = m_scratch + "/in.f32";
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(input.data()), input.size() * sizeof(Frame));
    // Closing flushes the buffer, so the check below also sees a write that failed late.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path);

    // With -R the same input always gives the same bytes.
    std::vector<std::string> command{"sox", "-R", "-r", std::to_string(kSampleRate), "-c", "2", path};
    // These follow the input path, so sox applies options here to the output file, and takes what
    // comes after its name as effects.
    command.insert(command.end(), arguments.begin(), arguments.end());
    Run(command);
}

Wave Programs::ApplyEffects(const Wave& wave, const std::vector<std::string>& soxEffects) const {
    const std::string path = m_scratch + "/out.f32";
    // The padding gives a reverb or an echo time to die away.
    std::vector<std::string> arguments{path, "pad", "0", "2"};
    arguments.insert(arguments.end(), soxEffects.begin(), soxEffects.end());
    RunSox(wave, arguments);

    const std::string bytes = ReadFile(path);
    const auto* frames = reinterpret_cast<const Frame*>(bytes.data());
    return Wave(frames, frames + bytes.size() / sizeof(Frame));
}

void Programs::Encode(const Wave& wave, int channels, const std::string& oggPath) const {
    RunSox(wave, {"-c", std::to_string(channels), "-C", "5", "--comment", "", oggPath});
}

}  // namespace gravelark::sound_baker
