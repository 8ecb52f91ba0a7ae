#include "platform/document/UBson.h"

#include <bson/bson.h>

#include "platform/base/UHandle.h"

namespace {

// The library's typedef carries an alignment attribute, which a template argument cannot.
void DestroyBson(_bson_t* bson) {
    bson_destroy(bson);
}

using TBson = THandle<_bson_t, DestroyBson>;

void Require(bool holds, const char* error = "Invalid BSON document.") {
    if (!holds) throw EDocumentError(error);
}

void AppendMembers(bson_t& target, const TDocument& document);

/// Appends one value of any type to a document under construction.
struct TAppender {
    bson_t& Target;
    const char* Key;

    static void Append(bson_t& target, const std::string& key, const TValue& value) {
        Require(std::visit(TAppender{target, key.c_str()}, value.Storage()), "The document is too large for BSON.");
    }

    bool operator()(std::monostate) const { return BSON_APPEND_NULL(&Target, Key); }
    bool operator()(bool value) const { return BSON_APPEND_BOOL(&Target, Key, value); }
    bool operator()(std::int32_t value) const { return BSON_APPEND_INT32(&Target, Key, value); }
    bool operator()(std::int64_t value) const { return BSON_APPEND_INT64(&Target, Key, value); }
    bool operator()(double value) const { return BSON_APPEND_DOUBLE(&Target, Key, value); }

    bool operator()(const QString& text) const {
        const QByteArray utf8 = text.toUtf8();
        return bson_append_utf8(&Target, Key, -1, utf8.constData(), static_cast<int>(utf8.size()));
    }

    bool operator()(const QByteArray& bytes) const {
        return BSON_APPEND_BINARY(&Target, Key, BSON_SUBTYPE_BINARY,
                                  reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  static_cast<std::uint32_t>(bytes.size()));
    }

    bool operator()(const TArray& array) const {
        bson_t child;
        if (!BSON_APPEND_ARRAY_BEGIN(&Target, Key, &child)) return false;
        for (std::size_t i = 0; i < array.size(); ++i) Append(child, std::to_string(i), array[i]);
        return bson_append_array_end(&Target, &child);
    }

    bool operator()(const TDocument& document) const {
        bson_t child;
        if (!BSON_APPEND_DOCUMENT_BEGIN(&Target, Key, &child)) return false;
        AppendMembers(child, document);
        return bson_append_document_end(&Target, &child);
    }
};

void AppendMembers(bson_t& target, const TDocument& document) {
    for (const auto& [name, value] : document.Members()) TAppender::Append(target, name, value);
}

TValue ReadValue(bson_iter_t& at, int depth);

/// Calls `take` with the key and value of each element of the document or array that `elements` stands before.
void ReadElements(bson_iter_t& elements, int depth, const auto& take) {
    Require(depth <= kMaxDocumentDepth, "The document is nested too deeply.");
    while (bson_iter_next(&elements)) take(bson_iter_key(&elements), ReadValue(elements, depth));
    Require(elements.err_off == 0);
}

TDocument ReadDocument(bson_iter_t& elements, int depth) {
    std::vector<TMember> members;
    ReadElements(elements, depth, [&](const char* key, TValue value) { members.push_back({key, std::move(value)}); });
    return TDocument::FromMembers(std::move(members));
}

TValue ReadContainer(const bson_iter_t& at, int depth) {
    bson_iter_t elements;
    Require(bson_iter_recurse(&at, &elements));
    if (BSON_ITER_HOLDS_DOCUMENT(&at)) return ReadDocument(elements, depth);
    TArray array;
    ReadElements(elements, depth, [&](const char*, TValue value) { array.push_back(std::move(value)); });
    return array;
}

TValue ReadValue(bson_iter_t& at, int depth) {
    std::uint32_t size = 0;
    switch (bson_iter_type(&at)) {
        case BSON_TYPE_BOOL: return bson_iter_bool(&at);
        case BSON_TYPE_INT32: return bson_iter_int32(&at);
        case BSON_TYPE_INT64: return bson_iter_int64(&at);
        case BSON_TYPE_DOUBLE: return bson_iter_double(&at);
        case BSON_TYPE_ARRAY:
        case BSON_TYPE_DOCUMENT: return ReadContainer(at, depth + 1);
        case BSON_TYPE_UTF8: {
            const char* text = bson_iter_utf8(&at, &size);
            return QString::fromUtf8(text, size);
        }
        case BSON_TYPE_BINARY: {
            const std::uint8_t* bytes = nullptr;
            bson_iter_binary(&at, nullptr, &size, &bytes);
            return QByteArray(reinterpret_cast<const char*>(bytes), size);
        }
        default: return {};
    }
}

}  // namespace

QByteArray ToBson(const TDocument& document) {
    const TBson bson(bson_new());
    AppendMembers(*bson, document);
    return {reinterpret_cast<const char*>(bson_get_data(bson.get())), bson->len};
}

TDocument ParseBson(const QByteArray& bytes) {
    bson_iter_t elements;
    Require(bson_iter_init_from_data(&elements, reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                     static_cast<std::size_t>(bytes.size())));
    return ReadDocument(elements, 1);
}
