// SPDX-License-Identifier: GPL-3.0-or-later
// The golden pictures of the look tests (tests/ui/golden) and the one pixel
// comparison they all use. A look is drawn, compared with its golden file
// and, when QUORVANE_UPDATE_GOLDENS=1 (scripts/update-goldens.sh), written as
// that file instead. A look drawn under the dark desktop palette must be the
// light one's, so it is compared with the light file and never written.
//   GoldenFile("window-salary-blank", "dark", 2) -> "window-salary-blank-light-2x.png"
#pragma once

#include <QDir>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace quorvane::test {

// A channel may move this far where antialiasing or a glyph's hinting does;
// a pixel that moves further has changed.
inline constexpr int VisibleDifference = 40;

// The pixels of `actual` that differ from `expected` by more than
// VisibleDifference in any channel; every pixel when the sizes differ.
// `marks`, when given, shows them in red on the expected picture in grey.
inline int DifferingPixels(const QImage& expected, const QImage& actual, QImage* marks = nullptr)
{
    if (expected.size() != actual.size())
        return std::max(expected.width() * expected.height(), actual.width() * actual.height());
    const QImage a = expected.convertToFormat(QImage::Format_RGB32);
    const QImage b = actual.convertToFormat(QImage::Format_RGB32);
    if (marks != nullptr)
        *marks = a.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int distance = std::max({std::abs(qRed(rowA[x]) - qRed(rowB[x])),
                                           std::abs(qGreen(rowA[x]) - qGreen(rowB[x])),
                                           std::abs(qBlue(rowA[x]) - qBlue(rowB[x]))});
            if (distance > VisibleDifference) {
                ++differing;
                if (marks != nullptr)
                    marks->setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    return differing;
}

// The golden file of the look `stem` under `palette` at `scale`.
inline QString GoldenFile(const QString& stem, const QString& palette, int scale)
{
    Q_UNUSED(palette);  // every palette shows the light look
    return QStringLiteral("%1-light-%2x.png").arg(stem).arg(scale);
}

inline QImage LoadGolden(const QString& file)
{
    return QImage(QDir(QStringLiteral(QUORVANE_GOLDEN_DIR)).filePath(file));
}

// Compares `actual`, drawn under `palette`, with golden `file`, allowing up to
// `allowed` differing pixels; writes it instead when asked to and it is the
// light look. Empty when it matches, else what differs. A mismatch leaves
// actual-<palette>-<file> and differs-<palette>-<file> in the working folder.
inline QString CheckGolden(const QImage& actual, const QString& file, const QString& palette, int allowed)
{
    const QString path = QDir(QStringLiteral(QUORVANE_GOLDEN_DIR)).filePath(file);
    if (qEnvironmentVariable("QUORVANE_UPDATE_GOLDENS") == QLatin1String("1")) {
        if (palette == QLatin1String("light") && !actual.save(path))
            return QStringLiteral("cannot write ") + path;
        return {};
    }
    const QImage expected(path);
    if (expected.isNull())
        return QStringLiteral("no golden picture %1: run scripts/update-goldens.sh").arg(path);
    if (expected.size() != actual.size())
        return QStringLiteral("size %1x%2, golden %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    QImage marks;
    const int differing = DifferingPixels(expected, actual, &marks);
    if (differing <= allowed)
        return {};
    const QString left = palette + QLatin1Char('-') + file;
    actual.save(QStringLiteral("actual-") + left);
    marks.save(QStringLiteral("differs-") + left);
    return QStringLiteral("%1 pixels differ from %2; see differs-%3 in %4")
        .arg(differing)
        .arg(file, left, QDir::currentPath());
}

}  // namespace quorvane::test
