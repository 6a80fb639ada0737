// SPDX-License-Identifier: GPL-3.0-or-later
// Copying a panel's result: its result labels and explanation lines can be
// selected with the mouse and the keyboard (Ctrl+C copies the selection), and
// the entry "复制结果" of the panel's context menu, or its key in KeyTable(),
// puts the whole result on the clipboard as plain text. One table per panel
// says which captions and values make the result.
#pragma once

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
};

const TResultLayout& SalaryResultLayout();  // TFrmGZ
const TResultLayout& BonusResultLayout();   // TFrmNian

// Whether the panel shows the result of a calculation (not the cleared
// labels of a new panel, a Reset or a failed reading).
bool ShowsResult(const QWidget* panel, const TResultLayout& layout);

// The panel's result as it shows it, amounts with its decimal separator, each
// line ending in a newline; empty while it shows none. After 10000 and 1000:
//   "税前工资\t10000\n五险一金\t1000\n起征点\t3500\n应纳税所得额\t5500.00\n..."
QString ResultText(const QWidget* panel, const TResultLayout& layout);

// ResultText onto the clipboard; nothing at all, not even an empty text,
// while the panel shows no result.
void CopyResult(const QWidget* panel, const TResultLayout& layout);

// Makes the result labels and explanation lines selectable (they stay out of
// the Tab order and look as before) and gives the panel its "复制结果" entry
// and key. Call once, after the panel's controls exist.
void InstallResultCopy(QWidget* panel, const TResultLayout& layout);

}  // namespace quorvane
