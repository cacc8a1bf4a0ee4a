#pragma once
// 8-bit text files in Windows-1251: the options file, a mod's unit list and model files, the backup log. Lines are
// program texts (UTF-8) on this side; the raw forms take the file's bytes as they are.
// The one home of the text-file rules: lines end at LF or CR LF, a lone CR is dropped, 0x1A ends the text, a line
// read past the end is empty; every written line ends with CR LF. Failures are EInOutError with the system's number.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace morvex {

class NativeFile;

class TextFileReader {
public:
    explicit TextFileReader(const std::string& path);  // the file must exist
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    std::string ReadLine();
    std::string ReadRawLine();
    // The same into line, whose room is used again: a reader of many lines allocates no string for each.
    void ReadRawLine(std::string& line);
    bool Eof();

private:
    bool FillBuffer();
    int PeekByte();

    std::unique_ptr<NativeFile> file_;
    std::string buffer_;
    std::size_t position_ = 0;
    bool ended_ = false;
};

class TextFileWriter {
public:
    enum class Mode {
        Create,   // creates the file or empties an existing one
        Append,   // the file must exist; lines go after its last byte
        Replace,  // the new text goes to a temporary file beside it and replaces the old file only when whole
        // The file must exist and is read whole first. The new lines go after its last byte only at Close, in one
        // write through a link to the file it points to, and are on the disk when Close returns: only the new bytes
        // are written, and no name changes. A writer dropped without Close, or a refused line, leaves the file as it
        // was; a write that fails part-way is cut back to the old size (a crash in it leaves part of the new lines,
        // which the caller's journal cuts off again).
        AppendInPlace,
    };
    TextFileWriter(const std::string& path, Mode mode);
    ~TextFileWriter();  // closes without reporting; call Close() to learn of a failure
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // A character Windows-1251 lacks fails with an Exception that names the file and the character, and the line is
    // not written: callers that take texts from outside check them first.
    void WriteLine(std::string_view line);
    void WriteRawLine(std::string_view bytes);
    void Close();
    // Replace and AppendInPlace, once closed: the whole new version of the file, as Close left it.
    const std::string& ReplacedWith() const { return pending_; }

private:
    bool Replaces() const;
    bool HoldsAll() const;
    void Flush();
    void AppendHeldLines();

    std::string path_;
    Mode mode_;
    std::unique_ptr<NativeFile> file_;
    std::string pending_;
    std::size_t kept_ = 0;  // AppendInPlace: the bytes of pending_ the file held already
    bool closed_ = false;
};

}  // namespace morvex
