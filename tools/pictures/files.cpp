/*
 * Reads and writes files whole and in binary mode, so that bytes pass unchanged, and reports
 * failure as a BakeError, except for TryReadFile, which returns nothing if the file does not open.
 */
#include "files.h"

#include <cstring>
#include <fstream>

namespace gravelark {

std::optional<std::string> TryReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

std::string ReadFile(const Path& file) {
    std::optional<std::string> content = TryReadFile(file);
    if (!content) throw BakeError(file, "cannot be read");
    return std::move(*content);
}

void WriteFile(const Path& file, const std::string& content) {
    std::ofstream stream(file, std::ios::binary);
    // The flush forces buffered bytes out, so that a late failure such as a full disk is noticed
    // here.
    if (!(stream << content).flush()) throw BakeError(file, "cannot be written");
}

std::string ResourcePath(const Path& assets, const Path& file) {
    return file.lexically_relative(assets).replace_extension().generic_string();
}

bool NaturalLess(const std::string& a, const std::string& b) {
    return strverscmp(a.c_str(), b.c_str()) < 0;
}

}  // namespace gravelark
