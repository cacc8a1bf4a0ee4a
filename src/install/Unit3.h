#pragma once
// The install dialog. For now it holds what the package details hand to the install: the faction list ListBox1,
// which is never shown.

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;

namespace morvex {

class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    void FormCreate();

    QGroupBox* GroupBox1;
    QLabel* Label2;
    QListWidget* ListBox1;  // the faction names of the package viewed last, in package order
};

extern TForm3* Form3;

}  // namespace morvex
