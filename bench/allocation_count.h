// Counts this thread's heap allocations: those of `new`, and those that the libraries make with `malloc`.
#pragma once

#include <cstddef>

namespace gravelark {

std::size_t AllocationCount();

}  // namespace gravelark
