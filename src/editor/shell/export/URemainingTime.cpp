#include "editor/shell/export/URemainingTime.h"

#include "foundation/math/UUtilsTime.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr int kNearlyDoneSeconds = 2;

void AppendPart(QString& text, const char* joint, int count, const char* unit) {
    if (count == 0) return;
    if (!text.isEmpty()) text += joint;
    text += QString::number(count) + ' ' + unit + (count == 1 ? "" : "s");
}

}  // namespace

QString RemainingTimeText(std::int64_t elapsedMs, float progress) {
    const auto elapsed = static_cast<double>(elapsedMs);
    const TTimeParts rest = DecodeMilliseconds(Round<std::uint32_t>(elapsed / progress - elapsed));
    if (rest.Hours == 0 && rest.Minutes == 0 && rest.Seconds <= kNearlyDoneSeconds) return "We are getting there...";

    QString text;
    AppendPart(text, "", rest.Hours, "hour");
    AppendPart(text, ", ", rest.Minutes, "minute");
    AppendPart(text, " and ", rest.Seconds, "second");
    return text + " remaining";
}
