/*
 * Gives the health-record layout and its archive's file name; the static_asserts stop the build if
 * the field count or packing disagrees with the record size.
 */
#include "storage/HealthRecord.h"

#include <iterator>

namespace {

using HealthRecord::fields;

static_assert(std::size(fields) == HealthRecord::FieldCount);
static_assert(isPacked(fields, HealthRecord::recordSize));

constexpr RecordLayout recordLayout(fields, HealthRecord::recordSize);

} // namespace

namespace HealthRecord {

const RecordLayout &layout()
{
    return recordLayout;
}

QString fileName()
{
    return QStringLiteral("Libretti_Sanitari.pro");
}

} // namespace HealthRecord
