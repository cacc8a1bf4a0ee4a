#pragma once
// A folder of this user's that every copy of the program sees, wherever it was unpacked, and that lasts across
// restarts of the machine: where the program leaves word for its other copies.

#include <string>

namespace morvex {

// The folder, which exists; "" when the system names none.
std::string UserStateFolder();

}  // namespace morvex
