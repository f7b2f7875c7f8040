#pragma once
#include <memory>
namespace velmo::shared { class TRandomNumberGenerator; }
// The process's few mutable globals: slots that start empty, are filled by their owner and are
// released at exit. A reader that finds a slot empty does nothing.
namespace velmo::shared::instances {

/// Used by every animator; filled by the game client.
inline std::shared_ptr<TRandomNumberGenerator> AnimatorRandomNumberGenerator;

} // namespace velmo::shared::instances
