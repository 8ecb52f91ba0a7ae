#include "editor/export/page/UVTemplate.h"

#include <QStringDecoder>
#include <QUrl>

#include "platform/base/UFiles.h"

void TVTemplate::SetTemplate(const QString& fileName) {
    const QByteArray bytes = ReadFile(fileName);
    FText = QStringDecoder(QStringDecoder::encodingForData(bytes).value_or(QStringDecoder::Utf8))(bytes);
}

void TVTemplate::Replace(const QString& key, const QString& value) {
    FPlaceholders.push_back({key, value.toHtmlEscaped().replace('\'', "&#39;")});
}

void TVTemplate::ReplaceWithLink(const QString& key, const QString& fileName) {
    Replace(key, QUrl::toPercentEncoding(fileName));
}

QString TVTemplate::Text() const {
    QString page;
    for (QStringView rest = FText; !rest.isEmpty();) {
        const auto placeholder = std::ranges::find_if(
            FPlaceholders, [rest](const TPlaceholder& next) { return rest.startsWith(next.Key, Qt::CaseInsensitive); });
        const bool isFound = placeholder != FPlaceholders.end();
        page += isFound ? QStringView(placeholder->Html) : rest.first(1);
        rest = rest.sliced(isFound ? placeholder->Key.size() : 1);
    }
    return page;
}

void TVTemplate::Save(const QString& fileName) const {
    ReplaceFile(fileName, Text().toUtf8());
}
