#include "support/CliProgram.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <atomic>
#include <map>

#include "install/ChangeLocks.h"
#include "install/TempExtraction.h"
#include "support/FileBytes.h"
#include "support/TgaWriter.h"

namespace morvex::test {

CliProgram::CliProgram(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_ / "temp");
    std::filesystem::create_directories(folder_ / "Backup");
    // A folder the program has run in: the lock file every change takes stays there, empty, between changes.
    WriteBytes((folder_ / "Backup" / kProgramLockName).string(), "");
    // The program finds its folder from its own path: a link of its own in this folder, or else a copy.
    const std::filesystem::path program = ProgramPath();
    std::error_code linked;
    // Hard links do not work across volumes, for one; the error code keeps such a failure from
    // throwing, and the copy takes over.
    std::filesystem::create_hard_link(MORVEX_CLI_PROGRAM, program, linked);
    if (linked) std::filesystem::copy_file(MORVEX_CLI_PROGRAM, program);
}

std::filesystem::path CliProgram::ProgramPath() const {
#ifdef _WIN32
    return folder_ / "morvex.exe";
#else
    return folder_ / "morvex";
#endif
}

#ifdef _WIN32
namespace {

std::wstring Wide(const std::string& utf8) {
    // The conversion call fails for a length of zero, so empty text returns early.
    if (utf8.empty()) return {};
    // The first call only measures. With the length passed in, no terminating null is counted, and
    // the string gets exactly the converted text.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// One argument quoted so that the program's CommandLineToArgvW gives it back as it was: backslashes are doubled only
// where a quote follows them.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // One backslash before a quote becomes three, which read back as a backslash and a literal
        // quote; one before any other character stays single.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

HANDLE InheritableFile(const std::filesystem::path& path) {
    // The TRUE makes the handle inheritable; without it the child could not write to the file.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace
#endif

CliResult CliProgram::Run(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder) const {
    // Files of each run's own, so that runs of one program folder may go side by side.
    static std::atomic<int> runs = 0;
    const std::string output = folder_.string() + "." + std::to_string(++runs);
    const std::filesystem::path outPath = output + ".out";
    const std::filesystem::path errPath = output + ".err";
    const std::filesystem::path folder = workingFolder.empty() ? folder_ : workingFolder;
    CliResult result;
    std::string startFailure;
#ifdef _WIN32
    std::wstring commandLine = Quoted(ProgramPath().wstring());
    for (const std::string& argument : arguments) commandLine += L" " + Quoted(Wide(argument));
    const HANDLE out = InheritableFile(outPath);
    const HANDLE err = InheritableFile(errPath);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = INVALID_HANDLE_VALUE;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    // Under Wine on a loaded machine the start of a program now and then fails outright: a program that never
    // started is started once more, and a second failure is told in err rather than left as a bare -1.
    bool started = false;
    DWORD startError = 0;
    for (int attempt = 0; attempt < 2 && !started && out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE;
         ++attempt) {
        started = CreateProcessW(ProgramPath().wstring().c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                 nullptr, folder.wstring().c_str(), &startup, &process) != 0;
        if (!started) {
            startError = GetLastError();
            Sleep(200);
        }
    }
    if (!started && startError != 0) {
        startFailure = "the test could not start " + ProgramPath().string() + ": system error " +
                       std::to_string(startError) + "\n";
    }
    if (started) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code)) result.status = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
    if (err != INVALID_HANDLE_VALUE) CloseHandle(err);
#else
    std::vector<std::string> words{ProgramPath().string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || chdir(folder.c_str()) != 0) _exit(127);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) result.status = WEXITSTATUS(status);
#endif
    result.out = ReadBytes(outPath.string());
    result.err = ReadBytes(errPath.string()) + startFailure;
#ifdef _WIN32
    // The C runtime writes the program's line ends as CR LF, as Windows programs do; the tests read lines.
    for (std::string* text : {&result.out, &result.err}) {
        std::string lines;
        for (std::size_t i = 0; i < text->size(); ++i) {
            if (!((*text)[i] == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n')) lines += (*text)[i];
        }
        *text = std::move(lines);
    }
#endif
    return result;
}

void CliProgram::WriteOptions(const std::vector<ModEntry>& mods) const {
    WriteOptionsFile((folder_ / "options.ini").string(), "library", mods);
}

FileTree CliProgram::Backups() const {
    FileTree backups = ReadFileTree(BackupFolder());
    backups.erase(kExtractionMarkName);
    return backups;
}

// Makes a card of 4 by 3 pixels at three bytes each, 36 bytes in all. The values wrap at 256: seed
// 1 gives 13, 20, 27 and so on, while another small seed shifts every byte, so the cards can be
// told apart.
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
    // Cleared so that the package holds just the factions asked for.
    content.cardSets.clear();
    content.textures.clear();
    int seed = 0;
    for (const std::string& faction : factions) {
        // Braced values are evaluated from left to right, so the first faction gets seeds 1 and 2,
        // the second 3 and 4, and a mixed-up card shows in its bytes.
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

// Deletes whatever the folder holds and writes the tree anew. The keys are file paths relative to
// the folder, so an empty subfolder cannot be expressed and does not come back.
void RestoreTree(const std::filesystem::path& folder, const std::map<std::string, std::string>& tree) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [relative, bytes] : tree) {
        const std::filesystem::path path = folder / relative;
        std::filesystem::create_directories(path.parent_path());
        WriteBytes(path.string(), bytes);
    }
}

}  // namespace morvex::test
