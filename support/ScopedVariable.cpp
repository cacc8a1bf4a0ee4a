#include "support/ScopedVariable.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdlib>
#include <utility>

namespace morvex::test {

namespace {

// The C runtime's copy for this process, and the system's, which the programs it starts inherit. Null removes it.
void SetVariable(const std::string& name, const char* value) {
#ifdef _WIN32
    _putenv_s(name.c_str(), value == nullptr ? "" : value);
    SetEnvironmentVariableA(name.c_str(), value);
#else
    if (value == nullptr) {
        unsetenv(name.c_str());
    } else {
        setenv(name.c_str(), value, 1);
    }
#endif
}

}  // namespace

ScopedVariable::ScopedVariable(std::string name, const std::string& value) : name_(std::move(name)) {
    SetVariable(name_, value.c_str());
}

ScopedVariable::~ScopedVariable() {
    SetVariable(name_, nullptr);
}

}  // namespace morvex::test
