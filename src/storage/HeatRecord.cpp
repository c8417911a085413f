/*
 * Gives the heats' archive its file name and a constant layout, checked at compile time against
 * the field count and the record size.
 */
#include "storage/HeatRecord.h"

#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each field spans one byte more than its capacity: Preavviso, 3 at 234, ends at 238.
constexpr FieldSpec fields[] = {
    { "Cane"_L1, 10, 0 },
    { "Inizio"_L1, 10, 11 },
    { "Fine"_L1, 10, 22 },
    { "Note"_L1, 200, 33 },
    { "Preavviso"_L1, 3, 234 },
};

static_assert(std::size(fields) == HeatRecord::FieldCount);
static_assert(isPacked(fields, HeatRecord::recordSize));

constexpr RecordLayout recordLayout(fields, HeatRecord::recordSize);

} // namespace

namespace HeatRecord {

const RecordLayout &layout()
{
    return recordLayout;
}

QString fileName()
{
    return QStringLiteral("Calori.pro");
}

} // namespace HeatRecord
