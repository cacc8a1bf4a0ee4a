#include "gui/app/AdvancedOptions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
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
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    suffixLabel_ = new QLabel(this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(32);
    suffixLabel_->setBuddy(Edit1);
    explanation_ = new QLabel(this);
    explanation_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    cancel_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    ok_->setObjectName(QStringLiteral("Button1"));
    cancel_->setObjectName(QStringLiteral("Button2"));
    ok_->setDefault(true);
    ShowTexts();

    auto* suffixRow = new QHBoxLayout;
    suffixRow->addSpacing(20);
    suffixRow->addWidget(suffixLabel_);
    suffixRow->addWidget(Edit1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CheckBox1);
    layout->addLayout(suffixRow);
    layout->addWidget(explanation_);
    layout->addWidget(buttons);
    setMinimumWidth(380);

    connect(CheckBox1, &QCheckBox::toggled, Edit1, &QWidget::setEnabled);
    connect(ok_, &QPushButton::clicked, this, Guard([this] { Button1Click(); }));
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void TAdvancedOptions::ShowTexts() {
    setWindowTitle(QString::fromStdString(Translate(kAdvancedOptionsCaption)));
    CheckBox1->setText(QString::fromStdString(Translate(kInstallAsCopy)));
    suffixLabel_->setText(QString::fromStdString(Translate(kSuffixLabel)));
    explanation_->setText(QString::fromStdString(Translate(kSuffixExplanation)));
    Edit1->setAccessibleDescription(explanation_->text());
    ok_->setText(QString::fromStdString(Translate(kAdvancedOptionsOk)));
    cancel_->setText(QString::fromStdString(Translate(kAdvancedOptionsCancel)));
}

void TAdvancedOptions::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ShowTexts();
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
