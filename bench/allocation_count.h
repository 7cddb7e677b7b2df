// Counts the calls of operator new on this thread.
#pragma once

#include <cstddef>

namespace gravelark {

std::size_t AllocationCount();

}  // namespace gravelark
