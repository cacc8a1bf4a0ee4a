#include "cli/Terminal.h"

#include <cstdio>

#include "cli/CliTexts.h"
#include "cli/ExitStatus.h"
#include "platform/CodePage.h"

#ifdef _WIN32
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>
#endif

namespace morvex::cli {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
#ifdef _WIN32
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide != nullptr) {
        std::vector<std::string> arguments;
        for (int i = 0; i < count; ++i) {
            const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
            std::string utf8(size > 0 ? static_cast<std::size_t>(size) : 1, '\0');
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, utf8.data(), size, nullptr, nullptr);
            utf8.resize(utf8.size() - 1);
            arguments.push_back(std::move(utf8));
        }
        LocalFree(wide);
        return arguments;
    }
    // Without the wide command line the arguments are in the ANSI code page.
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.push_back(AnsiToUtf8(argv[i]));
    return arguments;
#else
    return std::vector<std::string>(argv, argv + argc);
#endif
}

void PrepareTerminal() {
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);
#endif
}

std::string ArgumentToAnsi(const std::string& utf8, std::string_view what) {
    std::string ansi = Utf8ToAnsi(utf8);
    if (AnsiToUtf8(ansi) != utf8) {
        throw UsageError(CliUtf8Text(clitext::kNotInCodePage, {std::string(what), utf8}));
    }
    return ansi;
}

std::optional<ControlCharacter> ControlCharacterAt(std::string_view utf8, std::size_t at) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte < 0x20 || byte == 0x7F) return ControlCharacter{byte, 1};
    if (byte == 0xC2 && at + 1 < utf8.size()) {
        const auto next = static_cast<unsigned char>(utf8[at + 1]);
        if (next >= 0x80 && next <= 0x9F) return ControlCharacter{next, 2};
    }
    return std::nullopt;
}

namespace {

// A package's text may hold characters a terminal takes as commands (ESC starts colours and window titles, BEL
// rings, U+009B starts a command as ESC [ does): each is shown as a visible escape instead. Tabs and line ends are
// the layout's own and pass.
std::string WithVisibleControls(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<ControlCharacter> control = ControlCharacterAt(utf8, i);
        if (!control || utf8[i] == '\t' || utf8[i] == '\n') {
            text += utf8[i++];
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, control->length == 1 ? "\\x%02X" : "\\u%04X", control->code);
        text += escape;
        i += control->length;
    }
    return text;
}

}  // namespace

std::string ForTerminal(std::string_view ansi) {
    std::string text;
    text.reserve(ansi.size());
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        if (ansi[i] != '\r') {
            text += ansi[i];
        } else if (i + 1 == ansi.size() || ansi[i + 1] != '\n') {
            text += '\n';
        }
    }
    return WithVisibleControls(AnsiToUtf8(text));
}

void PrintLine(std::string_view ansi) {
    PrintUtf8(ForTerminal(ansi) + "\n");
}

void PrintErrorLine(std::string_view ansi) {
    PrintUtf8ErrorLine(ForTerminal(ansi));
}

void PrintUtf8ErrorLine(std::string_view utf8) {
    // What went to standard output before comes first where both reach one terminal.
    std::fflush(stdout);
    const std::string line = std::string(utf8) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void PrintUtf8(std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

}  // namespace morvex::cli
