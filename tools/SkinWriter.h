// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the skin's files into one folder, each in its agreed format, and stops
// the program with the file's name if one cannot be written.
#pragma once

#include "JpegWriter.h"
#include "USkinFiles.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

#include <vector>

namespace quorvane {

class TSkinWriter {
public:
    explicit TSkinWriter(const QDir& folder) : FFolder(folder) {}

    void Jpeg(const QString& name, const QImage& picture, const TJpegSettings& settings = {});
    // The PNG strip of the list `looks`, its images side by side in the
    // order given, with their alpha; named for the images' scale.
    void ImageList(const TSkinList& looks, const std::vector<QImage>& images);
    // Returns the file's bytes, for the icon file that embeds the largest image.
    QByteArray Png(const QString& name, const QImage& picture);
    void Ico(const QString& name, const std::vector<QImage>& images, const QByteArray& png256);

private:
    QString Path(const QString& name) const { return FFolder.filePath(name); }

    QDir FFolder;
};

}  // namespace quorvane
