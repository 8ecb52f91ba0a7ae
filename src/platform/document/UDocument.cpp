#include "platform/document/UDocument.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/base/UNumbers.h"
#include "platform/document/UJson.h"

namespace {

constexpr const char* kInvalidCast = "Invalid cast";

template <class T>
const T& Strictly(const TValue& value, const char* error = kInvalidCast) {
    if (const T* stored = std::get_if<T>(&value.Storage())) return *stored;
    throw EDocumentError(error);
}

std::optional<double> NumberOf(const TValue& value) {
    if (value.IsNumber()) return value.AsDouble();
    if (value.Is<bool>()) return value.AsBoolean() ? 1 : 0;
    if (!value.Is<QString>()) return std::nullopt;
    bool isNumeric = false;
    const double number = value.AsString().toDouble(&isNumeric);
    return isNumeric ? std::optional(number) : std::nullopt;
}

bool NamesAreUnique(const std::vector<TMember>& members) {
    for (auto member = members.begin(); member != members.end(); ++member) {
        const auto isNamedSo = [&](const TMember& earlier) { return earlier.Name == member->Name; };
        if (std::any_of(members.begin(), member, isNamedSo)) return false;
    }
    return true;
}

}  // namespace

TDocument::TDocument(std::initializer_list<TMember> members) : FMembers(members) {}

TDocument TDocument::FromMembers(std::vector<TMember> members) {
    // Searching is quicker than hashing for the handful of members that real files have.
    constexpr std::size_t kMaxSearchedMembers = 32;
    TDocument document;
    if (members.size() <= kMaxSearchedMembers) {
        // Real files name every member once, and then the list is taken as it is.
        if (NamesAreUnique(members)) {
            document.FMembers = std::move(members);
            return document;
        }
        document.FMembers.reserve(members.size());
        for (TMember& member : members) document.Set(member.Name, std::move(member.Value));
        return document;
    }
    document.FMembers.reserve(members.size());
    std::unordered_map<std::string_view, std::size_t> places;
    for (TMember& member : members) {
        const auto [place, isNew] = places.try_emplace(member.Name, document.FMembers.size());
        if (isNew) document.FMembers.push_back({member.Name, {}});
        document.FMembers[place->second].Value = std::move(member.Value);
    }
    return document;
}

const TValue& TDocument::operator[](std::string_view name) const {
    static const TValue null;
    const auto member = std::ranges::find(FMembers, name, &TMember::Name);
    return member == FMembers.end() ? null : member->Value;
}

bool TDocument::Contains(std::string_view name) const {
    return std::ranges::find(FMembers, name, &TMember::Name) != FMembers.end();
}

void TDocument::Set(std::string_view name, TValue value) {
    if (const auto member = std::ranges::find(FMembers, name, &TMember::Name); member != FMembers.end()) {
        member->Value = std::move(value);
    } else {
        FMembers.push_back({std::string(name), std::move(value)});
    }
}

void TDocument::Remove(std::string_view name) {
    std::erase_if(FMembers, [name](const TMember& member) { return member.Name == name; });
}

bool TDocument::IsEmpty() const {
    return FMembers.empty();
}

bool TDocument::operator==(const TDocument& other) const {
    return FMembers == other.FMembers;
}

bool TValue::AsBoolean() const {
    return Strictly<bool>(*this);
}

std::int32_t TValue::AsInteger() const {
    return Strictly<std::int32_t>(*this);
}

std::int64_t TValue::AsInt64() const {
    return Is<std::int32_t>() ? AsInteger() : Strictly<std::int64_t>(*this);
}

double TValue::AsDouble() const {
    return Is<double>() ? std::get<double>(FStorage) : static_cast<double>(AsInt64());
}

const QString& TValue::AsString() const {
    return Strictly<QString>(*this);
}

const QByteArray& TValue::AsBinary() const {
    return Strictly<QByteArray>(*this);
}

const TArray& TValue::AsArray() const {
    return Strictly<TArray>(*this, "Invalid cast (TgoBsonValue.AsBsonArray)");
}

const TDocument& TValue::AsDocument() const {
    return Strictly<TDocument>(*this, "Invalid cast (TgoBsonValue.AsBsonDocument)");
}

bool TValue::ToBoolean(bool fallback) const {
    if (Is<QString>() && AsString().compare("true", Qt::CaseInsensitive) == 0) return true;
    if (Is<QString>() && AsString().compare("false", Qt::CaseInsensitive) == 0) return false;
    const std::optional<double> number = NumberOf(*this);
    return number ? *number != 0 : fallback;
}

std::int32_t TValue::ToInteger(std::int32_t fallback) const {
    return Trunc(ToDouble(fallback));
}

std::int64_t TValue::ToInt64(std::int64_t fallback) const {
    if (Is<std::int64_t>()) return AsInt64();
    const std::optional<double> number = NumberOf(*this);
    return number ? Trunc<std::int64_t>(*number) : fallback;
}

double TValue::ToDouble(double fallback) const {
    return NumberOf(*this).value_or(fallback);
}

QString TValue::ToString() const {
    if (Is<QString>()) return AsString();
    if (IsNull()) return "null";
    if (Is<bool>()) return AsBoolean() ? "true" : "false";
    if (Is<double>()) return QString::fromLatin1(FormatJsonDouble(AsDouble()));
    return IsNumber() ? QString::number(AsInt64()) : QString();
}

bool TValue::operator==(const TValue& other) const {
    if (Is<double>() && other.Is<double>() && std::isnan(AsDouble())) return std::isnan(other.AsDouble());
    return FStorage == other.FStorage;
}
