#include "support/UTestMutator.h"

#include <QDir>
#include <QDirIterator>
#include <QtEndian>
#include <cmath>
#include <iostream>
#include <limits>

#include "platform/base/UFiles.h"
#include "platform/document/UBson.h"
#include "platform/document/UJson.h"
#include "support/UTestSupport.h"

namespace {

constexpr char kNestMarker[] = "@@nest@@";

/// A copy of `value` in which the node numbered `target`, in the order of a walk, is replaced by what `replace`
/// makes of it; a replacement that is absent drops a member or an element.
using TReplace = std::function<std::optional<TValue>(const TValue&)>;

std::optional<TValue> Rebuild(const TValue& value, int& counter, int target, const TReplace& replace) {
    if (counter++ == target) return replace(value);
    if (value.Is<TDocument>()) {
        std::vector<TMember> members;
        for (const TMember& member : value.AsDocument().Members()) {
            if (std::optional<TValue> child = Rebuild(member.Value, counter, target, replace))
                members.push_back({member.Name, std::move(*child)});
        }
        return TDocument::FromMembers(std::move(members));
    }
    if (value.Is<TArray>()) {
        TArray array;
        for (const TValue& element : value.AsArray()) {
            if (std::optional<TValue> child = Rebuild(element, counter, target, replace))
                array.push_back(std::move(*child));
        }
        return array;
    }
    return value;
}

int NodeCount(const TValue& value) {
    int count = 1;
    if (value.Is<TDocument>()) {
        for (const TMember& member : value.AsDocument().Members()) count += NodeCount(member.Value);
    } else if (value.Is<TArray>()) {
        for (const TValue& element : value.AsArray()) count += NodeCount(element);
    }
    return count;
}

std::uint32_t BigEndian32(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

void SetBigEndian32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    qToBigEndian<quint32>(value, bytes.data() + at);
}

/// The offsets of the length fields of a BSON document: its own, its strings', its binaries' and its children's.
void BsonLengths(const QByteArray& bytes, qsizetype at, std::vector<qsizetype>& lengths, int depth = 0) {
    if (depth > 64 || at < 0 || at + 5 > bytes.size()) return;
    lengths.push_back(at);
    qsizetype pos = at + 4;
    const auto int32At = [&](qsizetype p) -> qsizetype { return qFromLittleEndian<qint32>(bytes.constData() + p); };
    // A length that leads outside the bytes, or back, ends the walk.
    const auto skip = [&](qsizetype extra, qsizetype least) {
        const qsizetype length = int32At(pos);
        if (length < least || pos + extra + length > bytes.size()) return false;
        pos += extra + length;
        return true;
    };
    while (pos < bytes.size()) {
        const char type = bytes[pos++];
        if (type == 0) return;
        const qsizetype end = bytes.indexOf('\0', pos);
        if (end < 0) return;
        pos = end + 1;
        switch (type) {
            case 0x01:
            case 0x09:
            case 0x11:
            case 0x12: pos += 8; break;
            case 0x08: pos += 1; break;
            case 0x0A: break;
            case 0x10: pos += 4; break;
            case 0x02:
                if (pos + 4 > bytes.size()) return;
                lengths.push_back(pos);
                if (!skip(4, 1)) return;
                break;
            case 0x05:
                if (pos + 5 > bytes.size()) return;
                lengths.push_back(pos);
                if (!skip(5, 0)) return;
                break;
            case 0x03:
            case 0x04: {
                if (pos + 4 > bytes.size()) return;
                const qsizetype child = pos;
                if (!skip(0, 5)) return;
                BsonLengths(bytes, child, lengths, depth + 1);
                break;
            }
            default: return;
        }
    }
}

bool IsMp4Container(const QByteArray& type) {
    static const QList<QByteArray> containers = {"moov", "trak", "mdia", "minf", "stbl", "edts", "udta", "dinf"};
    return containers.contains(type);
}

/// The offsets of the boxes of an MP4 file, those inside its containers too.
void Mp4Boxes(const QByteArray& bytes, qsizetype from, qsizetype to, std::vector<qsizetype>& boxes, int depth = 0) {
    qsizetype at = from;
    while (depth < 16 && at + 8 <= to) {
        const std::uint32_t size = BigEndian32(bytes, at);
        if (size < 8 || at + size > to) return;
        boxes.push_back(at);
        if (IsMp4Container(bytes.mid(at + 4, 4))) Mp4Boxes(bytes, at + 8, at + size, boxes, depth + 1);
        at += size;
    }
}

}  // namespace

