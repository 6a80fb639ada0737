// SPDX-License-Identifier: GPL-3.0-or-later
// Copying a panel's result: its result labels and explanation lines can be
// selected with the mouse and the keyboard (Ctrl+C copies the selection), and
// the entry "复制结果" of the panel's context menu, or its key in KeyTable(),
// puts the whole result of the last calculation on the clipboard as plain
// text. One table per panel says which captions and values make the result.
#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QWidget;

namespace quorvane {

// A caption label and the control beside it (a label, an edit field or the
// threshold list), by object name.
struct TResultRow {
    const char* Caption;
    const char* Value;
};

struct TResultLayout {
    // Copied as "caption<TAB>value", one a line, in this order.
    std::vector<TResultRow> Values;
    // Formula captions and their explanation lines: the caption on a line,
    // the explanation on the next; a pair whose line is empty is left out.
    std::vector<TResultRow> Explanations;
    // The rate label: it reads "0.00%" only while no result is shown, or
    // after a salary without tax, whose first explanation line is not empty.
    const char* Rate;
    // Red lines under the result (the bonus's dead-zone warning and the other
    // bonus of a reverse), copied last as they stand, when not empty.
    std::vector<const char*> Notes;
};

const TResultLayout& SalaryResultLayout();  // TFrmSalary
const TResultLayout& BonusResultLayout();   // TFrmBonus

// Whether the panel shows the result of a calculation (not the cleared
// labels of a new panel, a Reset or a failed reading).
bool ShowsResult(const QWidget* panel, const TResultLayout& layout);

// The panel's result as it shows it, amounts with its decimal separator, each
// line ending in a newline; empty while it shows none. After 10000 and 1000:
//   "税前工资\t10000\n五险一金\t1000\n起征点\t3500\n应纳税所得额\t5500.00\n..."
QString ResultText(const QWidget* panel, const TResultLayout& layout);

// The result a panel copies: the text of its last calculation, taken when
// that calculation ended, so that what is typed or chosen afterwards (another
// threshold, an after-tax amount a reverse refused) never mixes into it.
class TResultCopy : public QObject {
public:
    // `layout` must outlive the copy, which the panel owns.
    TResultCopy(QWidget* panel, const TResultLayout& layout);

    // Called by the panel after a calculation, a reset or a refused reading
    // that cleared the results: ResultText of what it shows now becomes the
    // text copied (none when it shows no result). Not called after a refused
    // reading that leaves the last result standing.
    void TakeShown();
    // The text copied; empty while there is none.
    QString Text() const { return FText; }
    // Text onto the clipboard; nothing at all, not even an empty text, while
    // there is none.
    void Copy() const;

private:
    QWidget* FPanel;
    const TResultLayout& FLayout;
    QString FText;
};

// Makes the result labels and explanation lines selectable (they stay out of
// the Tab order and look as before) and gives the panel its "复制结果" entry
// and key, which copy the returned TResultCopy's text. Call once, after the
// panel's controls exist.
TResultCopy* InstallResultCopy(QWidget* panel, const TResultLayout& layout);

}  // namespace quorvane
