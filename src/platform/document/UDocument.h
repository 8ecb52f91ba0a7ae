// The ordered document that every JSON and BSON file is read into and written from.
#pragma once

#include <QByteArray>
#include <QString>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/base/UError.h"

/// A file that cannot be parsed, or a value that is not of the type its reader insists on.
class EDocumentError : public EError {
public:
    using EError::EError;
};

/// Readers refuse deeper nesting, so that nothing that walks a document can run out of stack.
constexpr int kMaxDocumentDepth = 256;

class TValue;
struct TMember;

using TArray = std::vector<TValue>;

/// Named values in the order of their first writing. Names are UTF-8 and case-sensitive.
class TDocument {
public:
    TDocument() = default;
    // Defined once `TMember` is complete, as clang instantiates them where `TValue` first needs them.
    TDocument(const TDocument&);
    TDocument(TDocument&&) noexcept;
    TDocument& operator=(const TDocument&);
    TDocument& operator=(TDocument&&) noexcept;
    ~TDocument();
    /// `TDocument{{"Icon", "#"}, {"Order", 99}}`
    TDocument(std::initializer_list<TMember> members);
    /// For readers: linear in the number of members. Of two with one name, the later value takes the earlier place.
    static TDocument FromMembers(std::vector<TMember> members);

    /// The null value when the name is absent.
    const TValue& operator[](std::string_view name) const;
    bool Contains(std::string_view name) const;
    /// Replaces the value of that name in place, else appends it.
    void Set(std::string_view name, TValue value);
    void Remove(std::string_view name);

    const std::vector<TMember>& Members() const { return FMembers; }
    bool IsEmpty() const;
    bool operator==(const TDocument& other) const;

private:
    std::vector<TMember> FMembers;
};

/// One value. 32-bit and 64-bit integers, doubles and bytes stay apart, as BSON and the text form tell them apart.
class TValue {
public:
    using TStorage =
        std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, QString, QByteArray, TArray, TDocument>;

    TValue() = default;
    template <std::same_as<bool> TBool>  // A template, so that no pointer turns into a Boolean.
    TValue(TBool value) : FStorage(value) {}
    TValue(std::int32_t value) : FStorage(value) {}
    TValue(std::int64_t value) : FStorage(value) {}
    TValue(double value) : FStorage(value) {}
    TValue(const char* text) : FStorage(QString::fromUtf8(text)) {}
    TValue(QString text) : FStorage(std::move(text)) {}
    TValue(QByteArray bytes) : FStorage(std::move(bytes)) {}
    TValue(TArray array) : FStorage(std::move(array)) {}
    TValue(TDocument document) : FStorage(std::move(document)) {}
    /// An enumeration is stored as its ordinal.
    template <class TEnum>
    requires std::is_enum_v<TEnum> TValue(TEnum value) : FStorage(static_cast<std::int32_t>(value)) {}

    const TStorage& Storage() const { return FStorage; }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(FStorage);
    }
    bool IsNull() const { return Is<std::monostate>(); }
    bool IsNumber() const { return Is<std::int32_t>() || Is<std::int64_t>() || Is<double>(); }

    // Strict readings throw `EDocumentError` for a value of another type, and so for an absent one.
    bool AsBoolean() const;
    std::int32_t AsInteger() const;
    /// Takes both widths of integer.
    std::int64_t AsInt64() const;
    /// Takes any number.
    double AsDouble() const;
    const QString& AsString() const;
    const QByteArray& AsBinary() const;
    const TArray& AsArray() const;
    const TDocument& AsDocument() const;

    // Lenient readings convert Booleans, numbers and numeric texts into each other, and else give `fallback`.
    bool ToBoolean(bool fallback = false) const;
    std::int32_t ToInteger(std::int32_t fallback = 0) const;
    std::int64_t ToInt64(std::int64_t fallback = 0) const;
    double ToDouble(double fallback = 0) const;
    float ToSingle(float fallback = 0) const { return static_cast<float>(ToDouble(fallback)); }
    /// The text form of a Boolean or number, and "null" for the null value.
    QString ToString() const;
    /// As `ToString`, but `fallback` for the null value.
    QString ToString(const QString& fallback) const { return IsNull() ? fallback : ToString(); }

    /// NaN equals NaN here: two values are equal when they would be written alike.
    bool operator==(const TValue& other) const;

private:
    TStorage FStorage;
};

struct TMember {
    std::string Name;
    TValue Value;

    bool operator==(const TMember&) const = default;
};

inline TDocument::TDocument(const TDocument&) = default;
inline TDocument::TDocument(TDocument&&) noexcept = default;
inline TDocument& TDocument::operator=(const TDocument&) = default;
inline TDocument& TDocument::operator=(TDocument&&) noexcept = default;
inline TDocument::~TDocument() = default;

/// The enumerator with that stored ordinal, or `fallback` for one outside 0..`last`.
template <class TEnum>
constexpr TEnum EnumFromOrdinal(std::int32_t ordinal, TEnum last, TEnum fallback) {
    return ordinal >= 0 && ordinal <= static_cast<std::int32_t>(last) ? static_cast<TEnum>(ordinal) : fallback;
}
