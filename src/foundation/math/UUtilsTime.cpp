#include "foundation/math/UUtilsTime.h"

#include <QStringList>

TTimeParts DecodeMilliseconds(std::uint32_t ms) {
    const auto seconds = static_cast<int>(ms / 1000);
    return {seconds / 3600, seconds / 60 % 60, seconds % 60, static_cast<int>(ms % 1000)};
}

QString FormatMilliseconds(int ms, bool showMs) {
    const TTimeParts time = DecodeMilliseconds(ms);
    QString text = QString::asprintf("%02d:%02d", time.Minutes, time.Seconds);
    if (time.Hours > 0) text.prepend(QString::asprintf("%02d:", time.Hours));
    if (showMs) text += QString::asprintf(".%03d", time.Milliseconds);
    return text;
}

QString FormatMillisecondsShort(int ms) {
    const TTimeParts time = DecodeMilliseconds(ms);
    if (time.Hours > 0 || time.Minutes > 0) return FormatMilliseconds(ms, true);
    return QString::asprintf("%02d.%03d", time.Seconds, time.Milliseconds);
}

QString FormatMillisecondsHMS(int ms) {
    const TTimeParts time = DecodeMilliseconds(ms);
    return QString::asprintf("%02d:%02d:%02d", time.Hours, time.Minutes, time.Seconds);
}

QString FormatDuration(int ms) {
    const TTimeParts time = DecodeMilliseconds(ms);
    QStringList parts;
    if (time.Hours > 0) parts << QString::asprintf("%dh", time.Hours);
    if (time.Minutes > 0) parts << QString::asprintf("%dm", time.Minutes);
    if (const int tenths = time.Milliseconds / 100; tenths > 0) {
        parts << QString::asprintf("%d.%ds", time.Seconds, tenths);
    } else if (time.Seconds > 0) {
        parts << QString::asprintf("%ds", time.Seconds);
    }
    return parts.join(' ');
}
