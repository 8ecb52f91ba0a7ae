#include <QStringDecoder>
#include <charconv>
#include <string>
#include <utility>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "platform/base/UFiles.h"
#include "platform/document/UJson.h"

namespace {

// Numbers arrive as text: the standard library's conversion is exact, and safe with any exponent.
constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag | rapidjson::kParseNumbersAsStringsFlag;

TValue NumberFrom(const char* begin, const char* end) {
    std::int64_t integer = 0;
    const auto [last, error] = std::from_chars(begin, end, integer);
    if (error == std::errc() && last == end) {
        return std::in_range<std::int32_t>(integer) ? TValue(static_cast<std::int32_t>(integer)) : TValue(integer);
    }
    double number = 0;
    if (std::from_chars(begin, end, number).ec == std::errc()) return number;
    return QByteArray(begin, end - begin).toDouble();  // Out of range: an infinity or 0.
}

/// Builds the document from the parser's events.
class TDocumentBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TDocumentBuilder> {
public:
    TDocumentBuilder() = default;
    /// The elements of the arrays at `streamed` go to `onElement`, not into the result.
    TDocumentBuilder(const TJsonPath& streamed, const TJsonElementSink& onElement)
        : FStreamed(&streamed), FOnElement(&onElement) {}

    TDocument TakeDocument() { return std::move(FDocument); }
    const char* Refusal() const { return FRefusal; }

    bool Null() { return Add({}); }
    bool Bool(bool value) { return Add(value); }
    bool RawNumber(const Ch* text, unsigned size, bool) { return Add(NumberFrom(text, text + size)); }
    bool String(const Ch* text, unsigned size, bool) { return Add(QString::fromUtf8(text, size)); }
    bool Key(const Ch* text, unsigned size, bool) {
        FOpen.back().Members.push_back({std::string(text, size), {}});
        return true;
    }

    bool StartObject() { return Open({.IsArray = false}); }
    bool StartArray() { return Open({.IsArray = true, .IsStreamed = OpensStreamedArray()}); }
    bool EndArray(unsigned) {
        TContainer array = Close();
        if (!array.IsStreamed) return Add(std::move(array.Elements));
        FOpen.back().Members.pop_back();
        return true;
    }
    bool EndObject(unsigned) {
        TDocument document = TDocument::FromMembers(Close().Members);
        if (!FOpen.empty()) return Add(std::move(document));
        FDocument = std::move(document);
        return true;
    }

private:
    struct TContainer {
        bool IsArray = false;
        bool IsStreamed = false;
        TArray Elements;
        std::vector<TMember> Members;
    };

    /// Whether the array that starts is the value of the member at the path, which every open object has begun.
    bool OpensStreamedArray() const {
        if (!FStreamed || FOpen.size() != FStreamed->size()) return false;
        for (std::size_t level = 0; level < FOpen.size(); ++level) {
            const TContainer& container = FOpen[level];
            if (container.IsArray || container.Members.back().Name != (*FStreamed)[level]) return false;
        }
        return true;
    }

    bool Open(TContainer container) {
        if (std::ssize(FOpen) == kMaxDocumentDepth) return Refuse("The document is nested too deeply.");
        FOpen.push_back(std::move(container));
        return true;
    }

    TContainer Close() {
        TContainer container = std::move(FOpen.back());
        FOpen.pop_back();
        return container;
    }

    bool Add(TValue value) {
        if (FOpen.empty()) return Refuse("The text is not a JSON object.");
        if (TContainer& container = FOpen.back(); container.IsArray) {
            container.Elements.push_back(std::move(value));
            if (container.IsStreamed) {
                (*FOnElement)(container.Elements.back());
                container.Elements.pop_back();
            }
        } else {
            container.Members.back().Value = std::move(value);
        }
        return true;
    }

    bool Refuse(const char* reason) {
        FRefusal = reason;
        return false;
    }

    const TJsonPath* FStreamed = nullptr;
    const TJsonElementSink* FOnElement = nullptr;
    std::vector<TContainer> FOpen;
    TDocument FDocument;
    const char* FRefusal = nullptr;
};

[[noreturn]] void ThrowParseError(const QByteArray& text, qsizetype offset, const char* reason) {
    const qsizetype line = text.left(offset).count('\n') + 1;
    throw EDocumentError(QString("Invalid JSON in line %1. %2").arg(line).arg(reason));
}

/// The parser refuses half a surrogate pair, which is no reason to lose a whole movie.
void ReplaceUnpairedSurrogates(QByteArray& text) {
    constexpr qsizetype kEscapeSize = 6;
    const auto escapedUnit = [&text](qsizetype at) {
        const QByteArray escape = text.mid(at, kEscapeSize);
        return escape.startsWith("\\u") ? QChar(escape.mid(2).toUShort(nullptr, 16)) : QChar();
    };
    for (qsizetype at = text.indexOf('\\'); at >= 0; at = text.indexOf('\\', at + 2)) {
        const QChar unit = escapedUnit(at);
        if (unit.isHighSurrogate() && escapedUnit(at + kEscapeSize).isLowSurrogate()) {
            at += kEscapeSize;
        } else if (unit.isSurrogate()) {
            text.replace(at, kEscapeSize, "\\ufffd");
        }
    }
}

TDocument Parse(const QByteArray& bytes, TDocumentBuilder& builder) {
    constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";
    QByteArray text = bytes.startsWith(kByteOrderMark) ? bytes.mid(kByteOrderMark.size()) : bytes;
    ReplaceUnpairedSurrogates(text);
    // The parser takes a zero for the end of the text, and would pass over whatever follows it.
    if (const qsizetype zero = text.indexOf('\0'); zero >= 0) ThrowParseError(text, zero, "Invalid character.");

    // Read where it lies: a text shared with the caller is not copied.
    rapidjson::StringStream stream(text.constData());
    if (const rapidjson::ParseResult result = rapidjson::Reader().Parse<kParseFlags>(stream, builder);
        result.IsError()) {
        ThrowParseError(text, static_cast<qsizetype>(result.Offset()),
                        builder.Refusal() ? builder.Refusal() : rapidjson::GetParseError_En(result.Code()));
    }
    return builder.TakeDocument();
}

}  // namespace

TDocument ParseJson(const QByteArray& text) {
    TDocumentBuilder builder;
    return Parse(text, builder);
}

TDocument ParseJson(const QByteArray& text, const TJsonPath& streamed, const TJsonElementSink& onElement) {
    TDocumentBuilder builder(streamed, onElement);
    return Parse(text, builder);
}

TDocument LoadJsonFile(const QString& fileName) {
    return ParseJson(ReadFile(fileName));
}
