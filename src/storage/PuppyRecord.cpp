/*
 * Gives the puppies' archive its file name and its constant layout of nine fields over 340 bytes,
 * both checked when compiling.
 */
#include "storage/PuppyRecord.h"

#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr FieldSpec fields[] = {
    { "Cucciolata"_L1, 10, 0 },
    { "Nome"_L1, 50, 11 },
    { "Sesso"_L1, 1, 62 },
    { "Colore"_L1, 50, 64 },
    { "Segni"_L1, 50, 115 },
    { "PesoNascita"_L1, 10, 166 },
    { "Note"_L1, 100, 177 },
    { "Cane"_L1, 10, 278 },
    { "Proprietario"_L1, 50, 289 },
};

static_assert(std::size(fields) == PuppyRecord::FieldCount);
static_assert(isPacked(fields, PuppyRecord::recordSize));

constexpr RecordLayout recordLayout(fields, PuppyRecord::recordSize);

} // namespace

namespace PuppyRecord {

const RecordLayout &layout()
{
    // Returns the one layout built at compile time, so every caller shares the same object and
    // none can change it.
    return recordLayout;
}

QString fileName()
{
    return QStringLiteral("Cuccioli.pro");
}

} // namespace PuppyRecord
