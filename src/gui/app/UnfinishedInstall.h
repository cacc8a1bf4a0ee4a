#pragma once
// An install that never ended (the program was killed, crashed, or the power went in the middle of it) may have left
// its mod with only some of its changes, which the game cannot start with. At the next start the program asks whether
// to put that mod back as it was before the install: Yes puts it back exactly, No leaves it, and the next start asks
// again.

#include <string>

namespace morvex {

// Asks when the journal beside the program is unfinished; does nothing otherwise. A journal that cannot be read, or a
// put-back that fails, is shown in its box and changes nothing more: the start-up goes on.
void OfferToPutBackUnfinishedInstall(const std::string& exeFolder);

}  // namespace morvex
