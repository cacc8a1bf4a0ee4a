#include "gui/app/FontSubstitutes.h"

#include <QFont>
#include <QStringList>

namespace morvex {

void InstallFontSubstitutes() {
    // Liberation Sans has Arial's widths, which are close to Tahoma's and MS Sans Serif's at small sizes; DejaVu Sans
    // runs wider and is only the fallback.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

}  // namespace morvex
