// Seeded damage to valid files, for runs that feed a reader many broken inputs.
//
// CLIPWRIGHT_FUZZ_INPUTS sets how many inputs a run tries and CLIPWRIGHT_FUZZ_SEED where it starts; the input of
// each step is kept in the folder that CLIPWRIGHT_FUZZ_KEEP names, if it is set, so that a crash leaves its input.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <vector>

/// What the mutators know of a file's form, beyond its bytes.
enum class TFileForm { Bytes, Json, Bson, Mp4 };

class TMutator {
public:
    explicit TMutator(std::uint64_t seed) : FRandom(seed) {}

    /// One to a few edits of `data`; `others` are valid files of the same kind to splice from.
    QByteArray Mutate(const QByteArray& data, TFileForm form, const std::vector<QByteArray>& others = {});

    // The single edits, each of which may fall back to a plain one when the data is not of its form.
    QByteArray BitFlips(QByteArray data);
    QByteArray InsertBytes(QByteArray data);
    QByteArray DeleteBytes(QByteArray data);
    QByteArray Truncate(QByteArray data);
    QByteArray Splice(const QByteArray& data, const QByteArray& other);
    /// A value of the document changed: its type, a huge or negative number, NaN, a long text, an absurd count, a
    /// deep nesting, or removed.
    QByteArray EditJson(const QByteArray& text);
    /// The text form with a value replaced by a deep nesting of arrays.
    QByteArray NestJson(const QByteArray& text);
    QByteArray EditBson(const QByteArray& bytes);
    /// A length field of the binary form set to a wrong value.
    QByteArray EditBsonLength(QByteArray bytes);
    /// A box's size, type or one of its 32-bit fields set to an edge value.
    QByteArray EditMp4(QByteArray bytes);

    int Below(int bound) { return bound <= 0 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(FRandom); }
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint32_t EdgeValue(std::uint32_t old);

    std::mt19937_64 FRandom;
};

/// The step of a run: the index of its input, and the mutator seeded for it alone.
struct TFuzzStep {
    int Index;
    std::uint64_t Seed;
};

/// Runs `body` once for each input of the run, with a mutator of its own. Stops at the first failure.
void ForEachFuzzInput(int defaultInputs, const std::function<void(TFuzzStep, TMutator&)>& body);

/// Keeps the input of the step, when CLIPWRIGHT_FUZZ_KEEP is set.
void KeepFuzzInput(const QString& name, const QByteArray& bytes);

/// Every file below `folder` with its contents, and every folder, by relative path.
using TFolderState = std::map<QString, QByteArray>;
TFolderState FolderState(const QString& folder);
/// "added a", "changed b", "removed c": empty when the two are the same.
QStringList ChangesBetween(const TFolderState& before, const TFolderState& after);
