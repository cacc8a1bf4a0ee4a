#include "gui/app/AdvancedOptions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app/AdvancedOptionsTexts.h"
#include "gui/widgets/AnsiText.h"
#include "gui/widgets/GuardedApplication.h"
#include "gui/widgets/MessageBoxes.h"
#include "gui/widgets/ModalDialog.h"
#include "install/InstallSuffix.h"

namespace morvex {

TAdvancedOptions::TAdvancedOptions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AdvancedOptions"));
    setWindowTitle(QString::fromStdString(Translate(kAdvancedOptionsCaption)));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    CheckBox1 = new QCheckBox(QString::fromStdString(Translate(kInstallAsCopy)), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    auto* label = new QLabel(QString::fromStdString(Translate(kSuffixLabel)), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(32);
    label->setBuddy(Edit1);
    auto* explanation = new QLabel(QString::fromStdString(Translate(kSuffixExplanation)), this);
    explanation->setWordWrap(true);
    Edit1->setAccessibleDescription(explanation->text());

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok =
        buttons->addButton(QString::fromStdString(Translate(kAdvancedOptionsOk)), QDialogButtonBox::AcceptRole);
    QPushButton* cancel =
        buttons->addButton(QString::fromStdString(Translate(kAdvancedOptionsCancel)), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("Button1"));
    cancel->setObjectName(QStringLiteral("Button2"));
    ok->setDefault(true);

    auto* suffixRow = new QHBoxLayout;
    suffixRow->addSpacing(20);
    suffixRow->addWidget(label);
    suffixRow->addWidget(Edit1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CheckBox1);
    layout->addLayout(suffixRow);
    layout->addWidget(explanation);
    layout->addWidget(buttons);
    setMinimumWidth(380);

    connect(CheckBox1, &QCheckBox::toggled, Edit1, &QWidget::setEnabled);
    connect(ok, &QPushButton::clicked, this, Guard([this] { Button1Click(); }));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::string TAdvancedOptions::Choose(const std::string& suffix) {
    chosen_ = suffix;
    CheckBox1->setChecked(!suffix.empty());
    Edit1->setText(ToQString(suffix.empty() ? std::string(kDefaultSuffix) : suffix));
    Edit1->setEnabled(!suffix.empty());
    CheckBox1->setFocus();
    ShowModal(*this);
    return chosen_;
}

void TAdvancedOptions::Button1Click() {
    if (!CheckBox1->isChecked()) {
        chosen_.clear();
        accept();
        return;
    }
    const std::string suffix = ToUtf8(Edit1->text());
    // An empty suffix would install the unit as it is, which the user did not ask for.
    const std::optional<std::string> refused =
        suffix.empty() ? std::optional<std::string>(ToUtf8(QString::fromStdString(Translate(kSuffixEmpty))))
                       : RefusedSuffix(suffix);
    if (refused) {
        ShowErrorBox(*refused);
        Edit1->setFocus();
        return;
    }
    chosen_ = suffix;
    accept();
}

}  // namespace morvex
