#include "gui/app/UnfinishedInstall.h"

#include <exception>
#include <optional>

#include "gui/widgets/MessageBoxes.h"
#include "install/ChangeLocks.h"
#include "install/InstallTexts.h"
#include "install/Leftovers.h"
#include "journal/ModRestore.h"

namespace morvex {

void OfferToPutBackUnfinishedInstall(const std::string& exeFolder) {
    try {
        // An install still running in another process (a second window program, morvex) is not one cut short: the
        // next start asks again if it never ends.
        if (ProgramFolderBusy(exeFolder)) return;
        RemoveLeftoversOfCutShortWork(exeFolder);
        const std::optional<LastInstall> last = ReadLastInstall(exeFolder);
        if (!last || !last->NeedsPutBack()) return;
        const std::string question = InstallText(
            last->uninstall ? installtext::kAskPutBackUnfinishedUninstall : installtext::kAskPutBackUnfinished,
            {last->UnitName(), last->ModTitle(), last->date});
        if (!AskYesNo(question)) return;
        // Another process of this program folder may have put it back while the question was open.
        if (!PutBackUnfinishedInstall(exeFolder)) return;
        ShowInformationBox(
            InstallText(last->uninstall ? installtext::kUnfinishedUninstallPutBack : installtext::kUnfinishedPutBack,
                        last->ModTitle()));
    } catch (const EJournalDamaged& damaged) {
        ShowErrorBox(damaged.Message());
    } catch (const std::exception& failure) {
        ShowFailureBox(failure);
    }
}

}  // namespace morvex
