// Where the command line's text goes: a console takes it through the system's wide console output, whatever its code
// page; a pipe and a file take the UTF-8 bytes as they are.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "cli/Terminal.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace morvex::cli {
namespace {

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Stream PipeForWriting() {
    int ends[2] = {-1, -1};
#ifdef _WIN32
    if (_pipe(ends, 4096, _O_BINARY) != 0) return {nullptr, std::fclose};
    _close(ends[0]);
    return {_fdopen(ends[1], "wb"), std::fclose};
#else
    if (pipe(ends) != 0) return {nullptr, std::fclose};
    close(ends[0]);
    return {fdopen(ends[1], "wb"), std::fclose};
#endif
}

TEST(TerminalOutputTest, APipeAndAFileTakeUtf8Bytes) {
    const Stream file(std::tmpfile(), std::fclose);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ChannelOf(file.get()), OutputChannel::Utf8Bytes);
    const Stream pipe = PipeForWriting();
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(ChannelOf(pipe.get()), OutputChannel::Utf8Bytes);
}

#ifdef _WIN32
TEST(TerminalOutputTest, AConsoleTakesTheWideConsoleOutput) {
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode)) {
        if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
        GTEST_SKIP() << "this process has no console";
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(console), _O_WRONLY);
    ASSERT_NE(descriptor, -1);
    const Stream stream(_fdopen(descriptor, "w"), std::fclose);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(ChannelOf(stream.get()), OutputChannel::WideConsole);
}
#endif

}  // namespace
}  // namespace morvex::cli
