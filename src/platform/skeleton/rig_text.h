// The words of a .rig file: statements, numbers, colours, lists and keys.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/rig.h"

namespace gravelark {

// Says what is wrong with a rig, after the file and line where it is.
class RigError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// The text of a file such as "rigs/zombie.rig", or none.
using ReadRigFile = std::function<std::optional<std::string>(const std::string& file)>;

struct RigStatement {
    std::string place;
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> settings;  // the words written as name=value

    [[noreturn]] void Fail(const std::string& reason) const;
    const std::string& Word(std::size_t index) const;
    float Number(std::string_view text) const;
    Color HexColor(std::string_view text) const;

    // "a,b" gives a and b; "1..3" gives 1, 2 and 3; "Flip_{1..2}" gives Flip_1 and Flip_2.
    std::vector<std::string> List(std::string_view text) const;

    // The curve of an animation line, whose keys start at its third word.
    RigCurve Curve(const std::function<float(std::string_view)>& valueOf, bool stepped) const;
};

// The statements of the rig at `path` ("rigs/zombie"), with its includes pasted in.
std::vector<RigStatement> ReadRigStatements(const std::string& path, const ReadRigFile& read);

}  // namespace gravelark
