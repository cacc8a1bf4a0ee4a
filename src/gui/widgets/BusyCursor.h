#pragma once
// The hourglass while the program works without taking input (reading a folder of packages, extracting a package):
// set while it lives, gone again however the work ends, a failure included.

namespace morvex {

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace morvex
