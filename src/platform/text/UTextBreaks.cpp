#include "platform/text/UTextBreaks.h"

bool IsLineBreak(QChar character) {
    return QStringView(u"\n\v\f\r\u0085\u2028\u2029").contains(character);
}

bool IsBreakingSpace(QChar character) {
    return character.isSpace() && character.decompositionTag() != QChar::NoBreak && !IsLineBreak(character);
}

int TrailingBreakLength(QStringView text) {
    if (text.endsWith(u"\r\n")) return 2;
    return !text.isEmpty() && IsLineBreak(text.back()) ? 1 : 0;
}

QString SpellForShaping(const QString& text) {
    QString spelt = text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsLineBreak(text[i])) continue;
        const bool opensPair = QStringView(text).sliced(i).startsWith(u"\r\n");
        spelt[i] = opensPair ? QChar(kZeroWidthSpace) : QChar(QChar::LineSeparator);
        // Spaces before a break must not count towards wrapping; they are measured apart.
        for (qsizetype j = i - 1; j >= 0 && IsBreakingSpace(text[j]); --j) spelt[j] = QChar(kZeroWidthSpace);
    }
    return spelt;
}