QByteArray TMutator::Mutate(const QByteArray& data, TFileForm form, const std::vector<QByteArray>& others) {
    QByteArray result = data;
    const int edits = 1 + Below(3);
    for (int edit = 0; edit < edits; ++edit) {
        const int pick = Below(100);
        if (form == TFileForm::Json && pick < 55) {
            result = pick < 5 ? NestJson(result) : EditJson(result);
        } else if (form == TFileForm::Bson && pick < 55) {
            result = pick < 20 ? EditBsonLength(result) : EditBson(result);
        } else if (form == TFileForm::Mp4 && pick < 60) {
            result = EditMp4(result);
        } else if (pick < 70) {
            result = BitFlips(result);
        } else if (pick < 78) {
            result = InsertBytes(result);
        } else if (pick < 86) {
            result = DeleteBytes(result);
        } else if (pick < 92 || others.empty()) {
            result = Truncate(result);
        } else {
            result = Splice(result, others[Below(static_cast<int>(others.size()))]);
        }
    }
    return result;
}

QByteArray TMutator::BitFlips(QByteArray data) {
    if (data.isEmpty()) return data;
    for (int flips = 1 + Below(8); flips > 0; --flips)
        data[Below(static_cast<int>(data.size()))] ^= static_cast<char>(1 << Below(8));
    return data;
}

QByteArray TMutator::InsertBytes(QByteArray data) {
    const int at = Below(static_cast<int>(data.size()) + 1);
    QByteArray bytes;
    if (Chance(50) && !data.isEmpty()) {
        const int from = Below(static_cast<int>(data.size()));
        bytes = data.mid(from, 1 + Below(64)).repeated(1 + Below(4));
    } else {
        static const char interesting[] = {'\0', '\xFF', '\x7F', '\x80', '{', '[', '"', '\\', ':', ',', '\n'};
        for (int n = 1 + Below(16); n > 0; --n)
            bytes.append(Chance(50) ? interesting[Below(sizeof interesting)] : static_cast<char>(Below(256)));
    }
    return data.insert(at, bytes);
}

QByteArray TMutator::DeleteBytes(QByteArray data) {
    if (data.isEmpty()) return data;
    const int at = Below(static_cast<int>(data.size()));
    return data.remove(at, 1 + Below(Chance(80) ? 16 : 4096));
}

QByteArray TMutator::Truncate(QByteArray data) {
    return data.left(Below(static_cast<int>(data.size()) + 1));
}

QByteArray TMutator::Splice(const QByteArray& data, const QByteArray& other) {
    return data.left(Below(static_cast<int>(data.size()) + 1)) + other.mid(Below(static_cast<int>(other.size()) + 1));
}

