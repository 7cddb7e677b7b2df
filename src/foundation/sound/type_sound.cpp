/*
 * Expands the sound list into a static table of values and names, which the spans handed out refer
 * to.
 */
#include "foundation/sound/type_sound.h"

namespace gravelark {

std::span<const EnumName<TypeSound>> EnumNames(TypeSound) {
#define GRAVELARK_NAME(name, value) {TypeSound::name, #name},
    static constexpr EnumName<TypeSound> kNames[] = {GRAVELARK_TYPE_SOUNDS(GRAVELARK_NAME)};
#undef GRAVELARK_NAME
    return kNames;
}

std::string ToString(TypeSound sound) {
    // Value 64 is absent from the list, for instance, and becomes "64".
    const std::optional<std::string_view> name = UtilityHandler::GetEnumName(sound);
    return name ? std::string(*name) : std::to_string(static_cast<int>(sound));
}

}  // namespace gravelark
