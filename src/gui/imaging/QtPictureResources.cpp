#include "gui/imaging/QtPictureResources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares the resource's registration function where it is used, so it must be used outside any
// namespace.
static void RegisterPictureResources() {
    Q_INIT_RESOURCE(resources);
}

namespace morvex {

void InitPictureResources() {
    static const bool registered = (RegisterPictureResources(), true);
    (void)registered;
}

}  // namespace morvex
