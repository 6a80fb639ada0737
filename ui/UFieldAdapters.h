// SPDX-License-Identifier: GPL-3.0-or-later
// The edit fields and message labels of the panels, as the amount reader sees them.
#pragma once

#include <QLabel>
#include <QLineEdit>

#include "UTUtils.h"

namespace quorvane {

class TEditField : public TEntryField {
public:
    explicit TEditField(QLineEdit* edit) : FEdit(edit) {}
    std::string Text() const override { return FEdit->text().toStdString(); }
    void SetText(const std::string& text) override { FEdit->setText(QString::fromStdString(text)); }
    void SelectAll() override { FEdit->selectAll(); }
    void SetFocus() override { FEdit->setFocus(); }

private:
    QLineEdit* FEdit;
};

class TLabelMessage : public TMessageLabel {
public:
    explicit TLabelMessage(QLabel* label) : FLabel(label) {}
    void SetText(const std::string& text) override
    {
        FLabel->setText(QString::fromStdString(text));
        // Message labels are sized to their text.
        FLabel->adjustSize();
    }

private:
    QLabel* FLabel;
};

// Reads one field into `value` through the shared amount reader.
inline void ReadField(QLineEdit* edit, QLabel* message, int& errorFlag, double& value, double defaultValue)
{
    TEditField field(edit);
    TLabelMessage label(message);
    TUtils::ReadAmount(field, label, errorFlag, value, defaultValue);
}

}  // namespace quorvane
