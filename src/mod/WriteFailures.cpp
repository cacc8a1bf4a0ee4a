#include "mod/WriteFailures.h"

#include "install/InstallTexts.h"

namespace morvex {

Exception FileNotWritten(const std::string& path, const Exception& cause) {
    return Exception(InstallText(installtext::kFileNotWritten, {path, cause.Message()}));
}

Exception FolderNotWritten(const std::string& path, const Exception& cause) {
    return Exception(InstallText(installtext::kFolderWriteFailed, {path, cause.Message()}));
}

}  // namespace morvex
