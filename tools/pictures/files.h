// Reading and writing whole files, and the error that ends a bake.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace gravelark {

using Path = std::filesystem::path;

class BakeError : public std::runtime_error {
public:
    BakeError(const Path& file, const std::string& reason) : runtime_error(file.string() + ": " + reason) {}
};

std::optional<std::string> TryReadFile(const Path& file);
std::string ReadFile(const Path& file);
void WriteFile(const Path& file, const std::string& content);

// "rigs/zombie" for <assets>/rigs/zombie.rig.
std::string ResourcePath(const Path& assets, const Path& file);

// Orders "2" before "10".
bool NaturalLess(const std::string& a, const std::string& b);

}  // namespace gravelark
