#pragma once
// Under the install dialog's form: what the install's dry run found for the mod chosen, one finding a row in the
// check's own words, then the files the install would change or create. The check is the core's, the same that the
// command line's "check" runs; this view only shows its report.

#include <QWidget>

#include "install/InstallPreflight.h"

class QLabel;
class QListWidget;

namespace morvex {

class InstallFindingsView : public QWidget {
    Q_OBJECT

public:
    explicit InstallFindingsView(QWidget* parent = nullptr);

    void Show(const PreflightReport& report);
    // In place of a report: the check itself could not run (a program text).
    void ShowFailure(const std::string& message);

    QListWidget* List() const { return list_; }

protected:
    // A new interface language: the caption is shown again in it (the rows follow at the next check).
    void changeEvent(QEvent* event) override;

private:
    void ShowCaption();
    void AddRow(const std::string& text, bool emphasised = false);

    QLabel* caption_;
    QListWidget* list_;
};

}  // namespace morvex
