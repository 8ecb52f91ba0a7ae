// What a file is, told by its name; the open-dialog filters for the same kinds; file sizes and safe file names.
#pragma once

#include <QStringList>
#include <cstdint>

// Extensions are compared without regard to case.
bool IsImageFile(const QString& fileName);
bool IsVideoFile(const QString& fileName);
bool IsAudioFile(const QString& fileName);
bool IsProjectFile(const QString& fileName);
bool IsLibraryFile(const QString& fileName);
bool IsRecordInfoFile(const QString& fileName);

/// Where the cursor track of a video lies, if it has one.
QString CursorsFileName(const QString& videoFileName);
/// True for a video with a cursor track beside it: a screen recording.
bool HasCursorsFile(const QString& fileName);

/// True for a sequence of pictures, which takes at least two.
bool AreAllImageFiles(const QStringList& fileNames);

/// In bytes; 0 for a missing file.
std::int64_t FileSizeOf(const QString& fileName);
/// "0 Bytes", "1024 Bytes", "1.5 KB".
QString FormatByteSize(std::int64_t size);

/// Replaces what a file name may not hold on any common file system.
QString ReplaceInvalidFileNameChars(const QString& text, QChar replacement);

// One filter each, as a file dialog takes it: "Image Files (*.bmp *.png *.jpg *.jpeg *.gif)".
QString GetMediaFilesFilter();
QString GetImageFilesFilter();
QString GetVideoFilesFilter();
QString GetAudioFilesFilter();
