// The window program as a user of a dark palette (Windows dark mode, a dark Qt style) sees it, for the README's
// picture: the same start-up as the program's, under a dark palette set before the first window. Laid out like the
// program, with temp/ and options.ini beside it.

#include <QApplication>
#include <QPalette>

#include "gui/app/FontSubstitutes.h"
#include "gui/app/Startup.h"
#include "gui/app/Unit1.h"
#include "gui/widgets/GuardedApplication.h"
#include "imaging/Picture.h"
#include "platform/FileSystem.h"

int main(int argc, char** argv) {
    morvex::MorvexApplication application(argc, argv);
    QPalette dark;
    const QColor window(37, 37, 38), base(30, 30, 30), text(230, 230, 230);
    for (const auto& [role, colour] : {std::pair{QPalette::Window, window},
                                       {QPalette::WindowText, text},
                                       {QPalette::Base, base},
                                       {QPalette::AlternateBase, window},
                                       {QPalette::Text, text},
                                       {QPalette::Button, QColor(51, 51, 55)},
                                       {QPalette::ButtonText, text},
                                       {QPalette::ToolTipBase, window},
                                       {QPalette::ToolTipText, text},
                                       {QPalette::Highlight, QColor(0, 120, 215)},
                                       {QPalette::HighlightedText, QColor(Qt::white)}})
        dark.setColor(role, colour);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(dark);
    morvex::InstallFontSubstitutes();
    const morvex::PictureLoaders pictureLoaders;
    morvex::CreateWindows(morvex::ExecutablePath());
    morvex::Form1->show();
    const int result = application.exec();
    morvex::DestroyWindows();
    return result;
}
