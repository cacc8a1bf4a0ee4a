/*
 * Runs the real command-line program as a child process in a folder of its own, and builds the
 * packages and file trees the tests feed it. The constructor lays out the folder with the program
 * in it; Run then starts that program, waits for it and returns its exit status with all it
 * printed. The output passes through two files beside the folder, not inside it, so a tree read
 * from the folder does not contain them.
 */
#include "CliProgram.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "support/FileBytes.h"
#include "support/TgaWriter.h"

namespace morvex::test {

CliProgram::CliProgram(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_ / "temp");
    std::filesystem::create_directories(folder_ / "Backup");
    // The program finds its folder from its own path: a link of its own in this folder, or else a copy.
    const std::filesystem::path program = folder_ / "morvex";
    // With an error code the link fails without throwing, for instance across file systems, and
    // the copy takes over; a failing copy does throw.
    std::error_code linked;
    std::filesystem::create_hard_link(MORVEX_CLI_PROGRAM, program, linked);
    if (linked) std::filesystem::copy_file(MORVEX_CLI_PROGRAM, program);
}

CliResult CliProgram::Run(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder) const {
    const std::string program = (folder_ / "morvex").string();
    const std::string outPath = folder_.string() + ".out";
    const std::string errPath = folder_.string() + ".err";
    const std::string folder = (workingFolder.empty() ? folder_ : workingFolder).string();
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not grow or change from here on.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    // The child leaves with _exit, so it does not flush the test's buffers or run its exit
    // handlers a second time. Status 127 stands for a failed open, chdir or exec.
    if (child == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || chdir(folder.c_str()) != 0) _exit(127);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    CliResult result;
    int status = 0;
    // A child that was ended by a signal, or never started, leaves result.status at its initial
    // value.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    result.out = ReadBytes(outPath);
    result.err = ReadBytes(errPath);
    return result;
}

void CliProgram::WriteOptions(const std::vector<ModEntry>& mods) const {
    WriteOptionsFile((folder_ / "options.ini").string(), "library", mods);
}

// Makes a picture of 4 by 3 pixels with 3 bytes each, 36 in all. The seed shifts the bytes, which
// wrap at 256: seed 1 starts with 13, 20, and its last is 245 + 13 = 258, stored as 2.
Bytes SmallCard(int seed) {
    TgaHeader header;
    header.width = 4;
    header.height = 3;
    Bytes pixels(4 * 3 * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 + seed * 13);
    return TgaBuilder(header).Append(pixels).Bytes();
}

PackageContent UnitPackage(const std::vector<std::string>& factions) {
    PackageContent content;
    content.unitTitle = "Test Unit";
    content.cardSets.clear();
    content.textures.clear();
    int seed = 0;
    for (const std::string& faction : factions) {
        // Braces evaluate from left to right, so the first faction gets seeds 1 and 2, the second
        // 3 and 4, and no two cards here are alike.
        content.cardSets.push_back({faction, SmallCard(++seed), SmallCard(++seed)});
        content.textures.push_back({faction, ToBytes("texture of " + faction)});
    }
    content.modelData = ToBytes("model bytes");
    content.modelName = "test_unit";
    content.skeletonName = "fs_spearman";
    content.modelEntryLines = {"type\t\t\t\ttest_unit", "skeleton\t\t\tfs_spearman", "indiv_range\t\t\t40",
                               "model_sprite\t\t\t60.0, data/sprites/test_unit.spr", "model_tri\t\t\t400, 0.5f"};
    content.unitEntryLines = {"type             Test Unit", "dictionary       test_unit      ; Test",
                              "category         infantry", "soldier          old_model, 40, 0, 1"};
    content.unitNameLines = {"{test_unit}Test Unit", "{test_unit_descr}A unit for tests"};
    return content;
}

void RestoreTree(const std::filesystem::path& folder, const std::map<std::string, std::string>& tree) {
    // Clearing the folder first also removes files that are not in the tree. Folders come back
    // through the files in them, so an empty one is not restored.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [relative, bytes] : tree) {
        const std::filesystem::path path = folder / relative;
        std::filesystem::create_directories(path.parent_path());
        WriteBytes(path.string(), bytes);
    }
}

}  // namespace morvex::test
