// Any bytes given as an install record of the history must either read as a record, which then writes back and reads
// again the same, or fail with the record's own message: never a crash, a read outside a buffer or an unbounded
// allocation.

#include "FuzzTargets.h"
#include "history/InstallRecord.h"

namespace morvex::fuzz {

void FuzzRecord(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const std::string written = FormatRecord(ParseRecord(bytes, kRecordName));
        if (FormatRecord(ParseRecord(written, kRecordName)) != written) {
            FuzzFailure("a record written back reads differently");
        }
    } catch (const EJournalDamaged&) {
    } catch (const Exception&) {
        // Only the writer throws anything else: it refused a record the reader took.
        FuzzFailure("a record that reads cannot be written back");
    }
}

}  // namespace morvex::fuzz
