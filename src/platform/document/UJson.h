// The JSON text form of a document: plain ASCII, CR LF, two blanks a level, arrays on one line.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/document/UDocument.h"

QByteArray ToJson(const TDocument& document);

class TJsonText;

/// Takes the text of a document piece by piece, in order; a piece lasts only through the call.
using TJsonTextSink = std::function<void(QByteArrayView piece)>;

/// Writes the text that `ToJson` gives a document, a member at a time, so that a long array of documents can be
/// written an element at a time and never held whole.
class TJsonWriter {
public:
    TJsonWriter();
    /// Hands the text to `sink` in pieces of some kilobytes as it is written, rather than keeping it.
    explicit TJsonWriter(TJsonTextSink sink);
    ~TJsonWriter();
    TJsonWriter(const TJsonWriter&) = delete;
    TJsonWriter& operator=(const TJsonWriter&) = delete;

    void Add(const std::string& name, const TValue& value);
    /// Starts a member that is an array, whose elements follow through `AddElement` until `EndArray`.
    void BeginArray(const std::string& name);
    void AddElement(const TValue& value);
    void EndArray();
    /// Closes the document and gives its text; with a sink, hands it what is left and gives nothing.
    QByteArray Finish();

private:
    /// Hands the text over once a piece is written.
    void Pass(qsizetype atLeast);

    std::unique_ptr<TJsonText> FText;
    TJsonTextSink FSink;
    bool FIsEmpty = true;
    bool FHasElements = false;
};

/// Takes any UTF-8 JSON object, also with a byte-order mark, NaN and Infinity. Throws `EDocumentError`.
TDocument ParseJson(const QByteArray& text);

using TJsonElementSink = std::function<void(const TValue& element)>;
/// The names that lead from the top level to an array: `{"Root", "Children"}`.
using TJsonPath = std::vector<std::string_view>;
/// As `ParseJson`, but hands each element of the arrays at `streamed` to `onElement` as soon as it is read, and leaves
/// those arrays out of the result: a long array of documents is never held whole. What `onElement` throws ends the
/// reading.
TDocument ParseJson(const QByteArray& text, const TJsonPath& streamed, const TJsonElementSink& onElement);

/// Throws `EFileError` or `EDocumentError`.
TDocument LoadJsonFile(const QString& fileName);

/// Replaces the file atomically. Throws `EFileError`.
void SaveJsonFile(const QString& fileName, const TDocument& document);

/// At most 15 significant digits and always a point or an exponent, whatever the locale: 1.0, 0.699999988079071, 1E20.
QByteArray FormatJsonDouble(double value);
