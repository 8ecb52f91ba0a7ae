#include "recorder/window/URecordingTexts.h"

namespace recorder {
namespace {

QString TwoDigits(std::int64_t value) {
    return QString("%1").arg(value, 2, 10, QChar('0'));
}

}  // namespace

QString FormatRecordingTime(std::int64_t ms) {
    const std::int64_t hours = ms / 3'600'000;
    const std::int64_t minutes = ms / 60'000 % 60;
    const std::int64_t seconds = ms / 1000 % 60;
    if (hours > 0) return TwoDigits(hours) + ':' + TwoDigits(minutes) + ':' + TwoDigits(seconds);
    if (minutes != 0 || seconds != 0) return TwoDigits(minutes) + ':' + TwoDigits(seconds);
    return TwoDigits(minutes) + ':' + TwoDigits(seconds) + ':' + QString("%1").arg(ms % 1000, 3, 10, QChar('0'));
}

QString ClockText(int seconds) {
    const int ofDay = seconds % 86'400;
    return TwoDigits(ofDay / 3600) + ':' + TwoDigits(ofDay / 60 % 60) + ':' + TwoDigits(ofDay % 60);
}

QString DurationText(std::int64_t ms, int sessions) {
    QString text = FormatRecordingTime(ms);
    if (sessions > 1) text += QString(", %1 sessions").arg(sessions);
    return text;
}

}  // namespace recorder
