// Which characters end a line, and how a text must be spelt for Qt to break it there.
#pragma once

#include <QString>

constexpr char16_t kZeroWidthSpace = 0x200B;

bool IsLineBreak(QChar character);

/// White space at which a line may wrap, and which hangs past the line's end when it does.
bool IsBreakingSpace(QChar character);

/// The length of the line break that `text` ends in: 2 for CR LF, 0 when there is none.
int TrailingBreakLength(QStringView text);

/// A copy of the same length for `QTextLayout`, which breaks lines only at U+2028.
QString SpellForShaping(const QString& text);
