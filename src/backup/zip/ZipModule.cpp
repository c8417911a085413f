/*
 * Builds once, then returns, a table of the listed functions' addresses.
 */
#include "backup/zip/ZipModule.h"

const ZipFunctions &ZipModule::functions()
{
#define ZAMPORA_ZIP_ADDRESS(name) &::name,
    static const ZipFunctions table { ZAMPORA_ZIP_FUNCTIONS(ZAMPORA_ZIP_ADDRESS) };
#undef ZAMPORA_ZIP_ADDRESS
    return table;
}
