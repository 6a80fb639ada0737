// SPDX-License-Identifier: GPL-3.0-or-later
// Copying a panel's result: its result labels and explanation lines can be
// selected with the mouse and the keyboard (Ctrl+C copies the selection), and
// the entry "复制结果" of the panel's context menu, or its key, puts the whole
// result of the last calculation on the clipboard as plain text. The rows of
// the panel's table say which captions and values make the result.
#pragma once

#include "UControlBuilder.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace quorvane {

// The panel's result as it shows it, amounts with its decimal separator, each
// line ending in a newline. After 10000 and 1000 in the salary panel:
//   "税前工资\t10000\n五险一金\t1000\n起征点\t3500\n应纳税所得额\t5500.00\n..."
QString ResultText(const std::vector<TCopyLine>& lines);

// The result a panel copies: the text of its last calculation, taken when
// that calculation ended, so that what is typed or chosen afterwards (another
// threshold, an after-tax amount a reverse refused) never mixes into it.
class TResultCopy : public QObject {
public:
    // `showsResult` tells whether the panel shows the result of a
    // calculation now (its actions know); the copy belongs to the panel.
    TResultCopy(QWidget* panel, std::vector<TCopyLine> lines, std::function<bool()> showsResult);

    // Called by the panel after a calculation, a reset or a refused reading
    // that cleared the results: ResultText of what it shows now becomes the
    // text copied, or none when it shows no result. Not called after a
    // refused reading that leaves the last result standing.
    void TakeShown();
    // The text copied; empty while there is none.
    QString Text() const { return FText; }
    // Text onto the clipboard; nothing at all, not even an empty text, while
    // there is none.
    void Copy() const;

private:
    std::vector<TCopyLine> FLines;
    std::function<bool()> FShowsResult;
    QString FText;
};

// Makes the labels among `lines` selectable (they stay out of the Tab order
// and look as before) and gives the panel its "复制结果" entry and `key`,
// which copy the returned TResultCopy's text. Call once, after the panel's
// controls exist.
TResultCopy* InstallResultCopy(QWidget* panel, std::vector<TCopyLine> lines, const TRowKey& key,
                               std::function<bool()> showsResult);

}  // namespace quorvane
