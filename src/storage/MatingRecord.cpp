/*
 * Gives the matings' archive its file name and its constant record layout, checked at compile time
 * against the enum's ten fields and the 271-byte size.
 */
#include "storage/MatingRecord.h"

#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

// Esito's one character and the byte before it take 168 and 169, so Note starts at 170.
constexpr FieldSpec fields[] = {
    { "Cane"_L1, 10, 0 },
    { "Calore"_L1, 10, 11 },
    { "Data1"_L1, 10, 22 },
    { "Data2"_L1, 10, 33 },
    { "Data3"_L1, 10, 44 },
    { "Stallone"_L1, 10, 55 },
    { "NomeStallone"_L1, 50, 66 },
    { "ProprietarioStallone"_L1, 50, 117 },
    { "Esito"_L1, 1, 168 },
    { "Note"_L1, 100, 170 },
};

static_assert(std::size(fields) == MatingRecord::FieldCount);
static_assert(isPacked(fields, MatingRecord::recordSize));

constexpr RecordLayout recordLayout(fields, MatingRecord::recordSize);

} // namespace

namespace MatingRecord {

const RecordLayout &layout()
{
    return recordLayout;
}

QString fileName()
{
    return QStringLiteral("Accoppiamenti.pro");
}

} // namespace MatingRecord
