// Any bytes given as an install journal must either read as a journal, which then writes back and reads again the
// same, or fail with the journal's own message: never a crash, a read outside a buffer or an unbounded allocation.
// Seeds: the journals of real installs, written by make-journal-seeds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "install/InstallJournal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const std::string written = morvex::FormatJournal(morvex::ParseJournal(bytes));
        if (morvex::FormatJournal(morvex::ParseJournal(written)) != written) std::abort();
    } catch (const morvex::EJournalDamaged&) {
    }
    return 0;
}
