// The cameras connected to this computer.
#pragma once

#include <QString>
#include <vector>

struct TCamera {
    /// The card name, which the user chooses by. Two cameras of one model share it.
    QString Name;
    /// The FFmpeg input format that reads it, and what that format opens.
    QByteArray InputFormat;
    QByteArray Url;
};

/// In the order of their device numbers.
std::vector<TCamera> ConnectedCameras();
