// SPDX-License-Identifier: GPL-3.0-or-later
#include "UShownMoney.h"

#include "UMoneyEntry.h"
#include "UNumberText.h"

namespace quorvane {

namespace {

QString Separator()
{
    return QString::fromStdString(DecimalSeparator());
}

}  // namespace

QString ShownMoney(TMoney cents)
{
    return QString::fromStdString(RegionalMoney(cents));
}

std::optional<TMoney> ReadShownMoney(const QString& text)
{
    QString plain = text.trimmed();
    plain.replace(Separator(), QStringLiteral("."));
    return ParseMoney(plain.toStdString());
}

}  // namespace quorvane
