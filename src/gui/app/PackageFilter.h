#pragma once
// The filter above the package list: keeps the rows whose file name, title, unit type or factions contain the text
// typed, letter case aside. What a row is searched by beyond its file name is read from its package once, the first
// time a filter asks for it, by the same inventory read the command line lists packages with.

#include <QObject>
#include <QString>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvex {

class PackageFilter : public QObject {
    Q_OBJECT

public:
    PackageFilter(QLineEdit& field, QTreeWidget& list, QObject* parent = nullptr);

    // Shows the rows that match the field's text (all of them when it is empty); called again after every scan.
    void Apply();

protected:
    // Esc in the field clears it, and only then: an empty field leaves Esc to the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QString SearchedText(QTreeWidgetItem& row);

    QLineEdit& field_;
    QTreeWidget& list_;
};

}  // namespace morvex
