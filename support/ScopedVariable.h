#pragma once
// An environment variable set for as long as this lives, in this process and in the programs it starts; removed
// again at the end. Tests set one only while no other thread of theirs runs.
//
//   // A lock this test holds on purpose refuses the program after 200 ms, not after the whole kChangeLockWait.
//   const ScopedVariable shortWait(kChangeLockWaitVariable, "200");

#include <string>

namespace morvex::test {

class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name_;
};

}  // namespace morvex::test
