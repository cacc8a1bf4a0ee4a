/*
 * Builds a fixed-size dialog whose widgets belong to their Qt parents, so deleting the form frees
 * them too.
 */
#include "install/Unit3.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

namespace morvex {

// Null until a form is assigned to it, so check it before use.
TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Форма внедрения юнита"));
    setFixedSize(553, 211);
    GroupBox1 = new QGroupBox(QStringLiteral(" Параметры внедряемого юнита: "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(360, 88, 169, 81);
    Label2 = new QLabel(QStringLiteral("Поддержка фракций:"), GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(16, 24);
    ListBox1 = new QListWidget(GroupBox1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(16, 48, 241, 89);
    // Hiding the group hides its label and list as well; the list can still be filled and read.
    GroupBox1->hide();
}

void TForm3::FormCreate() {}

}  // namespace morvex
