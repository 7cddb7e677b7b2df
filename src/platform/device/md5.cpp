/*
 * Digests the bytes in one pass with the system's MD5 library, giving sixteen raw bytes rather
 * than hexadecimal text.
 */
#include "platform/device/md5.h"

#include <md5.h>

namespace gravelark {

std::array<std::uint8_t, 16> Md5(std::string_view bytes) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest;
    MD5Final(digest.data(), &context);
    return digest;
}

}  // namespace gravelark
