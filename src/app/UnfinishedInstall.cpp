/*
 * Takes an install that did not finish through its journal: read it, ask, put the mod back,
 * confirm. Both handlers end in a box, so a damaged journal or a failed put-back does not stop the
 * caller.
 */
#include "app/UnfinishedInstall.h"

#include <exception>
#include <optional>

#include "install/InstallTexts.h"
#include "install/ModRestore.h"
#include "widgets/MessageBoxes.h"

namespace morvex {

void OfferToPutBackUnfinishedInstall(const std::string& exeFolder) {
    try {
        const std::optional<LastInstall> last = ReadLastInstall(exeFolder);
        if (!last || !last->NeedsPutBack()) return;
        const std::string question =
            InstallText(installtext::kAskPutBackUnfinished, {last->UnitName(), last->ModTitle(), last->date});
        if (!AskYesNo(question)) return;
        // Another process of this program folder may have put it back while the question was open.
        if (!PutBackUnfinishedInstall(exeFolder)) return;
        ShowInformationBox(InstallText(installtext::kUnfinishedPutBack, last->ModTitle()));
    } catch (const EJournalDamaged& damaged) {
        // Handlers are tried in order, so this one stays ahead of the general one.
        ShowErrorBox(damaged.Message());
    } catch (const std::exception& failure) {
        ShowFailureBox(failure);
    }
}

}  // namespace morvex
