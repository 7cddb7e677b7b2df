// The steps that other programs do: sox and abc2midi. Their files lie in a scratch folder. Each throws
// std::runtime_error with the program's own complaint.
#pragma once

#include <string>
#include <vector>

#include "wave.h"

namespace gravelark::sound_baker {

class Programs {
public:
    explicit Programs(std::string scratchFolder) : m_scratch(std::move(scratchFolder)) {}

    // Gives the path of the MIDI file. A warning, such as a bar of the wrong length, is a failure.
    std::string CompileScore(const std::string& abcPath) const;
    Wave ApplyEffects(const Wave& wave, const std::vector<std::string>& soxEffects) const;
    void Encode(const Wave& wave, int channels, const std::string& oggPath) const;

private:
    // Gives what the program printed.
    std::string Run(std::vector<std::string> command) const;
    void RunSox(const Wave& input, const std::vector<std::string>& arguments) const;

    std::string m_scratch;
};

}  // namespace gravelark::sound_baker
