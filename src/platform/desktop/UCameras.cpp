#include "platform/desktop/UCameras.h"

#include <QDir>
#include <QFile>
#include <optional>

#include <linux/videodev2.h>
#include <sys/ioctl.h>

namespace {

/// Nothing for a device that gives no pictures, like the metadata node that most cameras bring along.
std::optional<QString> CardName(const QString& path) {
    QFile device(path);
    v4l2_capability about{};
    if (!device.open(QFile::ReadOnly) || ioctl(device.handle(), VIDIOC_QUERYCAP, &about) != 0) return std::nullopt;
    const auto abilities = (about.capabilities & V4L2_CAP_DEVICE_CAPS) ? about.device_caps : about.capabilities;
    if (!(abilities & V4L2_CAP_VIDEO_CAPTURE)) return std::nullopt;
    const auto* card = reinterpret_cast<const char*>(about.card);
    return QString::fromUtf8(card, qstrnlen(card, sizeof about.card)).trimmed();
}

}  // namespace

std::vector<TCamera> ConnectedCameras() {
    const QDir devices("/dev", "video[0-9]*", QDir::Name, QDir::System);
    QStringList nodes = devices.entryList();
    // "video10" comes after "video9".
    std::ranges::stable_sort(nodes, {}, &QString::size);

    std::vector<TCamera> cameras;
    for (const QString& node : nodes) {
        const QString path = devices.filePath(node);
        if (const auto name = CardName(path)) cameras.push_back({*name, "v4l2", QFile::encodeName(path)});
    }
    return cameras;
}
