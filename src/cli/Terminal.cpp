#include "cli/Terminal.h"

#include <algorithm>
#include <cstdio>

#include "cli/CliTexts.h"
#include "cli/ExitStatus.h"
#include "platform/CodePage.h"

#ifdef _WIN32
#include <io.h>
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
    // Without the wide command line (the system could not split it) the arguments are taken as they came.
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.push_back(std::string(argv[i]));
    return arguments;
#else
    return std::vector<std::string>(argv, argv + argc);
#endif
}

OutputChannel ChannelOf(std::FILE* stream) {
#ifdef _WIN32
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_CHAR && GetConsoleMode(handle, &mode)) {
        return OutputChannel::WideConsole;
    }
#else
    (void)stream;
#endif
    return OutputChannel::Utf8Bytes;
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

std::string ForTerminal(std::string_view text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            lines += text[i];
        } else if (i + 1 == text.size() || text[i + 1] != '\n') {
            lines += '\n';
        }
    }
    return WithVisibleControls(lines);
}

namespace {

#ifdef _WIN32
// The console takes at most some thousands of characters a call; a piece never ends inside a surrogate pair.
bool WriteToConsole(std::FILE* stream, std::string_view utf8) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    const std::u16string wide = Utf8ToUtf16(utf8);
    constexpr std::size_t kPiece = 8192;
    for (std::size_t start = 0; start < wide.size();) {
        std::size_t end = std::min(wide.size(), start + kPiece);
        if (end < wide.size() && wide[end - 1] >= 0xD800 && wide[end - 1] <= 0xDBFF) --end;
        DWORD written = 0;
        if (!WriteConsoleW(handle, wide.data() + start, static_cast<DWORD>(end - start), &written, nullptr) ||
            written == 0) {
            return false;
        }
        start += written;
    }
    return true;
}
#endif

void Write(std::FILE* stream, std::string_view utf8) {
#ifdef _WIN32
    if (ChannelOf(stream) == OutputChannel::WideConsole) {
        // What went through the C library's buffer first comes first on the console too.
        std::fflush(stream);
        if (WriteToConsole(stream, utf8)) return;
    }
#endif
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
}

}  // namespace

void PrintLine(std::string_view text) {
    PrintUtf8(ForTerminal(text) + "\n");
}

void PrintErrorLine(std::string_view text) {
    PrintUtf8ErrorLine(ForTerminal(text));
}

void PrintUtf8ErrorLine(std::string_view utf8) {
    // What went to standard output before comes first where both reach one terminal.
    std::fflush(stdout);
    Write(stderr, std::string(utf8) + "\n");
    std::fflush(stderr);
}

void PrintUtf8(std::string_view utf8) {
    Write(stdout, utf8);
}

}  // namespace morvex::cli
