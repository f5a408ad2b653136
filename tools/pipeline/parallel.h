#pragma once

#include <cstddef>
#include <functional>

namespace tools {

/// Calls `work` with every index below `count`, spread over the processors. All calls are made even
/// when some throw; their messages are then thrown as one std::runtime_error, in index order.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace tools
