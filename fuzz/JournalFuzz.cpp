// Any bytes given as an install journal must either read as a journal, which then writes back and reads again the
// same, or fail with the journal's own message: never a crash, a read outside a buffer or an unbounded allocation.

#include "FuzzTargets.h"
#include "journal/InstallJournal.h"

namespace morvex::fuzz {

void FuzzJournal(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const std::string written = FormatJournal(ParseJournal(bytes));
        if (FormatJournal(ParseJournal(written)) != written) FuzzFailure("a journal written back reads differently");
    } catch (const EJournalDamaged&) {
    } catch (const Exception&) {
        // Only the writer throws anything else: it refused a journal the reader took.
        FuzzFailure("a journal that reads cannot be written back");
    }
}

}  // namespace morvex::fuzz
