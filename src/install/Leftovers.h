#pragma once
// What a process of this program folder that was cut short (a crash, a kill, a power cut) can leave behind besides
// its journal: the temporaries of replacing writes to the journal, the backup log and the history's records. Removed
// at the start of every command and of the window program, while no other process of the folder holds its lock:
// a temporary of a write still running is never touched. The mod's own leftovers go with the put-back of the
// journal that names them.

#include <string>

namespace morvex {

// Never throws; does nothing while another operation holds the program folder's lock.
void RemoveLeftoversOfCutShortWork(const std::string& exeFolder);

}  // namespace morvex
