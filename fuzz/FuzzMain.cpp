// The libFuzzer program of one fuzz target, chosen when it is built (MORVEX_FUZZ_TARGET, its name).

#include <cstddef>
#include <cstdint>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const morvex::fuzz::FuzzEntry run = [] {
        const morvex::fuzz::FuzzTarget* target = morvex::fuzz::FindFuzzTarget(MORVEX_FUZZ_TARGET);
        if (target == nullptr) morvex::fuzz::FuzzFailure("no fuzz target named " MORVEX_FUZZ_TARGET);
        return target->run;
    }();
    run(data, size);
    return 0;
}