QByteArray TMutator::EditJson(const QByteArray& text) {
    TDocument doc;
    try {
        doc = ParseJson(text);
    } catch (const std::exception&) {
        return BitFlips(text);
    }
    const TValue root = doc;
    int counter = 0;
    const int target = 1 + Below(NodeCount(root) - 1);
    const std::optional<TValue> edited =
        Rebuild(root, counter, target, [&](const TValue& old) -> std::optional<TValue> {
            constexpr double nan = std::numeric_limits<double>::quiet_NaN();
            constexpr double infinity = std::numeric_limits<double>::infinity();
            double number = 0;
            if (old.IsNumber()) number = old.ToDouble();
            switch (Below(24)) {
                case 0: return std::nullopt;
                case 1: return TValue();
                case 2: return TValue(Chance(50));
                case 3: return TValue("text");
                case 4: return TValue(std::int32_t{0});
                case 5: return TValue(std::int32_t{-1});
                case 6: return TValue(std::numeric_limits<std::int32_t>::max());
                case 7: return TValue(std::numeric_limits<std::int32_t>::min());
                case 8: return TValue(std::numeric_limits<std::int64_t>::max());
                case 9: return TValue(std::numeric_limits<std::int64_t>::min());
                case 10: return TValue(nan);
                case 11: return TValue(Chance(50) ? infinity : -infinity);
                case 12: return TValue(Chance(50) ? 1e300 : -1e300);
                case 13: return TValue(1e-300);
                case 14: return TValue(number * 1e6);
                case 15: return TValue(-number);
                case 16: return TValue(number + (Chance(50) ? 1 : -1));
                case 17: return TValue(QString(100'000, QChar('W')));
                case 18: return TValue(TArray{});
                case 19: return TValue(TDocument{});
                case 20: return TValue(TArray(1 + Below(Chance(90) ? 50 : 5000), old));
                case 21: return TValue(TArray{old});
                case 22: return TValue(TDocument{{"_type", old}});
                default: return TValue(QByteArray("\x01\x02"));
            }
        });
    try {
        return ToJson(edited->AsDocument());
    } catch (const std::exception&) {
        return text;
    }
}

QByteArray TMutator::NestJson(const QByteArray& text) {
    TDocument doc;
    try {
        doc = ParseJson(text);
    } catch (const std::exception&) {
        return text;
    }
    int counter = 0;
    const TValue root = doc;
    const std::optional<TValue> marked =
        Rebuild(root, counter, 1 + Below(NodeCount(root) - 1), [](const TValue&) { return TValue(kNestMarker); });
    QByteArray result = ToJson(marked->AsDocument());
    const int depth = Chance(50) ? 1 + Below(200) : 10'000 + Below(200'000);
    const char open = Chance(50) ? '[' : '{';
    QByteArray nest = QByteArray(depth, open) + QByteArray(depth, open == '[' ? ']' : '}');
    if (open == '{') nest = QByteArray("{\"a\":").repeated(depth) + "0" + QByteArray(depth, '}');
    return result.replace(QByteArray("\"") + kNestMarker + "\"", nest);
}

QByteArray TMutator::EditBson(const QByteArray& bytes) {
    TDocument doc;
    try {
        doc = ParseBson(bytes);
    } catch (const std::exception&) {
        return BitFlips(bytes);
    }
    try {
        return ToBson(ParseJson(EditJson(ToJson(doc))));
    } catch (const std::exception&) {
        return EditBsonLength(bytes);
    }
}

QByteArray TMutator::EditBsonLength(QByteArray bytes) {
    std::vector<qsizetype> lengths;
    BsonLengths(bytes, 0, lengths);
    if (lengths.empty()) return BitFlips(bytes);
    const qsizetype at = lengths[Below(static_cast<int>(lengths.size()))];
    const auto old = qFromLittleEndian<quint32>(bytes.constData() + at);
    qToLittleEndian<quint32>(EdgeValue(old), bytes.data() + at);
    return bytes;
}

QByteArray TMutator::EditMp4(QByteArray bytes) {
    std::vector<qsizetype> boxes;
    Mp4Boxes(bytes, 0, bytes.size(), boxes);
    if (boxes.empty()) return BitFlips(bytes);
    const qsizetype at = boxes[Below(static_cast<int>(boxes.size()))];
    const std::uint32_t size = BigEndian32(bytes, at);
    switch (Below(6)) {
        case 0: SetBigEndian32(bytes, at, EdgeValue(size)); break;
        case 1: {
            static const char* types[] = {"moov", "mdat", "free", "stco", "co64", "trak", "mdhd", "ftyp", "uuid"};
            bytes.replace(at + 4, 4, types[Below(std::size(types))]);
            break;
        }
        case 2: bytes.remove(at, size); break;
        case 3: bytes.insert(at, bytes.mid(at, size)); break;
        default: {
            const int fields = static_cast<int>((size - 8) / 4);
            if (fields <= 0) break;
            const qsizetype field = at + 8 + 4 * Below(std::min(fields, 16));
            SetBigEndian32(bytes, field, EdgeValue(BigEndian32(bytes, field)));
            break;
        }
    }
    return bytes;
}

std::uint32_t TMutator::EdgeValue(std::uint32_t old) {
    switch (Below(11)) {
        case 0: return 0;
        case 1: return 1;
        case 2: return old + 1;
        case 3: return old - 1;
        case 4: return 0x7FFFFFFF;
        case 5: return 0x80000000;
        case 6: return 0xFFFFFFFF;
        case 7: return 0xFFFFFFF0;
        case 8: return old * 2;
        case 9: return 0x40000000;
        default: return static_cast<std::uint32_t>(FRandom());
    }
}

void ForEachFuzzInput(int defaultInputs, const std::function<void(TFuzzStep, TMutator&)>& body) {
    const int inputs = qEnvironmentVariableIsSet("CLIPWRIGHT_FUZZ_INPUTS")
                           ? qEnvironmentVariableIntValue("CLIPWRIGHT_FUZZ_INPUTS")
                           : defaultInputs;
    const std::uint64_t seed =
        qEnvironmentVariableIsSet("CLIPWRIGHT_FUZZ_SEED") ? qgetenv("CLIPWRIGHT_FUZZ_SEED").toULongLong() : 1;
    for (int index = 0; index < inputs; ++index) {
        const TFuzzStep step{index, seed * 1'000'003 + static_cast<std::uint64_t>(index)};
        SCOPED_TRACE(testing::Message() << "input " << index << " of seed " << seed);
        TMutator mutator(step.Seed);
        body(step, mutator);
        if (testing::Test::HasFailure()) return;
        if ((index + 1) % 10'000 == 0) std::cerr << index + 1 << " of " << inputs << " inputs\n";
    }
}

void KeepFuzzInput(const QString& name, const QByteArray& bytes) {
    const QString folder = qEnvironmentVariable("CLIPWRIGHT_FUZZ_KEEP");
    if (!folder.isEmpty()) ReplaceFile(QDir(folder).filePath(name), bytes);
}

TFolderState FolderState(const QString& folder) {
    TFolderState state;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo entry(walk.next());
        const QString path = QDir(folder).relativeFilePath(entry.filePath());
        state[path] = entry.isDir() ? QByteArray("<folder>") : ReadFile(entry.filePath());
    }
    return state;
}

QStringList ChangesBetween(const TFolderState& before, const TFolderState& after) {
    QStringList changes;
    for (const auto& [path, contents] : before) {
        const auto found = after.find(path);
        if (found == after.end())
            changes.append("removed " + path);
        else if (found->second != contents)
            changes.append("changed " + path);
    }
    for (const auto& [path, contents] : after) {
        if (!before.contains(path)) changes.append("added " + path);
    }
    return changes;
}
