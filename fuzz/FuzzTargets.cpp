#include "FuzzTargets.h"

#include <fstream>
#include <iostream>

#include "support/TempDir.h"

namespace morvex::fuzz {

const std::vector<FuzzTarget>& FuzzTargets() {
    static const std::vector<FuzzTarget> targets = {
        {"journal", FuzzJournal}, {"jpeg", FuzzJpeg},       {"name_file", FuzzNameFile},
        {"options", FuzzOptions}, {"package", FuzzPackage}, {"text_file", FuzzTextFile},
        {"record", FuzzRecord},   {"tga", FuzzTga},         {"unit_list", FuzzUnitList},
    };
    return targets;
}

const FuzzTarget* FindFuzzTarget(std::string_view name) {
    for (const FuzzTarget& target : FuzzTargets()) {
        if (target.name == name) return &target;
    }
    return nullptr;
}

void FuzzFailure(std::string_view what) {
    std::cerr << "fuzz target: " << what << std::endl;
    std::abort();
}

std::string WorkFile(std::string_view name) {
    // Made on first use and removed with everything in it when the process ends normally; a crash leaves it for the
    // one who runs the fuzzer to find (fuzz/run gives each run a temp folder of its own and clears it).
    static const test::TempDir folder;
    return folder.File(name);
}

void WriteWorkFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file.flush()) FuzzFailure("cannot write the work file " + path);
}

}  // namespace morvex::fuzz
