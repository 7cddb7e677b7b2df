/*
 * Gives drawables that do not override their bounds the object's rectangle.
 */
#include "platform/render/drawable.h"

#include "platform/scene/transform.h"

namespace gravelark {

Rect Drawable::LocalBounds() const {
    return GetTransform().GetRect();
}

}  // namespace gravelark
