#include <array>
#include <charconv>
#include <cmath>

#include "platform/base/UFiles.h"
#include "platform/document/UJson.h"

namespace {

class TJsonWriter {
public:
    QByteArray TakeText() { return std::move(FText); }

    void Write(const TDocument& document) {
        FText += '{';
        ++FDepth;
        const char* separator = "";
        for (const auto& [name, value] : document.Members()) {
            FText += std::exchange(separator, ",");
            StartLine();
            Write(QString::fromStdString(name));
            FText += " : ";
            WriteValue(value);
        }
        --FDepth;
        if (document.IsEmpty()) {
            FText += ' ';
        } else {
            StartLine();
        }
        FText += '}';
    }

private:
    void WriteValue(const TValue& value) {
        std::visit([this](const auto& stored) { Write(stored); }, value.Storage());
    }

    void Write(std::monostate) { FText += "null"; }
    void Write(bool value) { FText += value ? "true" : "false"; }
    void Write(std::int32_t value) { FText += QByteArray::number(value); }
    void Write(std::int64_t value) { FText += QByteArray::number(static_cast<qlonglong>(value)); }
    void Write(double value) { FText += FormatJsonDouble(value); }
    void Write(const QByteArray& bytes) { FText += '"' + bytes.toBase64() + '"'; }

    void Write(const TArray& array) {
        FText += '[';
        ++FDepth;
        const char* separator = "";
        for (const TValue& value : array) {
            FText += std::exchange(separator, ", ");
            WriteValue(value);
        }
        --FDepth;
        FText += ']';
    }

    void Write(const QString& text) {
        FText += '"';
        for (const QChar unit : text) WriteCodeUnit(unit.unicode());
        FText += '"';
    }

    void WriteCodeUnit(char16_t unit) {
        switch (unit) {
            case '\b': FText += "\\b"; return;
            case '\t': FText += "\\t"; return;
            case '\n': FText += "\\n"; return;
            case '\f': FText += "\\f"; return;
            case '\r': FText += "\\r"; return;
            case '"': FText += "\\\""; return;
            case '\\': FText += "\\\\"; return;
        }
        if (unit < 32 || unit > 127) {
            FText += "\\u" + QByteArray::number(unit, 16).rightJustified(4, '0');
        } else {
            FText += static_cast<char>(unit);
        }
    }

    void StartLine() { FText.append("\r\n").append(2 * FDepth, ' '); }

    QByteArray FText;
    int FDepth = 0;
};

}  // namespace

QByteArray ToJson(const TDocument& document) {
    TJsonWriter writer;
    writer.Write(document);
    return writer.TakeText();
}

void SaveJsonFile(const QString& fileName, const TDocument& document) {
    ReplaceFile(fileName, ToJson(document));
}

QByteArray FormatJsonDouble(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0.0";

    constexpr int kSignificantDigits = 15;
    std::array<char, 32> buffer;
    const char* end =
        std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, kSignificantDigits).ptr;
    const QByteArray text(buffer.data(), end - buffer.data());
    if (const qsizetype exponent = text.indexOf('e'); exponent >= 0) {
        return text.left(exponent) + 'E' + QByteArray::number(text.mid(exponent + 1).toInt());
    }
    return text.contains('.') ? text : text + ".0";
}
