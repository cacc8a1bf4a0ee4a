#pragma once
// The fuzz targets: for each reader of bytes from outside, one function that takes any bytes and must either get
// through or fail with the reader's own message. A promise broken without a crash (a round trip that does not come
// back the same, a result outside its rules) ends the process through FuzzFailure, as a sanitizer report does, so
// that libFuzzer keeps the input.
//
// Each is the entry point of a libFuzzer program (FuzzMain.cpp), and the core tests replay the seeds and the inputs
// kept under tests/regressions/<name>/ through the same function.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvex::fuzz {

using FuzzEntry = void (*)(const std::uint8_t* data, std::size_t size);

struct FuzzTarget {
    std::string_view name;  // the program is name + "_fuzz"
    FuzzEntry run;
};

const std::vector<FuzzTarget>& FuzzTargets();
// nullptr for a name that is no target.
const FuzzTarget* FindFuzzTarget(std::string_view name);

// Reports what broke on stderr and aborts.
[[noreturn]] void FuzzFailure(std::string_view what);

// A file of a folder of the process's own, for readers that take a file; the folder goes when the process ends.
std::string WorkFile(std::string_view name);
void WriteWorkFile(const std::string& path, const std::uint8_t* data, std::size_t size);

void FuzzJournal(const std::uint8_t* data, std::size_t size);
void FuzzJpeg(const std::uint8_t* data, std::size_t size);
void FuzzNameFile(const std::uint8_t* data, std::size_t size);
void FuzzOptions(const std::uint8_t* data, std::size_t size);
void FuzzPackage(const std::uint8_t* data, std::size_t size);
void FuzzRecord(const std::uint8_t* data, std::size_t size);
void FuzzTextFile(const std::uint8_t* data, std::size_t size);
void FuzzTga(const std::uint8_t* data, std::size_t size);
void FuzzUnitList(const std::uint8_t* data, std::size_t size);

}  // namespace morvex::fuzz
