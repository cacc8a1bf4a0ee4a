// Writes the install journals of the test support (real installs into fixture mods, and a few of our own) into a
// folder, one file each: the seeds of the journal reader's fuzz target.
//
//   make-journal-seeds build/fuzz/corpus/journal

#include <filesystem>
#include <iostream>

#include "support/FileBytes.h"
#include "support/JournalSamples.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-journal-seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : morvex::test::SampleJournals()) {
        morvex::test::WriteBytes((folder / (name + ".journal")).string(), bytes);
    }
    return 0;
}
