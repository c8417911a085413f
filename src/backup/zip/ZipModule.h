#pragma once

#include "backup/ZipLibrary.h"

// The module "zampora_zip": libarchive and nettle, linked here alone.
class ZipModule final : public QObject, public ZipLibrary
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "it.zampora.ZipLibrary/1")
    Q_INTERFACES(ZipLibrary)

public:
    const ZipFunctions &functions() override;
};
