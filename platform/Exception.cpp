// The program's one exception type.
#include "platform/Exception.h"

namespace platform {

void raise(const std::string &message) { throw Exception(message); }

} // namespace platform
