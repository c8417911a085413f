/*
 * Gives the litters' archive its file name and a constant layout that the compile-time checks tie
 * to the six fields and 196 bytes.
 */
#include "storage/LitterRecord.h"

#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr FieldSpec fields[] = {
    { "Madre"_L1, 10, 0 },
    { "Accoppiamento"_L1, 10, 11 },
    { "DataNascita"_L1, 10, 22 },
    { "Padre"_L1, 10, 33 },
    { "NomePadre"_L1, 50, 44 },
    { "Note"_L1, 100, 95 },
};

// A field added to the table but not to the enum stops the build.
static_assert(std::size(fields) == LitterRecord::FieldCount);
static_assert(isPacked(fields, LitterRecord::recordSize));

constexpr RecordLayout recordLayout(fields, LitterRecord::recordSize);

} // namespace

namespace LitterRecord {

const RecordLayout &layout()
{
    return recordLayout;
}

QString fileName()
{
    return QStringLiteral("Cucciolate.pro");
}

} // namespace LitterRecord
