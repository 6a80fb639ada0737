// SPDX-License-Identifier: GPL-3.0-or-later
// The edit fields and labels of the panels, as the amount reader and the
// panels' actions see them.
#pragma once

#include <QLabel>
#include <QLineEdit>

#include "UAmountField.h"
#include "UPanelLayout.h"

namespace quorvane {

class TEditField : public TEntryField {
public:
    explicit TEditField(QLineEdit* edit) : FEdit(edit) {}
    std::string Text() const override { return FEdit->text().toStdString(); }
    void SetText(const std::string& text) override { FEdit->setText(QString::fromStdString(text)); }
    void SelectAll() override { FEdit->selectAll(); }
    void SetFocus() override { FEdit->setFocus(); }
    void Clear() override { FEdit->clear(); }

private:
    QLineEdit* FEdit;
};

// A message, result or explanation label, sized to its text.
class TLabelMessage : public TMessageLabel {
public:
    explicit TLabelMessage(QLabel* label) : FLabel(label) {}
    void SetText(const std::string& text) override { SetSizedText(FLabel, QString::fromStdString(text)); }

private:
    QLabel* FLabel;
};

}  // namespace quorvane
