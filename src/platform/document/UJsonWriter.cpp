#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/base/UFiles.h"
#include "platform/document/UJson.h"

namespace {

/// Appends the shortest text that reads back as `value` to 15 significant digits, always with a point or an exponent.
void AppendJsonDouble(QByteArray& text, double value) {
    if (std::isnan(value)) return void(text += "NaN");
    if (std::isinf(value)) return void(text += value > 0 ? "Infinity" : "-Infinity");
    if (value == 0) return void(text += "0.0");

    constexpr int kSignificantDigits = 15;
    std::array<char, 32> buffer;
    const char* end =
        std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, kSignificantDigits).ptr;
    const std::string_view digits(buffer.data(), end);
    if (const std::size_t exponent = digits.find('e'); exponent != std::string_view::npos) {
        text.append(digits.data(), static_cast<qsizetype>(exponent)).append('E');
        int power = 0;
        std::from_chars(digits.data() + exponent + 1 + (digits[exponent + 1] == '+'), end, power);
        text += QByteArray::number(power);
        return;
    }
    text.append(digits.data(), static_cast<qsizetype>(digits.size()));
    if (digits.find('.') == std::string_view::npos) text += ".0";
}

/// Whether the character stands for itself in a JSON string.
bool IsPlain(char16_t unit) {
    return unit >= 32 && unit <= 127 && unit != '"' && unit != '\\';
}

}  // namespace

/// The text and the depth it has reached; every value is written whole.
class TJsonText {
public:
    QByteArray Take() { return std::move(FText); }
    const QByteArray& Text() const { return FText; }
    /// Empties the text and keeps its room for the next piece.
    void Drop() { FText.resize(0); }
    void Reserve(qsizetype size) { FText.reserve(size); }

    void Write(const TDocument& document) {
        OpenDocument();
        bool first = true;
        for (const auto& [name, value] : document.Members()) {
            StartMember(name, std::exchange(first, false));
            WriteValue(value);
        }
        CloseDocument(document.IsEmpty());
    }

    void OpenDocument() {
        FText += '{';
        ++FDepth;
    }

    void CloseDocument(bool isEmpty) {
        --FDepth;
        if (isEmpty) {
            FText += ' ';
        } else {
            StartLine();
        }
        FText += '}';
    }

    /// Up to the value.
    void StartMember(const std::string& name, bool isFirst) {
        if (!isFirst) FText += ',';
        StartLine();
        WriteName(name);
        FText += " : ";
    }

    void OpenArray() {
        FText += '[';
        ++FDepth;
    }

    void StartElement(bool isFirst) {
        if (!isFirst) FText += ", ";
    }

    void CloseArray() {
        --FDepth;
        FText += ']';
    }

    void WriteValue(const TValue& value) {
        std::visit([this](const auto& stored) { Write(stored); }, value.Storage());
    }

private:
    void Write(std::monostate) { FText += "null"; }
    void Write(bool value) { FText += value ? "true" : "false"; }
    void Write(std::int32_t value) { FText += QByteArray::number(value); }
    void Write(std::int64_t value) { FText += QByteArray::number(static_cast<qlonglong>(value)); }
    void Write(double value) { AppendJsonDouble(FText, value); }
    void Write(const QByteArray& bytes) { FText += '"' + bytes.toBase64() + '"'; }

    void Write(const TArray& array) {
        OpenArray();
        bool first = true;
        for (const TValue& value : array) {
            StartElement(std::exchange(first, false));
            WriteValue(value);
        }
        CloseArray();
    }

    /// Every name the program stores is plain ASCII, which needs no trip through UTF-16.
    void WriteName(const std::string& name) {
        if (!std::ranges::all_of(name, [](char c) { return IsPlain(static_cast<unsigned char>(c)); })) {
            return Write(QString::fromStdString(name));
        }
        FText += '"';
        FText.append(name.data(), static_cast<qsizetype>(name.size()));
        FText += '"';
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

    void StartLine() {
        // A count of one character goes through the general insertion; a prepared run of spaces is only copied.
        static const QByteArray kIndent = "\r\n" + QByteArray(64, ' ');
        const qsizetype length = 2 + 2 * static_cast<qsizetype>(FDepth);
        if (length <= kIndent.size()) {
            FText.append(kIndent.constData(), length);
        } else {
            FText.append("\r\n").append(2 * FDepth, ' ');
        }
    }

    QByteArray FText;
    int FDepth = 0;
};

namespace {

// A piece and the compressor's own tables of a few hundred kilobytes stay together in a core's cache.
constexpr qsizetype kPieceSize = 32 * 1024;

}  // namespace

TJsonWriter::TJsonWriter() : FText(std::make_unique<TJsonText>()) {
    FText->OpenDocument();
}

TJsonWriter::TJsonWriter(TJsonTextSink sink) : TJsonWriter() {
    FSink = std::move(sink);
    // An element that ends a piece runs over it by its own text.
    FText->Reserve(2 * kPieceSize);
}

void TJsonWriter::Pass(qsizetype atLeast) {
    if (!FSink || FText->Text().size() < atLeast) return;
    FSink(FText->Text());
    FText->Drop();
}

TJsonWriter::~TJsonWriter() = default;

void TJsonWriter::Add(const std::string& name, const TValue& value) {
    FText->StartMember(name, std::exchange(FIsEmpty, false));
    FText->WriteValue(value);
}

void TJsonWriter::BeginArray(const std::string& name) {
    FText->StartMember(name, std::exchange(FIsEmpty, false));
    FText->OpenArray();
    FHasElements = false;
}

void TJsonWriter::AddElement(const TValue& value) {
    FText->StartElement(!std::exchange(FHasElements, true));
    FText->WriteValue(value);
    Pass(kPieceSize);
}

void TJsonWriter::EndArray() {
    FText->CloseArray();
}

QByteArray TJsonWriter::Finish() {
    FText->CloseDocument(FIsEmpty);
    Pass(0);
    return FText->Take();
}

QByteArray ToJson(const TDocument& document) {
    TJsonText text;
    text.Write(document);
    return text.Take();
}

void SaveJsonFile(const QString& fileName, const TDocument& document) {
    ReplaceFile(fileName, ToJson(document));
}

QByteArray FormatJsonDouble(double value) {
    QByteArray text;
    AppendJsonDouble(text, value);
    return text;
}
