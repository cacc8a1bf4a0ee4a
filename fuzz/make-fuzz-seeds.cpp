// Writes a fuzz target's seeds into a folder, one file each.
//
//   make-fuzz-seeds tga build/fuzz/seeds/tga

#include <filesystem>
#include <iostream>

#include "FuzzSeeds.h"
#include "support/FileBytes.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make-fuzz-seeds TARGET FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    try {
        for (const auto& [name, bytes] : morvex::fuzz::FuzzSeeds(argv[1])) {
            morvex::test::WriteBytes((folder / name).string(), bytes);
        }
    } catch (const std::exception& failure) {
        std::cerr << "make-fuzz-seeds: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
