// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the committed skin for the tests: the embedded resources as a
// program linking quorvane_skin sees them, JPEGs decoded by libjpeg itself (not
// by a Qt plug-in), and small pixel comparisons with a tolerance for JPEG.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace quorvane::skintest {

QByteArray ResourceBytes(const QString& name);  // ":/skin/<name>", empty if missing

struct TJpegInfo {
    QImage Picture;         // RGB888; null for empty data
    bool Baseline = false;  // sequential, 8-bit, not progressive
    int Components = 0;
};
TJpegInfo DecodeJpeg(const QByteArray& jpeg);

QImage SkinJpeg(const QString& name);   // decoded picture, null on failure
QImage SkinImage(const QString& name);  // PNG through QImage

// Largest difference of one channel between two colours.
int ChannelDistance(QColor a, QColor b);

// Differences a baseline JPEG at quality 95 may introduce into flat colour and
// into pixels beside a sharp edge.
constexpr int FlatTolerance = 10;
constexpr int EdgeTolerance = 24;

}  // namespace quorvane::skintest
